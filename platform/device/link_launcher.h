#pragma once

#include <sys/types.h>
#include <string>
#include <string_view>
#include <vector>

namespace tj {

enum class LinkResult {
    Opened,
    /// Not a link the game opens (only http, https and mailto), or opening links is switched off.
    Refused,
    /// The opener could not be started.
    Failed,
};

/// Opens web and mail links in the user's own programs (support page, privacy policy, feedback mail). The
/// link goes to the opener program (xdg-open, a setting) as its one argument, started directly and never
/// through a shell, so nothing in a link can run as a command. Other schemes (file:, javascript:, ...) are
/// refused, as are control characters. The opener runs on its own; finished openers are reaped without
/// waiting, so a slow one never holds up the game.
class LinkLauncher {
public:
    /// An empty `program` opens nothing and refuses every link.
    explicit LinkLauncher(std::string program);
    LinkLauncher(const LinkLauncher&) = delete;
    LinkLauncher& operator=(const LinkLauncher&) = delete;
    ~LinkLauncher();

    LinkResult OpenLink(std::string_view url);

    [[nodiscard]] static bool Allowed(std::string_view url);

private:
    void Reap();

    std::string _program;
    std::vector<pid_t> _children;
};

}  // namespace tj

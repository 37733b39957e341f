#include "platform/device/link_launcher.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cctype>

extern char** environ;

namespace tj {

LinkLauncher::LinkLauncher(std::string program) : _program(std::move(program)) {}

LinkLauncher::~LinkLauncher() {
    Reap();
}

bool LinkLauncher::Allowed(std::string_view url) {
    if (std::any_of(url.begin(), url.end(), [](unsigned char c) { return c < 0x20 || c == 0x7f; })) {
        return false;
    }
    std::string lower(url.substr(0, 8));
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    auto after = [&](std::string_view scheme) {
        return lower.starts_with(scheme) && url.size() > scheme.size();
    };
    return after("http://") || after("https://") || after("mailto:");
}

LinkResult LinkLauncher::OpenLink(std::string_view url) {
    Reap();
    if (_program.empty() || !Allowed(url)) {
        return LinkResult::Refused;
    }
    std::string link(url);
    std::string program = _program;
    char* argv[] = {program.data(), link.data(), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The opener may outlive the game: it must not keep the game's files, its lock above all.
    posix_spawn_file_actions_addclosefrom_np(&actions, 3);
    pid_t child = 0;
    const int error = posix_spawnp(&child, program.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) {
        return LinkResult::Failed;
    }
    _children.push_back(child);
    return LinkResult::Opened;
}

void LinkLauncher::Reap() {
    std::erase_if(_children, [](pid_t child) { return waitpid(child, nullptr, WNOHANG) != 0; });
}

}  // namespace tj

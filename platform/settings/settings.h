#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace tj {

/// A settings file or override that cannot be used. The message is one line that starts with where the
/// fault is ("assets/settings.yaml:12: ..." or "--set net.mode=x: ..."), so it can be shown as it stands.
class SettingsError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The game's settings: every address, key and switch that is not part of the game's data. A setting exists
/// only if the declaration file (assets/settings.yaml) names it with its default; the default also fixes its
/// kind (a quoted value is text, true/false a flag, a whole number an int, any other number a double). The
/// player's file and `--set NAME=VALUE` overrides are laid on top, in that order, and may only change
/// declared settings to values of the declared kind, so a typo fails at start-up instead of being ignored.
/// Every value remembers where it came from, which later checks (an unknown choice) quote in their errors.
class Settings {
public:
    enum class Kind { Text, Flag, Int, Double };

    struct Sources {
        std::filesystem::path declarations;
        /// The player's file; it may be absent.
        std::optional<std::filesystem::path> playerFile;
        /// "NAME=VALUE" texts, applied last.
        std::vector<std::string> overrides;
    };

    /// Reads and checks all sources. Throws SettingsError.
    static Settings Load(const Sources& sources);

    /// Declarations from YAML text, for tools and tests; `origin` names the text in errors.
    static Settings FromText(std::string_view yaml, std::string_view origin);

    /// $XDG_CONFIG_HOME/tint-jar/settings.yaml, or ~/.config/tint-jar/settings.yaml.
    static std::filesystem::path PlayerFile();

    /// Lays a YAML mapping of overrides on top (the player's file). Throws SettingsError.
    void ApplyText(std::string_view yaml, std::string_view origin);
    /// Lays one "NAME=VALUE" on top. Throws SettingsError.
    void ApplyOverride(std::string_view assignment);

    /// Typed readers. Reading an undeclared name, or a name of another kind, throws SettingsError: both
    /// are faults of the code, caught by the first run that reaches them.
    [[nodiscard]] const std::string& Text(std::string_view name) const;
    [[nodiscard]] bool Flag(std::string_view name) const;
    [[nodiscard]] int Int(std::string_view name) const;
    [[nodiscard]] double Double(std::string_view name) const;

    /// The index of a text setting's value in `choices`; any other value throws SettingsError naming the
    /// place it was set and the choices.
    [[nodiscard]] std::size_t Choice(std::string_view name, std::span<const std::string_view> choices) const;

    [[nodiscard]] bool Has(std::string_view name) const;
    [[nodiscard]] std::vector<std::string> Names() const;
    /// Where the value in force was set: "file:line" or "--set NAME=VALUE".
    [[nodiscard]] const std::string& Origin(std::string_view name) const;

private:
    struct Entry {
        Kind kind = Kind::Text;
        std::string text;
        bool flag = false;
        int integer = 0;
        double real = 0.0;
        std::string origin;
    };

    const Entry& Find(std::string_view name, Kind kind) const;

    std::map<std::string, Entry, std::less<>> _entries;
};

}  // namespace tj

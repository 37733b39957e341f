/*
 * Holds typed settings that are declared in one YAML file and then overridden by a player's file
 * and by NAME=VALUE assignments. The declarations fix the names and kinds; later sources pass
 * through `Assign`, which changes a value only if its text fits the declared kind. Each entry
 * remembers where its value was last set, so an error can point there. Reads go through `Find`,
 * which insists on the declared kind.
 */
#include "platform/settings/settings.h"

#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <fstream>
#include <regex>
#include <sstream>

namespace tj {
namespace {

// The wording completes the messages of `Assign` and `Find`, as in "wants a whole number, not
// ...".
const char* KindName(Settings::Kind kind) {
    switch (kind) {
        case Settings::Kind::Text:
            return "text";
        case Settings::Kind::Flag:
            return "true or false";
        case Settings::Kind::Int:
            return "a whole number";
        case Settings::Kind::Double:
            return "a number";
    }
    return "?";
}

std::string Lower(std::string_view text) {
    std::string lower(text);
    // The parameter is unsigned because `std::tolower` is undefined for a negative char.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

// An empty result means the text is no flag at all, which callers must tell apart from false.
std::optional<bool> ParseFlag(std::string_view text) {
    const std::string lower = Lower(text);
    if (lower == "true" || lower == "yes" || lower == "on" || lower == "1") {
        return true;
    }
    if (lower == "false" || lower == "no" || lower == "off" || lower == "0") {
        return false;
    }
    return std::nullopt;
}

// Accepts only a text that is a number from end to end: "+5" gives 5, while "5ms", "5 " and an
// empty text give nothing, as does a number too large for the type. `from_chars` ignores the
// locale, so the decimal sign is always a point.
template <typename Number>
std::optional<Number> ParseNumber(std::string_view text) {
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
    }
    Number value{};
    const char* end = text.data() + text.size();
    auto [stop, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc{} || stop != end) {
        return std::nullopt;
    }
    return value;
}

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw SettingsError(path.string() + ": cannot be read");
    }
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Parser errors become SettingsError in the same origin:line form as the other messages. yaml-cpp
// counts lines from zero, hence the added one. A null root, as an empty file gives, is let
// through.
YAML::Node ParseMapping(std::string_view yaml, std::string_view origin) {
    YAML::Node root;
    try {
        root = YAML::Load(std::string(yaml));
    } catch (const YAML::Exception& error) {
        throw SettingsError(std::string(origin) + ":" + std::to_string(error.mark.line + 1) + ": " +
                            error.msg);
    }
    if (!root.IsNull() && !root.IsMap()) {
        throw SettingsError(std::string(origin) + ":" + std::to_string(root.Mark().line + 1) +
                            ": expected a mapping of setting names to values");
    }
    return root;
}

std::string Where(std::string_view origin, const YAML::Node& node) {
    return std::string(origin) + ":" + std::to_string(node.Mark().line + 1);
}

/// Walks a mapping of settings, checking that every name is a plain scalar and given once.
template <typename Visit>
void ForEachSetting(const YAML::Node& root, std::string_view origin, Visit visit) {
    // An empty document sets nothing, so a player's file may be blank.
    if (root.IsNull()) {
        return;
    }
    std::map<std::string, int> seen;
    for (const auto& item : root) {
        const std::string where = Where(origin, item.first);
        if (!item.first.IsScalar()) {
            throw SettingsError(where + ": a setting name must be plain text");
        }
        const std::string name = item.first.Scalar();
        const int line = item.first.Mark().line + 1;
        // Iteration over a YAML mapping can yield the same key twice, so repeats are caught here;
        // the message gives both lines.
        if (auto [it, fresh] = seen.emplace(name, line); !fresh) {
            throw SettingsError(where + ": " + name + " is already set on line " +
                                std::to_string(it->second));
        }
        // A null value passes, and the visitor decides what it means: `FromText` refuses it,
        // `ApplyText` takes it as empty text.
        if (!item.second.IsNull() && !item.second.IsScalar()) {
            throw SettingsError(where + ": " + name + " must be a single value, not a list or mapping");
        }
        visit(name, item.second, where);
    }
}

}  // namespace

// Later sources win: an assignment beats the player's file, which beats the declared default. The
// declarations must exist, while a missing player's file is skipped. An error in one source throws
// out of here, so no partly applied settings are returned.
Settings Settings::Load(const Sources& sources) {
    Settings settings = FromText(ReadFile(sources.declarations), sources.declarations.string());
    if (sources.playerFile && std::filesystem::exists(*sources.playerFile)) {
        settings.ApplyText(ReadFile(*sources.playerFile), sources.playerFile->string());
    }
    for (const auto& assignment : sources.overrides) {
        settings.ApplyOverride(assignment);
    }
    return settings;
}

// Declares the settings, taking each kind from how its default is written: 30 is Int, 0.5 and 1e3
// are Double, true is Flag, and "30" in quotes is Text. A default therefore also decides which
// reader may be used later and which overrides are accepted.
Settings Settings::FromText(std::string_view yaml, std::string_view origin) {
    static const std::regex integer(R"([-+]?[0-9]+)");
    static const std::regex real(R"([-+]?([0-9]+\.[0-9]*|\.[0-9]+|[0-9]+)([eE][-+]?[0-9]+)?)");
    Settings settings;
    ForEachSetting(
        ParseMapping(yaml, origin), origin,
        [&](const std::string& name, const YAML::Node& value, const std::string& where) {
            if (value.IsNull()) {
                throw SettingsError(where + ": " + name + " needs a default (\"\" for empty text)");
            }
            Entry entry;
            entry.origin = where;
            entry.text = value.Scalar();
            // A quoted value is text whatever it looks like; a plain one is read by its form.
            const bool quoted = value.Tag() == "!";
            // Only these two spellings declare a flag; a plain yes or on stays text here, although
            // `ParseFlag` accepts both as overrides of a flag.
            if (!quoted && (entry.text == "true" || entry.text == "false")) {
                entry.kind = Kind::Flag;
                entry.flag = entry.text == "true";
            } else if (!quoted && std::regex_match(entry.text, integer)) {
                // Tested before the real form, which also matches bare digits. A whole number too
                // big for an int, such as 3000000000, is refused and not turned into a Double.
                auto number = ParseNumber<int>(entry.text);
                if (!number) {
                    throw SettingsError(where + ": " + name + " is out of range");
                }
                entry.kind = Kind::Int;
                entry.integer = *number;
            } else if (!quoted && std::regex_match(entry.text, real)) {
                entry.kind = Kind::Double;
                entry.real = ParseNumber<double>(entry.text).value_or(0.0);
            }
            settings._entries.emplace(name, std::move(entry));
        });
    return settings;
}

// An empty variable counts as unset. Without XDG_CONFIG_HOME the path is under .config in HOME,
// and without either it is relative to the working directory.
std::filesystem::path Settings::PlayerFile() {
    const char* config = std::getenv("XDG_CONFIG_HOME");
    std::filesystem::path base;
    if (config != nullptr && *config != '\0') {
        base = config;
    } else if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
        base = std::filesystem::path(home) / ".config";
    } else {
        base = ".config";
    }
    return base / "tint-jar" / "settings.yaml";
}

namespace {

/// Sets an entry from the text of an override, checked against the declared kind.
void Assign(auto& entry, std::string_view name, std::string_view text, const std::string& where) {
    using Kind = Settings::Kind;
    // This always throws, so the dereferences after each failed check below are never reached with
    // an empty result.
    auto refuse = [&] {
        throw SettingsError(where + ": " + std::string(name) + " wants " + KindName(entry.kind) + ", not \"" +
                            std::string(text) + "\"");
    };
    switch (entry.kind) {
        case Kind::Text:
            break;
        case Kind::Flag: {
            auto flag = ParseFlag(text);
            if (!flag) {
                refuse();
            }
            entry.flag = *flag;
            break;
        }
        case Kind::Int: {
            auto number = ParseNumber<int>(text);
            if (!number) {
                refuse();
            }
            entry.integer = *number;
            break;
        }
        case Kind::Double: {
            auto number = ParseNumber<double>(text);
            if (!number) {
                refuse();
            }
            entry.real = *number;
            break;
        }
    }
    // Reached only when the text fitted the kind, so a refused value leaves the entry as it was.
    // The kind itself never changes here.
    entry.text = std::string(text);
    entry.origin = where;
}

}  // namespace

// Settings are applied one by one, so those before a faulty line have already changed when this
// throws. An unknown name is an error, which catches misspellings. A name with no value becomes
// empty text, which only a Text setting accepts.
void Settings::ApplyText(std::string_view yaml, std::string_view origin) {
    ForEachSetting(ParseMapping(yaml, origin), origin,
                   [&](const std::string& name, const YAML::Node& value, const std::string& where) {
                       auto it = _entries.find(name);
                       if (it == _entries.end()) {
                           throw SettingsError(where + ": unknown setting " + name);
                       }
                       Assign(it->second, name, value.IsNull() ? std::string() : value.Scalar(), where);
                   });
}

void Settings::ApplyOverride(std::string_view assignment) {
    const std::string where = "--set " + std::string(assignment);
    // Split at the first equals sign, so a value may contain more of them: "a=b=c" sets a to
    // "b=c". An empty name is refused, but an empty value goes on to `Assign`.
    const auto equals = assignment.find('=');
    if (equals == std::string_view::npos || equals == 0) {
        throw SettingsError(where + ": expected NAME=VALUE");
    }
    const std::string_view name = assignment.substr(0, equals);
    auto it = _entries.find(name);
    if (it == _entries.end()) {
        throw SettingsError(where + ": unknown setting " + std::string(name));
    }
    Assign(it->second, name, assignment.substr(equals + 1), where);
}

// The kinds must match exactly, with no conversion: a setting declared as 30 is an Int and cannot
// be read as a Double. The message quotes the entry's origin, which is where its current value was
// set.
const Settings::Entry& Settings::Find(std::string_view name, Kind kind) const {
    auto it = _entries.find(name);
    if (it == _entries.end()) {
        throw SettingsError("no setting named " + std::string(name) + " is declared");
    }
    if (it->second.kind != kind) {
        throw SettingsError(it->second.origin + ": " + std::string(name) + " is " +
                            KindName(it->second.kind) + ", read as " + KindName(kind));
    }
    return it->second;
}

const std::string& Settings::Text(std::string_view name) const {
    return Find(name, Kind::Text).text;
}
bool Settings::Flag(std::string_view name) const {
    return Find(name, Kind::Flag).flag;
}
int Settings::Int(std::string_view name) const {
    return Find(name, Kind::Int).integer;
}
double Settings::Double(std::string_view name) const {
    return Find(name, Kind::Double).real;
}

// Returns the position of the match in `choices`, so the caller's order gives the index its
// meaning. The comparison is exact, case included, and the setting must be declared as Text.
std::size_t Settings::Choice(std::string_view name, std::span<const std::string_view> choices) const {
    const Entry& entry = Find(name, Kind::Text);
    for (std::size_t i = 0; i < choices.size(); ++i) {
        if (entry.text == choices[i]) {
            return i;
        }
    }
    std::string list;
    for (auto choice : choices) {
        list += (list.empty() ? "" : ", ") + std::string(choice);
    }
    throw SettingsError(entry.origin + ": " + std::string(name) + " is \"" + entry.text + "\", not one of " +
                        list);
}

// Tells whether the name is declared, not whether a player changed it.
bool Settings::Has(std::string_view name) const {
    return _entries.contains(name);
}

std::vector<std::string> Settings::Names() const {
    std::vector<std::string> names;
    names.reserve(_entries.size());
    for (const auto& [name, entry] : _entries) {
        names.push_back(name);
    }
    return names;
}

// Gives origin:line for a value from a file, or the whole "--set NAME=VALUE" text for an
// assignment.
const std::string& Settings::Origin(std::string_view name) const {
    auto it = _entries.find(name);
    if (it == _entries.end()) {
        throw SettingsError("no setting named " + std::string(name) + " is declared");
    }
    return it->second.origin;
}

}  // namespace tj

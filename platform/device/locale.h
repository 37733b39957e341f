#pragma once

#include <string>
#include <string_view>

namespace tj {

/// A language and, when known, a region: "pt" and "BR". The game picks its texts by the language.
struct Locale {
    std::string language;
    std::string region;

    /// "pt-BR", or "pt" without a region.
    [[nodiscard]] std::string Tag() const { return region.empty() ? language : language + "-" + region; }
    bool operator==(const Locale&) const = default;
};

/// Reads a POSIX locale name ("de_DE.UTF-8@euro") or a language tag ("pt-BR"). "C", "POSIX" and names
/// that say nothing read as English.
[[nodiscard]] Locale ParseLocale(std::string_view name);

/// The user's locale from LC_ALL, LC_MESSAGES or LANG, the first that is set.
[[nodiscard]] Locale EnvironmentLocale();

}  // namespace tj

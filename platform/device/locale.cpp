#include "platform/device/locale.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <iterator>

namespace tj {
namespace {

bool Letters(std::string_view text) {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isalpha(c); });
}

bool Digits(std::string_view text) {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c); });
}

}  // namespace

Locale ParseLocale(std::string_view name) {
    // Encoding and modifier say nothing about the language.
    name = name.substr(0, std::min(name.find('.'), name.find('@')));
    const auto end = name.find_first_of("_-");
    const std::string_view language = name.substr(0, end);
    if (language.size() < 2 || language.size() > 3 || !Letters(language)) {
        return Locale{"en", ""};
    }
    Locale locale;
    std::transform(language.begin(), language.end(), std::back_inserter(locale.language),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    // The region is the part of two letters or three digits; a script ("Hans") is skipped.
    for (std::string_view rest = end == std::string_view::npos ? "" : name.substr(end + 1); !rest.empty();) {
        const auto next = rest.find_first_of("_-");
        const std::string_view part = rest.substr(0, next);
        if ((part.size() == 2 && Letters(part)) || (part.size() == 3 && Digits(part))) {
            std::transform(part.begin(), part.end(), std::back_inserter(locale.region),
                           [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
            break;
        }
        rest = next == std::string_view::npos ? "" : rest.substr(next + 1);
    }
    return locale;
}

Locale EnvironmentLocale() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const char* value = std::getenv(variable); value != nullptr && *value != '\0') {
            return ParseLocale(value);
        }
    }
    return ParseLocale("");
}

}  // namespace tj

#pragma once

#include <string>
#include <string_view>

#include "framework/bus/command.h"
#include "framework/localization/localization_formatter.h"
#include "framework/localization/text_case.h"

namespace tj {

/// What `LocalizationCommands.Localize` and `LocalizeFormatted` carry (a plain string is a key AsIs).
struct LocalizeRequest {
    std::string key;
    TextCase textCase = TextCase::AsIs;
    LocArgs arguments;
};

/// The localisation system's handler: `Enabled` answers true; `Localize` and `LocalizeFormatted` answer
/// the text as a string.
struct LocalizationCommands {
    static constexpr std::string_view kGroup = "LocalizationCommands";
    static inline const Command Enabled{kGroup, "Enabled"};
    static inline const Command Localize{kGroup, "Localize"};
    static inline const Command LocalizeFormatted{kGroup, "LocalizeFormatted"};
};

/// `SupportedLanguages` answers a std::vector<Language>; `GetSystemLanguage` a Language.
struct LocalizationConfigCommands {
    static constexpr std::string_view kGroup = "LocalizationConfigCommands";
    static inline const Command SupportedLanguages{kGroup, "SupportedLanguages"};
    static inline const Command GetSystemLanguage{kGroup, "GetSystemLanguage"};
};

/// Notified after the current language changed.
struct LocalizationEvents {
    static constexpr std::string_view kGroup = "LocalizationEvents";
    static inline const Event LanguageChanged{kGroup, "LanguageChanged"};
};

}  // namespace tj

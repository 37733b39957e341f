#pragma once

#include <string>
#include <string_view>

#include "framework/localization/language.h"

namespace tj {

enum class TextCase {
    AsIs = 0,
    UPPERCASE = 1,
    lowercase = 2,
    Capitalized = 3,
    TitleCase = 4,
    SMART_UPPERCASE = 5,
    smart_lowercase = 6,
    Smart_Capitalized = 7,
    Smart_TitleCase = 8,
};

/// The text in the case asked, by the rules of `language` (ICU: "ß" upper-cases to "SS" in German). The
/// smart cases leave inline sprite tags (`<sprite name="coin">`) exactly as they stood.
[[nodiscard]] std::string ApplyCase(std::string_view text, TextCase textCase, Language language);

/// The text with its first character in upper case; the rest unchanged.
[[nodiscard]] std::string FirstLetterToUpperCase(std::string_view text, Language language);

}  // namespace tj

/*
 * Changes letter case with ICU, converting UTF-8 to UTF-16 and back so that language rules apply
 * to characters rather than bytes. ApplyCase takes a plain case straight to PlainCase, while for a
 * smart one it cuts the text at sprite tags, cases each stretch between them and joins everything
 * again in order.
 */
#include "framework/localization/text_case.h"

#include <unicode/brkiter.h>
#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <memory>
#include <regex>

namespace tj {
namespace {

icu::Locale LocaleOf(Language language) {
    switch (language) {
        case Language::English:
            return icu::Locale("en");
        case Language::German:
            return icu::Locale("de");
        case Language::French:
            return icu::Locale("fr");
        case Language::Spanish:
            return icu::Locale("es");
        case Language::Portuguese:
            return icu::Locale("pt");
        case Language::Arabic:
            return icu::Locale("ar");
    }
    return icu::Locale("en");
}

std::string ToUtf8(const icu::UnicodeString& text) {
    std::string out;
    text.toUTF8String(out);
    return out;
}

// Smart values are handled like their plain partners because ApplyCase passes them on for the
// stretches between tags. AsIs returns the input bytes without using the converted text.
std::string PlainCase(std::string_view text, TextCase textCase, Language language) {
    auto unicode =
        icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
    const auto locale = LocaleOf(language);
    switch (textCase) {
        case TextCase::UPPERCASE:
        case TextCase::SMART_UPPERCASE:
            return ToUtf8(unicode.toUpper(locale));
        case TextCase::lowercase:
        case TextCase::smart_lowercase:
            return ToUtf8(unicode.toLower(locale));
        case TextCase::Capitalized:
        case TextCase::Smart_Capitalized:
            return FirstLetterToUpperCase(text, language);
        case TextCase::TitleCase:
        case TextCase::Smart_TitleCase:
            // Given no break iterator, ICU opens its own to find where words start.
            return ToUtf8(unicode.toTitle(nullptr, locale));
        case TextCase::AsIs:
            break;
    }
    return std::string(text);
}

}  // namespace

std::string FirstLetterToUpperCase(std::string_view text, Language language) {
    auto unicode =
        icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
    if (unicode.isEmpty()) {
        return std::string(text);
    }
    // Steps over one code point, which may take two UTF-16 units, so a surrogate pair is not
    // split.
    const int32_t end = unicode.moveIndex32(0, 1);
    icu::UnicodeString first(unicode, 0, end);
    icu::UnicodeString rest(unicode, end);
    return ToUtf8(first.toUpper(LocaleOf(language))) + ToUtf8(rest);
}

std::string ApplyCase(std::string_view text, TextCase textCase, Language language) {
    const bool smart = textCase == TextCase::SMART_UPPERCASE || textCase == TextCase::smart_lowercase ||
                       textCase == TextCase::Smart_Capitalized || textCase == TextCase::Smart_TitleCase;
    if (!smart) {
        return PlainCase(text, textCase, language);
    }
    // Case the text between the tags; the tags go back as they stood.
    static const std::regex tag("<sprite[^>]*>");
    // The regex iterator and the views below point into this copy, so it must outlive the loop.
    const std::string source(text);
    std::string out;
    std::size_t at = 0;
    bool first = true;
    for (auto it = std::sregex_iterator(source.begin(), source.end(), tag); it != std::sregex_iterator();
         ++it) {
        const auto between =
            std::string_view(source).substr(at, static_cast<std::size_t>(it->position()) - at);
        // Only the first stretch that is not empty gets the capital. When the text opens with a
        // tag followed by "coins left", the stretch before the tag is empty, so first stays true
        // and the tag is followed by "Coins left".
        const TextCase piece =
            (textCase == TextCase::Smart_Capitalized && !first) ? TextCase::AsIs : textCase;
        out += PlainCase(between, piece, language) + it->str();
        at = static_cast<std::size_t>(it->position() + it->length());
        first = first && between.empty();
    }
    const TextCase piece = (textCase == TextCase::Smart_Capitalized && !first) ? TextCase::AsIs : textCase;
    // Adds what follows the last tag, or the whole text when there is no tag.
    out += PlainCase(std::string_view(source).substr(at), piece, language);
    return out;
}

}  // namespace tj

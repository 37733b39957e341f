#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tj {

/// The languages the game knows, stored by name ("English"). English is first: it is what an unreadable
/// stored language, and a device language without texts, fall back to.
enum class Language { English = 0, German, French, Spanish, Portuguese, Arabic };

inline constexpr Language kLanguages[] = {Language::English, Language::German,     Language::French,
                                          Language::Spanish, Language::Portuguese, Language::Arabic};

[[nodiscard]] std::string_view LanguageName(Language language);
/// The language of exactly that name, or none.
[[nodiscard]] std::optional<Language> LanguageNamed(std::string_view name);

}  // namespace tj

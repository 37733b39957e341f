/*
 * Flattens the texts into one row of values per language, with all rows in the same sorted key
 * order, so one index computed from a language and a key finds the text. GetIndex does that
 * arithmetic for both TryGetValue and At, which differ just in how they answer a miss.
 */
#include "framework/localization/language_data_map.h"

#include <algorithm>

namespace tj {

LanguageDataMap::LanguageDataMap(const std::map<Language, std::map<std::string, std::string>>& texts) {
    auto english = texts.find(Language::English);
    if (english == texts.end()) {
        throw std::invalid_argument("the table of texts has no English texts");
    }
    for (const auto& [key, text] : english->second) {
        _keys.push_back(key);  // a std::map keeps them sorted byte-wise
    }
    for (const auto& [language, byKey] : texts) {
        _languages.push_back(language);
        for (const auto& key : _keys) {
            auto found = byKey.find(key);
            // An absent text is stored as an empty string, so each row keeps the full key count; a
            // key that English lacks is dropped.
            _values.push_back(found == byKey.end() ? std::string() : found->second);
        }
    }
}

int LanguageDataMap::GetIndex(Language language, const std::string& key) const {
    auto languageAt = std::find(_languages.begin(), _languages.end(), language);
    auto keyAt = std::lower_bound(_keys.begin(), _keys.end(), key);
    // lower_bound gives the first key not less than the one asked, so equality must still be
    // checked.
    if (languageAt == _languages.end() || keyAt == _keys.end() || *keyAt != key) {
        return -1;
    }
    // With 3 keys, the third key of the second language is at 2 + 1 * 3 = 5.
    return static_cast<int>((keyAt - _keys.begin()) + (languageAt - _languages.begin()) * _keys.size());
}

std::optional<std::string> LanguageDataMap::TryGetValue(Language language, const std::string& key) const {
    const int index = GetIndex(language, key);
    return index < 0 ? std::nullopt : std::optional<std::string>(_values[static_cast<std::size_t>(index)]);
}

const std::string& LanguageDataMap::At(Language language, const std::string& key) const {
    const int index = GetIndex(language, key);
    if (index < 0) {
        throw std::out_of_range("Key '" + key + "' not found.");
    }
    return _values[static_cast<std::size_t>(index)];
}

bool LanguageDataMap::ContainsLanguage(Language language) const {
    return std::find(_languages.begin(), _languages.end(), language) != _languages.end();
}

bool LanguageDataMap::ContainsKey(const std::string& key) const {
    return std::binary_search(_keys.begin(), _keys.end(), key);
}

}  // namespace tj

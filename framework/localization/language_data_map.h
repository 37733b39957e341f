#pragma once

#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/localization/language.h"

namespace tj {

/// The table of texts: one text per key and language. The keys are those of the English texts, sorted, and
/// each language's texts follow in key order, so a lookup is one binary search.
class LanguageDataMap {
public:
    LanguageDataMap() = default;
    /// English must be among the languages; its keys are the table's keys.
    explicit LanguageDataMap(const std::map<Language, std::map<std::string, std::string>>& texts);

    /// -1 when the language or the key is not in the table.
    [[nodiscard]] int GetIndex(Language language, const std::string& key) const;
    [[nodiscard]] std::optional<std::string> TryGetValue(Language language, const std::string& key) const;
    /// Throws std::out_of_range "Key '...' not found." for a missing entry.
    [[nodiscard]] const std::string& At(Language language, const std::string& key) const;

    [[nodiscard]] bool ContainsLanguage(Language language) const;
    [[nodiscard]] bool ContainsKey(const std::string& key) const;
    [[nodiscard]] const std::vector<Language>& Languages() const { return _languages; }
    [[nodiscard]] const std::vector<std::string>& Keys() const { return _keys; }

private:
    std::vector<Language> _languages;
    std::vector<std::string> _keys;
    std::vector<std::string> _values;
};

}  // namespace tj

#include "framework/variables/string_dictionary_variable.h"

#include <algorithm>
#include <cctype>

#include "engine/scene/fields.h"
#include "framework/logging/log.h"

namespace tj {
namespace {

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

}  // namespace

void StringDictionaryVariable::Describe(Fields& fields) {
    fields("keys", _keys);
    fields("values", _values);
    if (fields.GetMode() == Fields::Mode::Read) {
        _data.clear();
        for (std::size_t i = 0; i < std::min(_keys.size(), _values.size()); ++i) {
            _data[Lower(_keys[i])] = _values[i];
        }
    }
}

std::optional<std::string> StringDictionaryVariable::Get(const std::string& key) const {
    auto found = _data.find(Lower(key));
    return found == _data.end() ? std::nullopt : std::optional<std::string>(found->second);
}

void StringDictionaryVariable::Set(const std::string& key, std::string value) {
    _data[Lower(key)] = std::move(value);
}

bool StringDictionaryVariable::Add(const std::string& key, std::string value) {
    if (!_data.try_emplace(Lower(key), std::move(value)).second) {
        CoreLogger.Log(Name() + " already holds the key '" + key + "'", LogSeverity::Error);
        return false;
    }
    return true;
}

bool StringDictionaryVariable::ContainsKey(const std::string& key) const {
    return _data.contains(Lower(key));
}

}  // namespace tj

#pragma once

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "framework/variables/persistent_variable.h"
#include "framework/variables/serializers.h"

namespace tj {

// The framework's persistent kinds for plain values.
class BoolVariable : public ReactiveVariable_CustomSerialized<bool, CustomSerializer_Bool> {};
class IntVariable : public ReactiveVariable_CustomSerialized<int, CustomSerializer_Int> {};
class LongVariable : public ReactiveVariable_CustomSerialized<std::int64_t, CustomSerializer_Long> {};
class FloatVariable : public ReactiveVariable_CustomSerialized<float, CustomSerializer_Float> {};
class DoubleVariable : public ReactiveVariable_CustomSerialized<double, CustomSerializer_Double> {};
class StringVariable : public ReactiveVariable_CustomSerialized<std::string, CustomSerializer_String> {};
class DateTimeVariable : public ReactiveVariable_CustomSerialized<DateTime, CustomSerializer_DateTime> {};
class ColorVariable : public ReactiveVariable_CustomSerialized<Color, CustomSerializer_Color> {};
class LanguageVariable : public ReactiveVariable_CustomSerialized<Language, CustomSerializer_Language> {};
class FloatArrayVariable
    : public ReactiveVariable_CustomSerialized<std::vector<float>,
                                               CustomSerializer_JSON_Rich<std::vector<float>>> {};

/// An array of ints; `Add` replaces the array with one a value longer (notified at the next drain).
class IntArrayVariable
    : public ReactiveVariable_CustomSerialized<std::vector<int>, CustomSerializer_IntArray> {
public:
    void Add(int item) {
        auto items = Value();
        items.push_back(item);
        SetValue(std::move(items));
    }
    [[nodiscard]] bool Contains(int item) const {
        return std::find(Value().begin(), Value().end(), item) != Value().end();
    }
};

/// An array of texts. `Add` and `Clear` replace the array (notified at the next drain); `Remove` drops every
/// equal item and notifies at once.
class StringArrayVariable
    : public ReactiveVariable_CustomSerialized<std::vector<std::string>, CustomSerializer_StringArray> {
public:
    void Add(std::string item) {
        auto items = Value();
        items.push_back(std::move(item));
        SetValue(std::move(items));
    }
    void Clear() { SetValue({}); }
    void Remove(const std::string& item) {
        auto items = Value();
        std::erase(items, item);
        StoreQuietly(std::move(items));
        ForceSerialize();
    }
    [[nodiscard]] bool Contains(const std::string& item) const {
        return std::find(Value().begin(), Value().end(), item) != Value().end();
    }
};

/// A list changed in place: `Add`, `Remove` and `RemoveAt` mark it dirty and call the change callbacks at
/// once. A bad index is logged and changes nothing.
template <typename Item, typename U>
class ListVariable : public ReactiveVariable_CustomSerialized<std::vector<Item>, U> {
public:
    void Add(Item item) {
        this->MutableValue().push_back(std::move(item));
        Changed();
    }
    void Remove(const Item& item) {
        auto& items = this->MutableValue();
        if (auto found = std::find(items.begin(), items.end(), item); found != items.end()) {
            items.erase(found);
        }
        Changed();
    }
    void RemoveAt(int index) {
        auto& items = this->MutableValue();
        if (index < 0 || index >= static_cast<int>(items.size())) {
            CoreLogger.Log(this->Name() + ": no item at " + std::to_string(index), LogSeverity::Error);
            return;
        }
        items.erase(items.begin() + index);
        Changed();
    }

private:
    void Changed() {
        this->SetDirty();
        this->Notify();
    }
};
class ListVariable_String : public ListVariable<std::string, CustomSerializer_ListString> {};
class ListVariable_Int : public ListVariable<int, CustomSerializer_ListInt> {};

/// A persistent dictionary. Callers that change it in place write it back with `UpdateValue`.
template <typename K, typename V>
class DictionaryVariable_Generic
    : public ReactiveVariable_CustomSerialized<std::map<K, V>, CustomSerializer_Dictionary<K, V>> {
public:
    std::map<K, V>& Edit() { return this->MutableValue(); }
    void UpdateValue() { this->SetValue(this->Value()); }
};
class DictionaryVariable_IntInt : public DictionaryVariable_Generic<int, int> {};

}  // namespace tj

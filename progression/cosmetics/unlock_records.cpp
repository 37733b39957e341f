/*
 * Converts the three unlock tables between their structs and JSON, and reads the numbers out of
 * item addresses. Each `from_json` clears its target, takes the array through `List` and fills one
 * entry per element through `Read`. The two helpers differ in strictness: a bad field costs only
 * that field, while a table that is not an object throws. The `to_json` functions write the same
 * keys that the readers look up, so a key has to change on both sides together.
 */
#include "progression/cosmetics/unlock_records.h"

#include <charconv>

#include "framework/variables/serializers_json.h"

namespace tj {

namespace {

template <typename T>
T Read(const nlohmann::ordered_json& object, const char* name, T fallback) {
    // The const `operator[]` of the JSON library must not be given a missing key, so `contains`
    // has to run first.
    if (!object.is_object() || !object.contains(name) || object[name].is_null()) {
        return fallback;
    }
    try {
        // `get` throws on a type it cannot convert: "l": "5" is a string where an int is wanted,
        // so the level reads as the fallback 0.
        return object[name].get<T>();
    } catch (const nlohmann::json::exception&) {
        return fallback;
    }
}

const nlohmann::ordered_json& List(const nlohmann::ordered_json& json, const char* name) {
    // Static because `List` returns a reference, which has to outlive the call.
    static const nlohmann::ordered_json empty = nlohmann::ordered_json::array();
    if (!json.is_object()) {
        throw nlohmann::json::type_error::create(302, "an unlock table is a JSON object", &json);
    }
    // A missing or non-array value counts as an empty list, so {"d": 3} gives a table without
    // entries and no exception.
    return json.contains(name) && json[name].is_array() ? json[name] : empty;
}

}  // namespace

// With duplicate ids the first entry wins. The pointer refers into the list and is good only until
// the list changes.
const BallsUnlockData::BallUnlockData* BallsUnlockData::GetID(int id) const {
    for (const auto& entry : BallsUnlockDataList) {
        if (entry.Id == id) {
            return &entry;
        }
    }
    return nullptr;
}

void to_json(nlohmann::ordered_json& json, const BackgroundsData& value) {
    auto list = nlohmann::ordered_json::array();
    for (const auto& entry : value.d) {
        // The braces become a JSON object because each element is a pair that starts with a
        // string.
        list.push_back({{"id", entry.id}, {"l", entry.l}, {"c", entry.c}, {"col", entry.col}});
    }
    json = {{"d", std::move(list)}};
}

void from_json(const nlohmann::ordered_json& json, BackgroundsData& value) {
    value.d.clear();
    for (const auto& item : List(json, "d")) {
        value.d.push_back({Read<std::string>(item, "id", ""), Read(item, "l", 0), Read(item, "c", 0),
                           Read<std::string>(item, "col", "")});
    }
}

void to_json(nlohmann::ordered_json& json, const BottlesData& value) {
    auto list = nlohmann::ordered_json::array();
    for (const auto& entry : value.t) {
        list.push_back({{"a", entry.a}, {"l", entry.l}, {"c", entry.c}, {"b1", entry.b1}});
    }
    json = {{"t", std::move(list)}};
}

void from_json(const nlohmann::ordered_json& json, BottlesData& value) {
    value.t.clear();
    for (const auto& item : List(json, "t")) {
        value.t.push_back({Read<std::string>(item, "a", ""), Read(item, "l", 0), Read(item, "c", 0),
                           Read(item, "b1", false)});
    }
}

void to_json(nlohmann::ordered_json& json, const BallsUnlockData& value) {
    auto list = nlohmann::ordered_json::array();
    for (const auto& entry : value.BallsUnlockDataList) {
        const auto& info = entry.BallUnlockInfo;
        list.push_back({{"Id", entry.Id},
                        {"BallUnlockInfo",
                         {{"level", info.level}, {"coins", info.coins}, {"epicRace", info.epicRace}}}});
    }
    json = {{"BallsUnlockDataList", std::move(list)}};
}

void from_json(const nlohmann::ordered_json& json, BallsUnlockData& value) {
    value.BallsUnlockDataList.clear();
    for (const auto& item : List(json, "BallsUnlockDataList")) {
        BallsUnlockData::BallUnlockData entry;
        entry.Id = Read(item, "Id", 0);
        // Without its rule object an entry is still kept, with level 0, no price and no race flag.
        if (item.is_object() && item.contains("BallUnlockInfo")) {
            const auto& info = item["BallUnlockInfo"];
            entry.BallUnlockInfo = {Read(info, "level", 0), Read(info, "coins", 0),
                                    Read(info, "epicRace", false)};
        }
        value.BallsUnlockDataList.push_back(entry);
    }
}

std::optional<int> ParseNumber(const std::string& text) {
    int number = 0;
    const auto* end = text.data() + text.size();
    auto [at, error] = std::from_chars(text.data(), end, number);
    // `from_chars` stops at the first character that does not fit, so "12a" is refused by the `at
    // != end` test. A number too large for an int is refused through `error`, and "-3" is
    // accepted.
    if (text.empty() || error != std::errc() || at != end) {
        return std::nullopt;
    }
    return number;
}

std::optional<int> AddressNumber(const std::string& address) {
    // Only the first slash splits the address: "A/2/3" leaves "2/3", which is no number.
    const auto slash = address.find('/');
    return ParseNumber(slash == std::string::npos ? address : address.substr(slash + 1));
}

template struct CustomSerializer_JSON_Rich<BackgroundsData>;
template struct CustomSerializer_JSON_Rich<BottlesData>;
template struct CustomSerializer_JSON_Rich<BallsUnlockData>;

}  // namespace tj

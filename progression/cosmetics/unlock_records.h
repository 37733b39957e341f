#pragma once

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "framework/remote/configurable.h"

namespace tj {

/// The unlock tables as they are stored and as they arrive from the remote configuration. A missing field
/// reads as 0, no text or false; the order of the entries matters (first matches win).

/// `{"d": [{"id": "1", "l": 0, "c": 0, "col": "#2A2350"}, ...]}`: background number, unlock level, coin price
/// (0: free at its level) and the board colour behind it.
struct BackgroundsData {
    struct Data {
        std::string id;
        int l = 0;
        int c = 0;
        std::string col;
    };
    std::vector<Data> d;
};

/// `{"t": [{"a": "Bottles/1", "l": 0, "c": 0, "b1": false}, ...]}`: theme address, level, price, race prize.
struct BottlesData {
    struct BottlesUnlock {
        std::string a;
        int l = 0;
        int c = 0;
        bool b1 = false;
    };
    std::vector<BottlesUnlock> t;
};

/// The unlock rule of one ball set.
struct BallsUnlockInfo {
    int level = 0;
    int coins = 0;
    bool epicRace = false;
    void Describe(Fields& fields) {
        fields("level", level);
        fields("coins", coins);
        fields("epicRace", epicRace);
    }
};

/// `{"BallsUnlockDataList": [{"Id": 1, "BallUnlockInfo": {"level": 0, "coins": 0, "epicRace": false}}]}`:
/// the ball sets by their 1-based number.
struct BallsUnlockData {
    struct BallUnlockData {
        int Id = 0;
        BallsUnlockInfo BallUnlockInfo;
    };
    std::vector<BallUnlockData> BallsUnlockDataList;
    [[nodiscard]] const BallUnlockData* GetID(int id) const;
};

void to_json(nlohmann::ordered_json& json, const BackgroundsData& value);
void from_json(const nlohmann::ordered_json& json, BackgroundsData& value);
void to_json(nlohmann::ordered_json& json, const BottlesData& value);
void from_json(const nlohmann::ordered_json& json, BottlesData& value);
void to_json(nlohmann::ordered_json& json, const BallsUnlockData& value);
void from_json(const nlohmann::ordered_json& json, BallsUnlockData& value);

/// The stored tables, and their remotely fed forms (read under `configName` at every fetch; an empty text
/// keeps the value).
class BackgroundsDataVariable final
    : public ReactiveVariable_CustomSerialized<BackgroundsData, CustomSerializer_JSON_Rich<BackgroundsData>> {
};
class BackgroundsVariable_Configurable final
    : public ConfigurableRecordVariable<BackgroundsData, CustomSerializer_JSON_Rich<BackgroundsData>> {};
class BottlesDataVariable final
    : public ReactiveVariable_CustomSerialized<BottlesData, CustomSerializer_JSON_Rich<BottlesData>> {};
class BottlesVariable_Configurable final
    : public ConfigurableRecordVariable<BottlesData, CustomSerializer_JSON_Rich<BottlesData>> {};
class BallUnlockDataConfigurable final
    : public ConfigurableRecordVariable<BallsUnlockData, CustomSerializer_JSON_Rich<BallsUnlockData>> {};

/// The number in an address: the decimal number after the first "/" ("Backgrounds/3" is 3), or the whole
/// text for a ball set ("3"); none when that part is not a number.
[[nodiscard]] std::optional<int> AddressNumber(const std::string& address);
[[nodiscard]] std::optional<int> ParseNumber(const std::string& text);

}  // namespace tj

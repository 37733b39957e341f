#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "puzzle/levels/level_records.h"

namespace tj {

/// Counters of one level that the analytics tracker keeps; they ride in the saved level so a resumed level
/// goes on counting.
struct GameTrackingData {
    int MovesDone = 0;
    int TimeElapsed = 0;
    bool operator==(const GameTrackingData&) const = default;
};

struct GameplayActionsTrackingData {
    int UndosUsed = 0;
    int RestartsUsed = 0;
    int TubesAddsUsed = 0;
    int HintsUsed = 0;
    int InversionsUsed = 0;
    bool operator==(const GameplayActionsTrackingData&) const = default;
};

struct LevelAnalyticsData {
    std::optional<::tj::GameTrackingData> GameTrackingData;
    std::optional<::tj::GameplayActionsTrackingData> GameplayActionsTrackingData;
    bool operator==(const LevelAnalyticsData&) const = default;
};

/// The saved level in progress: which level it belongs to, its board and its counters, so a player who
/// leaves mid-level finds the same board again. The board is one row of four codes per bottle in play, top
/// first (codes from 1; hidden balls are saved with their real colours). No board means nothing was saved
/// yet; `CurrentLevel` 0 means the record is empty or its level was won. Stored as compact JSON with the
/// members in this order.
struct GameStateData {
    ::tj::GameModeType GameModeType = GameModeType::Normal;
    bool WasSaved = false;  // the one-ball mode of this record has been decided
    bool MoveBallsOneByOne = false;
    int CurrentLevel = 0;
    std::optional<std::vector<std::vector<int>>> BottleColors;
    std::optional<::tj::LevelAnalyticsData> LevelAnalyticsData;
    int UndosUsed = 0;
    std::uint8_t ExtraBottlesUsed = 0;
    bool operator==(const GameStateData&) const = default;
};

void to_json(nlohmann::ordered_json& json, const GameStateData& data);
/// Reads by key; a member that is missing keeps its default, a member of the wrong kind throws.
void from_json(const nlohmann::ordered_json& json, GameStateData& data);

[[nodiscard]] std::string GameStateToText(const GameStateData& data);
/// Nothing when the text is not such a record.
[[nodiscard]] std::optional<GameStateData> GameStateFromText(std::string_view text);

}  // namespace tj

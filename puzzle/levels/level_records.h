#pragma once

#include <optional>
#include <vector>

namespace tj {

/// One bottle of a level: four colour codes, entry 0 the top slot. The parser keeps hidden marks apart, in
/// `DeserializedLevelData::HiddenColors`, so a -1 never stands here for a catalogue level.
struct BottlesModel {
    std::vector<int> Colors;
    bool operator==(const BottlesModel&) const = default;
};

/// A board as a level gives it: the bottles in board order, and the catalogue seed of the level, which
/// travels with the board for the level-start report (the reshuffle does not use it).
struct LevelModel {
    int Seed = 0;
    std::vector<BottlesModel> Bottles;
    bool operator==(const LevelModel&) const = default;
};

/// A ball position: bottle index on the board and slot (0 = bottom).
struct ColorPosition {
    int BottleIndex = 0;
    int ColorIndex = 0;
    bool operator==(const ColorPosition&) const = default;
};

enum class GameModeType { Normal = 0, HiddenColors = 1 };

/// A level as looked up: the board, the number that was asked for (before the cycle past the last level), the
/// positions the record marks hidden, and the mode those marks imply.
struct DeserializedLevelData {
    ::tj::LevelModel LevelModel;
    int LevelNumber = 0;
    std::vector<ColorPosition> HiddenColors;
    ::tj::GameModeType GameModeType = GameModeType::Normal;
    bool operator==(const DeserializedLevelData&) const = default;
};

/// One override level from remote configuration; `Bottles` holds rows of 4 or 8 entries like the catalogue's.
/// A row that was null in the JSON reads as an empty row, which no level rule admits.
struct OverwroteLevel {
    int Level = 0;
    int Seed = 0;
    std::optional<std::vector<std::vector<int>>> Bottles;
    bool operator==(const OverwroteLevel&) const = default;
};

struct OverwroteLevels {
    std::vector<OverwroteLevel> overwroteLevels;
    bool operator==(const OverwroteLevels&) const = default;
};

}  // namespace tj

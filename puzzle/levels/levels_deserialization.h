#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "puzzle/levels/level_randomizer.h"
#include "puzzle/levels/level_records.h"

namespace tj {

/// The deciphered catalogue and its lookup. The text holds one record per level, written with quoted numbers:
/// {"l":"12","s":"4711","d":[["0","0","1","1"],["0","0","1","1"]]}; a row holds four codes, top first, or
/// four hidden marks (-1 hides the ball) followed by the four codes. Only those tokens matter: whatever
/// stands between records is ignored. A lookup maps numbers past the last level into the repeat cycle,
/// prefers a valid override for the number, and reshuffles the result when a reshuffle is given.
class LevelsDeserialization {
public:
    static constexpr int START_REPEAT_LEVELS = 500;
    static constexpr int LAST_LEVEL = 3000;

    explicit LevelsDeserialization(std::string text);

    /// The level as the game plays it. Levels below 1 are looked up as level 1; `LevelNumber` keeps the
    /// number asked for. Nothing when neither a valid override nor a readable record exists for the number.
    [[nodiscard]] std::optional<DeserializedLevelData> GetLevel(
        int level, const OverwroteLevels* overrides = nullptr,
        const LevelRandomizer* randomizer = nullptr) const;

    /// The catalogue number that serves a level: past the last level, (level - 500) mod 2500 + 500, so 3001
    /// plays record 501 and 5500 plays record 500; level 3000 itself is played only once.
    [[nodiscard]] static int PreprocessLevelNumber(int level);

    /// Whether the text holds a record for the number (readable or not).
    [[nodiscard]] bool HasRecord(int catalogueNumber) const { return _records.contains(catalogueNumber); }

    [[nodiscard]] const std::string& Text() const { return _data; }

private:
    std::optional<DeserializedLevelData> ParseRecord(std::size_t afterToken) const;

    std::string _data;
    std::unordered_map<int, std::size_t> _records;  // level number -> first character after its token
};

/// Fills a parsed level from an override that passed the level rules.
[[nodiscard]] DeserializedLevelData LevelFromOverride(const OverwroteLevel& level);

/// The level token of a number, as a record starts: "l":"12",
[[nodiscard]] std::string LevelToken(int level);

}  // namespace tj

/*
 * Turns the catalogue text into an index of level records and parses a record only when its level
 * is looked up. The constructor keeps the text and notes where each record's content starts.
 * GetLevel maps the number, tries a valid override, otherwise has ParseRecord read from the noted
 * offset, and applies the reshuffle last. Both sources build their boards through AddRow, so rows
 * and hidden marks are treated alike. The offsets rely on the text staying unchanged after
 * construction.
 */
#include "puzzle/levels/levels_deserialization.h"

#include <algorithm>
#include <charconv>
#include <vector>

#include "puzzle/levels/level_validator.h"
#include "puzzle/model/bottle_settings.h"

namespace tj {

namespace {

constexpr std::string_view kLevelKey = "\"l\":\"";
constexpr std::string_view kSeedKey = "\"d\":";  // the seed is read up to the bottles key
constexpr std::string_view kRowsStart = "[[";
constexpr std::string_view kRowsEnd = "]]";
constexpr int kSlots = BottleSettings::MAX_COLORS_IN_BOTTLE;

// The whole text must be one integer that fits an int: 12a, a blank or a number too large gives
// nothing. from_chars accepts a minus but no plus, so a leading plus is stepped over first.
std::optional<int> ParseInt(std::string_view text) {
    int value = 0;
    const char* first = text.data();
    const char* last = text.data() + text.size();
    if (!text.empty() && text.front() == '+') {
        ++first;
    }
    const auto [end, error] = std::from_chars(first, last, value);
    if (error != std::errc{} || end != last || first == last) {
        return std::nullopt;
    }
    return value;
}

// Empty pieces are visited too, so visitors have to skip them. Splitting "0","3" at the quote
// visits an empty piece, 0, a comma, 3 and another empty piece.
template <typename Visit>
void SplitAt(std::string_view text, char separator, Visit visit) {
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find(separator, start);
        visit(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) {
            return;
        }
        start = end + 1;
    }
}

// Puts the codes of one row into the board, keeping the marks of an 8-entry row apart.
void AddRow(DeserializedLevelData& level, const std::vector<int>& codes, bool& anyMarked) {
    // Taken before the push at the end, the current size is the index this bottle will have.
    const int bottle = static_cast<int>(level.LevelModel.Bottles.size());
    BottlesModel model{std::vector<int>(kSlots, 0)};
    const bool marked =
        codes.size() == static_cast<std::size_t>(BottleSettings::COLORS_RECEIVED_ON_HIDE_MODE);
    anyMarked = anyMarked || marked;
    for (int l = 0; l < kSlots && l < static_cast<int>(codes.size()); ++l) {
        if (marked) {
            if (codes[static_cast<std::size_t>(l)] == BottleSettings::INVISIBLE_COLOR_CODE) {
                // Codes run top first while ColorIndex counts from the bottom, hence the reversal:
                // marks 3, -1, -1, -1 hide slots 2, 1 and 0.
                level.HiddenColors.push_back({bottle, kSlots - 1 - l});
            }
            model.Colors[static_cast<std::size_t>(l)] = codes[static_cast<std::size_t>(l) + kSlots];
        } else {
            model.Colors[static_cast<std::size_t>(l)] = codes[static_cast<std::size_t>(l)];
        }
    }
    level.LevelModel.Bottles.push_back(std::move(model));
}

}  // namespace

// The constructor searches for this same shape, so the two must change together.
std::string LevelToken(int level) {
    return std::string(kLevelKey) + std::to_string(level) + "\",";
}

LevelsDeserialization::LevelsDeserialization(std::string text) : _data(std::move(text)) {
    for (std::size_t at = _data.find(kLevelKey); at != std::string::npos;
         at = _data.find(kLevelKey, at + 1)) {
        const std::size_t digits = at + kLevelKey.size();
        std::size_t end = digits;
        while (end < _data.size() && _data[end] >= '0' && _data[end] <= '9') {
            ++end;
        }
        // The size test stands before the two character reads, which keeps them inside the text
        // when it ends right after the digits.
        if (end == digits || end + 1 >= _data.size() || _data[end] != '"' || _data[end + 1] != ',') {
            continue;
        }
        if (const auto number = ParseInt(std::string_view(_data).substr(digits, end - digits))) {
            // When a number occurs twice, try_emplace keeps the first record. The offset end + 2
            // lies just past the closing quote and comma.
            _records.try_emplace(*number, end + 2);
        }
    }
}

int LevelsDeserialization::PreprocessLevelNumber(int level) {
    if (level > LAST_LEVEL) {
        // The remainder runs from 0 to 2499, so the result stays within 500 to 2999; level 5499
        // plays record 2999.
        return (level - START_REPEAT_LEVELS) % (LAST_LEVEL - START_REPEAT_LEVELS) + START_REPEAT_LEVELS;
    }
    return level;
}

std::optional<DeserializedLevelData> LevelsDeserialization::GetLevel(
    int level, const OverwroteLevels* overrides, const LevelRandomizer* randomizer) const {
    // Zero and negative levels become 1 here, and LevelNumber later takes this raised value.
    const int asked = std::max(level, 1);
    const int number = PreprocessLevelNumber(asked);

    std::optional<DeserializedLevelData> result;
    if (overrides != nullptr) {
        const auto& list = overrides->overwroteLevels;
        // Matching uses the number after the cycle, so level 3001 takes an override for 501. Only
        // the first entry for a number is considered; if it breaks the rules, the catalogue record
        // serves instead.
        const auto found = std::find_if(list.begin(), list.end(),
                                        [&](const OverwroteLevel& entry) { return entry.Level == number; });
        if (found != list.end() && LevelValidator::IsValidLevel(*found)) {
            result = LevelFromOverride(*found);
        }
    }
    if (!result) {
        const auto record = _records.find(number);
        if (record == _records.end()) {
            return std::nullopt;
        }
        result = ParseRecord(record->second);
        if (!result) {
            return std::nullopt;
        }
    }
    // This must precede the reshuffle, which seeds itself from LevelNumber. Levels 501 and 3001
    // share a record, yet with the factor 100 their seeds are 50100 and 300100.
    result->LevelNumber = asked;
    if (randomizer != nullptr) {
        randomizer->RandomizeLevel(*result);
    }
    return result;
}

std::optional<DeserializedLevelData> LevelsDeserialization::ParseRecord(std::size_t afterToken) const {
    const std::string_view text(_data);
    const std::size_t dataEnd = text.find(kRowsEnd, afterToken);
    const std::size_t bottlesKey = text.find(kSeedKey, afterToken);
    const std::size_t rowsStart = text.find(kRowsStart, afterToken);
    // A key or row start found past the end of the rows belongs to later text, so the record lacks
    // it and is refused.
    if (dataEnd == std::string_view::npos || bottlesKey == std::string_view::npos || bottlesKey > dataEnd ||
        rowsStart == std::string_view::npos || rowsStart > dataEnd) {
        return std::nullopt;
    }

    DeserializedLevelData level;
    // The visitors below cannot return from this method, so they clear this flag and the failure
    // is acted on at the end.
    bool readable = true;
    bool seedRead = false;
    // The text "s":"4711", splits into s, a colon, 4711 and a comma, besides empty pieces; the
    // first piece that is none of the skipped ones is the seed. With no such piece the seed stays
    // 0.
    SplitAt(text.substr(afterToken, bottlesKey - afterToken), '"', [&](std::string_view piece) {
        if (seedRead || piece == "s" || piece == ":" || piece == "," || piece.empty()) {
            return;
        }
        seedRead = true;
        const auto seed = ParseInt(piece);
        readable = readable && seed.has_value();
        level.LevelModel.Seed = seed.value_or(0);
    });

    const std::string_view levelData = text.substr(afterToken, dataEnd - afterToken);
    // Counts the row openings, as a cross-check: a row that opens without a quoted code makes this
    // differ from the bottles added, and the record is refused.
    std::size_t counted = 0;
    for (std::size_t at = levelData.find("[\""); at != std::string_view::npos;
         at = levelData.find("[\"", at + 1)) {
        ++counted;
    }

    bool anyMarked = false;
    // Splitting at the closing bracket leaves ,[ at the front of each row after the first, which
    // the inner visitor skips.
    SplitAt(text.substr(rowsStart + kRowsStart.size(), dataEnd - rowsStart - kRowsStart.size()), ']',
            [&](std::string_view rowText) {
                if (!readable || rowText.empty() || rowText == ",") {
                    return;
                }
                std::vector<int> codes;
                SplitAt(rowText, '"', [&](std::string_view piece) {
                    if (piece == "," || piece == ",[" || piece.empty()) {
                        return;
                    }
                    const auto code = ParseInt(piece);
                    readable = readable && code.has_value();
                    // The 0 only stands in until the row is finished; the cleared flag discards
                    // the whole level.
                    codes.push_back(code.value_or(0));
                });
                readable = readable && !codes.empty();
                AddRow(level, codes, anyMarked);
            });
    if (!readable || level.LevelModel.Bottles.size() != counted) {
        return std::nullopt;
    }
    level.GameModeType = anyMarked ? GameModeType::HiddenColors : GameModeType::Normal;
    return level;
}

// LevelNumber stays 0 here; GetLevel fills it in afterwards.
DeserializedLevelData LevelFromOverride(const OverwroteLevel& level) {
    DeserializedLevelData data;
    data.LevelModel.Seed = level.Seed;
    bool anyMarked = false;
    if (level.Bottles) {
        for (const auto& row : *level.Bottles) {
            AddRow(data, row, anyMarked);
        }
    }
    data.GameModeType = anyMarked ? GameModeType::HiddenColors : GameModeType::Normal;
    return data;
}

}  // namespace tj

#pragma once

#include <span>
#include <vector>

#include "puzzle/levels/level_records.h"

namespace tj {

/// The rules a level meets. They decide whether a remote override may replace a catalogue level, and the
/// catalogue tool checks every shipped level against them. Rows are as the level data holds them: 4 codes top
/// first, or 4 hidden marks followed by 4 codes.
class LevelValidator {
public:
    static constexpr int MAX_BOTTLES = 14;  // the board holds 16: room is left for the two extra bottles
    static constexpr int MIN_BOTTLES = 2;
    static constexpr int LAST_COLOR_INDEX = 12;
    static constexpr int FIRST_COLOR_INDEX = 1;
    static constexpr int MIN_EMPTY_COLORS = 4;
    static constexpr int MIN_COLORS_IN_LEVEL = 2;

    /// The run-time rule set of an override: bottle count, colour counts, visible tops, no gaps, empty space.
    [[nodiscard]] static bool IsValidLevel(const OverwroteLevel& level);
    /// The same rules on a parsed board, for the catalogue check.
    [[nodiscard]] static bool IsValidLevel(const LevelModel& level);

    [[nodiscard]] static bool IsValidNumberOfBottles(int number);
    /// Rows of 4 or 8 entries; every colour 1..12 exactly four times, code 0 at least four times if at all,
    /// no other code, and at least two distinct codes (0 among them).
    [[nodiscard]] static bool IsValidNumberOfColors(std::span<const std::vector<int>> rows);
    /// Every row with hidden marks names its top ball's colour in its first mark.
    [[nodiscard]] static bool IsValidTopColor(std::span<const std::vector<int>> rows);
    /// Some entry of some row is empty.
    [[nodiscard]] static bool HasEmptyColors(std::span<const std::vector<int>> rows);
    /// No row holds an empty place below a ball (balls fill a bottle from the bottom).
    [[nodiscard]] static bool HasNoGaps(std::span<const std::vector<int>> rows);

    /// Whether a board holds a -1 code; parsed boards keep their marks apart, so for them it is false.
    [[nodiscard]] static bool HasInvisibleColors(const LevelModel& level);

    /// Whether a saved board may be resumed: 1 to 16 rows of four codes 0..12 without gaps and four balls of
    /// each colour. Anything else (an empty board, say) starts the level fresh.
    [[nodiscard]] static bool IsResumableBoard(std::span<const std::vector<int>> rows);
};

/// The codes of a row, without the hidden marks of an 8-entry row.
[[nodiscard]] std::span<const int> ColorEntries(const std::vector<int>& row);

/// The rows of a parsed board.
[[nodiscard]] std::vector<std::vector<int>> RowsOf(const LevelModel& level);

}  // namespace tj

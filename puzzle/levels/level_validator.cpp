/*
 * Decides whether a board obeys the level rules, for overrides, parsed boards and saved boards.
 * Both IsValidLevel overloads bring their input to rows of codes and require the same five checks,
 * which share no state. ColorEntries strips the marks of an 8-entry row, so the counting and gap
 * checks see four codes whichever form a valid row has. IsResumableBoard uses the same counting
 * and gap helpers under limits of its own.
 */
#include "puzzle/levels/level_validator.h"

#include <algorithm>
#include <array>

#include "puzzle/model/bottle_settings.h"

namespace tj {

namespace {

constexpr std::size_t kPlainRow = BottleSettings::MAX_COLORS_IN_BOTTLE;
constexpr std::size_t kMarkedRow = BottleSettings::COLORS_RECEIVED_ON_HIDE_MODE;

// Codes run top first, so an empty place met after a ball lies below it: 0, 3, 0, 3 has a gap, 0,
// 0, 3, 3 has none.
bool HasGap(std::span<const int> codes) {
    bool ball = false;
    for (const int code : codes) {
        if (code != 0) {
            ball = true;
        } else if (ball) {
            return true;
        }
    }
    return false;
}

// Counts per code 0..12; false when another code occurs.
bool CountCodes(std::span<const std::vector<int>> rows, std::array<int, 13>& counts) {
    counts.fill(0);
    for (const auto& row : rows) {
        for (const int code : ColorEntries(row)) {
            if (code < 0 || code > LevelValidator::LAST_COLOR_INDEX) {
                // The counts are only partly filled on this exit, so a caller must not read them
                // after false.
                return false;
            }
            ++counts[static_cast<std::size_t>(code)];
        }
    }
    return true;
}

}  // namespace

// The span points into the row and copies nothing, so the row must outlive it. A row of any length
// other than 8 comes back whole; checking lengths is up to the callers.
std::span<const int> ColorEntries(const std::vector<int>& row) {
    std::span<const int> entries(row);
    return row.size() == kMarkedRow ? entries.subspan(kPlainRow) : entries;
}

std::vector<std::vector<int>> RowsOf(const LevelModel& level) {
    std::vector<std::vector<int>> rows;
    rows.reserve(level.Bottles.size());
    for (const BottlesModel& bottle : level.Bottles) {
        rows.push_back(bottle.Colors);
    }
    return rows;
}

bool LevelValidator::IsValidNumberOfBottles(int number) {
    return number >= MIN_BOTTLES && number <= MAX_BOTTLES;
}

bool LevelValidator::IsValidNumberOfColors(std::span<const std::vector<int>> rows) {
    // With the lengths settled first, each row adds exactly four codes to the counts, and marks,
    // which may be -1, stay out of them. An empty row is refused here.
    if (!std::all_of(rows.begin(), rows.end(),
                     [](const auto& row) { return row.size() == kPlainRow || row.size() == kMarkedRow; })) {
        return false;
    }
    std::array<int, 13> counts{};
    if (!CountCodes(rows, counts)) {
        return false;
    }
    if (counts[0] != 0 && counts[0] < MIN_EMPTY_COLORS) {
        return false;
    }
    // Empty space counts as one distinct code, so a single colour beside it is enough: two bottles
    // of 0, 0, 1, 1 give four of each code and distinct = 2.
    int distinct = counts[0] != 0 ? 1 : 0;
    for (int code = FIRST_COLOR_INDEX; code <= LAST_COLOR_INDEX; ++code) {
        const int count = counts[static_cast<std::size_t>(code)];
        if (count != 0 && count != BottleSettings::MAX_COLORS_IN_BOTTLE) {
            return false;
        }
        distinct += count != 0 ? 1 : 0;
    }
    return distinct >= MIN_COLORS_IN_LEVEL;
}

bool LevelValidator::IsValidTopColor(std::span<const std::vector<int>> rows) {
    // A first mark of -1 or 0 fails, so the top of a marked row cannot be hidden. Rows of four
    // have no marks and pass.
    return std::all_of(rows.begin(), rows.end(), [](const auto& row) {
        return row.size() != kMarkedRow || (row[0] >= FIRST_COLOR_INDEX && row[0] <= LAST_COLOR_INDEX);
    });
}

bool LevelValidator::HasEmptyColors(std::span<const std::vector<int>> rows) {
    return std::any_of(rows.begin(), rows.end(),
                       [](const auto& row) { return std::find(row.begin(), row.end(), 0) != row.end(); });
}

bool LevelValidator::HasNoGaps(std::span<const std::vector<int>> rows) {
    return std::none_of(rows.begin(), rows.end(), [](const auto& row) { return HasGap(ColorEntries(row)); });
}

bool LevelValidator::IsValidLevel(const OverwroteLevel& level) {
    if (!level.Bottles) {
        return false;
    }
    const auto& rows = *level.Bottles;
    return IsValidNumberOfBottles(static_cast<int>(rows.size())) && IsValidNumberOfColors(rows) &&
           IsValidTopColor(rows) && HasNoGaps(rows) && HasEmptyColors(rows);
}

bool LevelValidator::IsValidLevel(const LevelModel& level) {
    // Boards built by the parser hold four codes a row with the marks split off, so the top colour
    // check has nothing to refuse in them.
    const auto rows = RowsOf(level);
    return IsValidNumberOfBottles(static_cast<int>(rows.size())) && IsValidNumberOfColors(rows) &&
           IsValidTopColor(rows) && HasNoGaps(rows) && HasEmptyColors(rows);
}

bool LevelValidator::HasInvisibleColors(const LevelModel& level) {
    return std::any_of(level.Bottles.begin(), level.Bottles.end(), [](const BottlesModel& bottle) {
        return std::find(bottle.Colors.begin(), bottle.Colors.end(), BottleSettings::INVISIBLE_COLOR_CODE) !=
               bottle.Colors.end();
    });
}

bool LevelValidator::IsResumableBoard(std::span<const std::vector<int>> rows) {
    if (rows.empty() || rows.size() > static_cast<std::size_t>(BottleSettings::MAX_BOTTLES)) {
        return false;
    }
    // Only plain rows qualify; an 8-entry row of marks and codes is refused.
    if (!std::all_of(rows.begin(), rows.end(), [](const auto& row) { return row.size() == kPlainRow; })) {
        return false;
    }
    std::array<int, 13> counts{};
    if (!CountCodes(rows, counts) || !HasNoGaps(rows)) {
        return false;
    }
    // Index 0, the count of empty places, is skipped: the amount of empty space is free here,
    // unlike in IsValidLevel.
    return std::all_of(counts.begin() + 1, counts.end(),
                       [](int count) { return count == 0 || count == BottleSettings::MAX_COLORS_IN_BOTTLE; });
}

}  // namespace tj

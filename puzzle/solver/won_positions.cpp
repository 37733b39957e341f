/*
 * Builds the text key of a position and files the position under the levels it was seen in.
 * AddPosition and HasPosition both go through Key, so a change to its form makes stored keys
 * unreachable.
 */
#include "puzzle/solver/won_positions.h"

#include <cstdint>

namespace tj::solver {

std::string WonPositions::Key(const Grid& grid) {
    std::string key;
    int emptyBottles = 0;
    for (const Row& row : grid) {
        if (row[0] == row[1] && row[0] == row[2] && row[0] == row[3]) {
            continue;
        }
        if (row[0] == 0) {
            ++emptyBottles;  // unreachable after the step above, kept for the key's form
            continue;
        }
        std::uint32_t value = 0;
        for (const int code : row) {
            // The slots 1, 1, 2, 0 give 8, 808, 80815 and then 8081501. Unsigned arithmetic keeps
            // an overflow well defined.
            value = value * 100u + 7u * static_cast<std::uint32_t>(code) + 1u;
        }
        key += std::to_string(static_cast<std::int32_t>(value));
    }
    key += std::to_string(emptyBottles * 7);
    return key;
}

void WonPositions::AddPosition(const Grid& grid, int level) {
    const std::string levelText = std::to_string(level);
    auto [entry, inserted] = _positions.try_emplace(Key(grid), levelText);
    if (inserted) {
        return;
    }
    std::string& levels = entry->second;
    // Whole entries are compared, so level 1 is not mistaken for part of "12-31"; it is appended,
    // giving "12-31-1".
    std::size_t start = 0;
    while (start <= levels.size()) {
        const std::size_t end = levels.find(SPLIT_LEVELS_SIGN, start);
        const std::size_t stop = end == std::string::npos ? levels.size() : end;
        if (levels.compare(start, stop - start, levelText) == 0) {
            return;
        }
        if (end == std::string::npos) {
            break;
        }
        start = end + 1;
    }
    levels += SPLIT_LEVELS_SIGN + levelText;
}

}  // namespace tj::solver

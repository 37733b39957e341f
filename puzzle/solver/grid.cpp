/*
 * Converts boards to and from the solver's bottom-first rows and answers the questions the move
 * rule asks about them. The queries rest on two conventions: code 0 is a free slot, and no free
 * slot lies below a ball. `IsCandidateMove` combines the queries into the rule, and `SetMove` then
 * changes the grid without asking again, so callers test first and apply second.
 */
#include "puzzle/solver/grid.h"

#include <algorithm>

namespace tj::solver {

namespace {
// The index is not checked: a negative one turns into a huge unsigned value and reads outside the
// grid.
const Row& At(int index, const Grid& grid) {
    return grid[static_cast<std::size_t>(index)];
}
}  // namespace

// Reverses each list, so {5, 5, 2, 1} from the top becomes the row {1, 2, 5, 5}. Free slots must
// be listed as leading zeros, because entry 0 lands in slot 3 whatever the length of the list;
// entries after the fourth are ignored.
Grid GridFromLevel(const LevelModel& level) {
    Grid grid;
    grid.reserve(level.Bottles.size());
    for (const BottlesModel& bottle : level.Bottles) {
        Row row{};
        for (std::size_t j = 0; j < 4 && j < bottle.Colors.size(); ++j) {
            row[3 - j] = bottle.Colors[j];
        }
        grid.push_back(row);
    }
    return grid;
}

Grid GridFromRows(std::span<const std::vector<int>> rowsTopFirst) {
    LevelModel level;
    for (const auto& row : rowsTopFirst) {
        level.Bottles.push_back({row});
    }
    return GridFromLevel(level);
}

std::vector<std::vector<int>> RowsTopFirst(const Grid& grid) {
    std::vector<std::vector<int>> rows;
    for (const Row& row : grid) {
        rows.push_back({row[3], row[2], row[1], row[0]});
    }
    return rows;
}

int GetTopColor(int index, const Grid& grid) {
    const int top = GetTopIndex(index, grid);
    return top < 0 ? 0 : At(index, grid)[static_cast<std::size_t>(top)];
}

// Gives -1 for an empty bottle, so the result plus 1 is the first free slot in that case too.
int GetTopIndex(int index, const Grid& grid) {
    const Row& row = At(index, grid);
    for (int slot = 3; slot >= 0; --slot) {
        if (row[static_cast<std::size_t>(slot)] != 0) {
            return slot;
        }
    }
    return -1;
}

// Counting starts at slot 3 even when it is free: {1, 2, 0, 0} gives 2 for colour 0 but 0 for
// colour 2.
int CountTopColors(int index, const Grid& grid, int color) {
    const Row& row = At(index, grid);
    int count = 0;
    for (int slot = 3; slot >= 0 && row[static_cast<std::size_t>(slot)] == color; --slot) {
        ++count;
    }
    return count;
}

int CountColors(int index, const Grid& grid) {
    const Row& row = At(index, grid);
    int count = 0;
    while (count < 4 && row[static_cast<std::size_t>(count)] != 0) {
        ++count;
    }
    return count;
}

int CountDifferentColors(int index, const Grid& grid) {
    const Row& row = At(index, grid);
    if (row[0] == 0) {
        return 0;
    }
    int different = 1;
    for (std::size_t slot = 1; slot < 4 && row[slot] != 0; ++slot) {
        different += row[slot] != row[0] ? 1 : 0;
    }
    return different;
}

bool IsBottleFilled(int index, const Grid& grid) {
    const Row& row = At(index, grid);
    return row[1] == row[0] && row[2] == row[0] && row[3] == row[0];
}

bool IsEmptyBottle(int index, const Grid& grid) {
    return At(index, grid)[0] == 0;
}

// Pouring {1, 2, 2, 0} onto {3, 2, 0, 0} moves two balls and leaves {1, 0, 0, 0} and {3, 2, 2, 2}.
// The colour is read before the loop, since the source's top changes with each ball.
void SetMove(int from, int to, Grid& grid, bool oneBall) {
    Row& source = grid[static_cast<std::size_t>(from)];
    Row& target = grid[static_cast<std::size_t>(to)];
    const int color = GetTopColor(from, grid);
    while (true) {
        const int targetTop = GetTopIndex(to, grid);
        const int sourceTop = GetTopIndex(from, grid);
        if (targetTop >= 3 || sourceTop < 0) {
            return;  // a write past the slots: the move stops where it is
        }
        target[static_cast<std::size_t>(targetTop) + 1] = source[static_cast<std::size_t>(sourceTop)];
        source[static_cast<std::size_t>(sourceTop)] = 0;
        // `targetTop` was read before the write, so 2 means that the ball just placed took slot 3.
        if (oneBall || GetTopColor(from, grid) != color || targetTop >= 2) {
            return;
        }
    }
}

bool IsSamePosition(const Grid& left, const Grid& right) {
    if (left.size() != right.size()) {
        return false;
    }
    // Marks rows already paired, so that two equal bottles on the left need two equal ones on the
    // right.
    std::vector<bool> used(right.size(), false);
    for (const Row& row : left) {
        bool paired = false;
        for (std::size_t i = 0; i < right.size() && !paired; ++i) {
            if (!used[i] && right[i] == row) {
                used[i] = true;
                paired = true;
            }
        }
        if (!paired) {
            return false;
        }
    }
    return true;
}

// Empty bottles pass as filled, so a level is complete with spare bottles left over.
bool IsLevelCompleted(const Grid& grid) {
    for (int i = 0; i < static_cast<int>(grid.size()); ++i) {
        if (!IsBottleFilled(i, grid)) {
            return false;
        }
    }
    return true;
}

bool IsCandidateMove(int from, int to, const Grid& grid) {
    if (from == to) {
        return false;
    }
    const int color = GetTopColor(from, grid);
    if (color == 0) {
        return false;
    }
    const int targetColor = GetTopColor(to, grid);
    if (targetColor != 0 && targetColor != color) {
        return false;
    }
    if (GetTopIndex(to, grid) == 3 || IsBottleFilled(from, grid)) {
        return false;
    }
    // Pouring a whole one-colour bottle into an empty one only swaps the two, which
    // `IsSamePosition` counts as no change.
    return !(CountDifferentColors(from, grid) == 1 && IsEmptyBottle(to, grid));
}

}  // namespace tj::solver

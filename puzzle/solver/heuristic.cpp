/*
 * Scores the moves of a plain grid so that the lowest cost marks the most promising one.
 * `GetAvailableMoves` builds the colour table once, filters bottle pairs through `IsCandidateMove`
 * and has `GetMovePriority` price each remaining pair from that table. `BestScoredMove` then picks
 * from the resulting list. The weights come from the heuristic's current adjustment, so they have
 * to be set before scoring.
 */
#include "puzzle/solver/heuristic.h"

#include <algorithm>

#include "puzzle/solver/priority_queue.h"
#include "puzzle/solver/won_positions.h"

namespace tj::solver {

namespace {
constexpr int kWonPositionBottles = 14;
}

// With the default weights {15, 7, 2, 0}, a lone bottle {1, 2, 1, 2} gives colour 1 the value 15 +
// 2 = 17 and colour 2 the value 7. Codes index tables of 16 entries, so they must stay below 16.
ColorTable Heuristic::CalculateColorHeuristic(const Grid& grid) const {
    const auto& weights = _adjustment.positionPriority;
    constexpr int kLast = 3;  // positionPriority has four entries
    ColorTable table;
    for (int bottle = 0; bottle < static_cast<int>(grid.size()); ++bottle) {
        const Row& row = grid[static_cast<std::size_t>(bottle)];
        const int top = GetTopIndex(bottle, grid);
        for (int slot = 0; slot < 4 && row[static_cast<std::size_t>(slot)] != 0; ++slot) {
            const auto code = static_cast<std::size_t>(row[static_cast<std::size_t>(slot)]);
            // The first ball of a colour sets its value by slot, so the order of the bottles
            // matters. Later balls add a weight by their distance from the top, and only where
            // their run ends below slot 3.
            if (!table.present[code]) {
                table.present[code] = true;
                table.value[code] = weights[static_cast<std::size_t>(slot)];
            } else if (slot < 3 &&
                       row[static_cast<std::size_t>(slot) + 1] != row[static_cast<std::size_t>(slot)]) {
                table.value[code] += weights[static_cast<std::size_t>(kLast - (top - slot))];
            }
        }
    }
    return table;
}

int Heuristic::GetColorAmountOfMinimumColorsBottle(const Grid& grid) {
    int fewest = 4;
    for (int bottle = 0; bottle < static_cast<int>(grid.size()); ++bottle) {
        fewest = std::min(fewest, CountColors(bottle, grid));
    }
    return fewest;
}

// For a source {1, 2, 1, 2} with the values 17 and 7, moved into an empty bottle under the default
// weights, the cost is 17 + 7 + 17 + 7 = 48.
int Heuristic::GetMovePriority(int bottle1, int bottle2, const Grid& grid, const ColorTable& table) const {
    const HeuristicAdjustment& a = _adjustment;
    int sum = 0;
    for (const int code : grid[static_cast<std::size_t>(bottle1)]) {
        if (code > 0 && table.present[static_cast<std::size_t>(code)]) {
            sum += table.value[static_cast<std::size_t>(code)];
        } else {
            sum -= a.firstBottleEmptiness;
        }
    }
    // The move is tried on a copy, because the terms below compare the grid before and after it.
    Grid after = grid;
    SetMove(bottle1, bottle2, after, _oneBall);
    const int fewestAfter = GetColorAmountOfMinimumColorsBottle(after);
    const int fewestBefore = GetColorAmountOfMinimumColorsBottle(grid);
    sum += a.minimalColorValue * fewestAfter + a.minimalColorChange * (fewestAfter - fewestBefore);
    if (after.size() == kWonPositionBottles && _wonPositions != nullptr &&
        _wonPositions->HasPosition(after)) {
        sum -= a.solutionDetectedFromHashBonus;
    }
    const int sourceColor = GetTopColor(bottle1, grid);
    const int targetColor = GetTopColor(bottle2, grid);
    // The source's run is counted from slot 3, so a source that is not full counts 0 and never
    // pays this.
    if (CountTopColors(bottle1, grid, sourceColor) > CountTopColors(bottle2, grid, 0)) {
        sum += a.splitColor;
    }
    bool otherMet = false;
    const Row& target = grid[static_cast<std::size_t>(bottle2)];
    // With top colour 2 and default weights, {3, 2, 2, 0} adds -3 - 3 + 15 = 9. Once another
    // colour is met, even matching balls below it cost.
    for (int slot = 3; slot >= 0; --slot) {
        const int code = target[static_cast<std::size_t>(slot)];
        if (code <= 0 || !table.present[static_cast<std::size_t>(code)]) {
            continue;
        }
        otherMet = otherMet || code != targetColor;
        sum += otherMet ? a.hasOtherColor : -a.hasSameColor;
    }
    return sum;
}

std::vector<Move> GetAvailableMoves(const Grid& grid, const Heuristic& heuristic, bool withPriority) {
    PriorityQueue<Move> queue;
    const ColorTable table = heuristic.CalculateColorHeuristic(grid);
    const int count = static_cast<int>(grid.size());
    for (int from = 0; from < count; ++from) {
        for (int to = 0; to < count; ++to) {
            if (IsCandidateMove(from, to, grid)) {
                queue.Enqueue(
                    {from, to, withPriority ? heuristic.GetMovePriority(from, to, grid, table) : 0});
            }
        }
    }
    return queue.GetDataAsList();
}

std::optional<Move> BestScoredMove(const Grid& grid, const Heuristic& heuristic) {
    const auto moves = GetAvailableMoves(grid, heuristic, true);
    if (moves.empty()) {
        return std::nullopt;
    }
    // The list is not taken to be sorted, hence the full scan; among equal costs the first one
    // wins.
    const auto lowest = std::min_element(
        moves.begin(), moves.end(), [](const Move& a, const Move& b) { return a.Priority < b.Priority; });
    return *lowest;
}

}  // namespace tj::solver

#pragma once

#include <array>
#include <optional>
#include <vector>

#include "puzzle/solver/grid.h"
#include "puzzle/solver/heuristic_adjustment.h"
#include "puzzle/solver/move.h"

namespace tj::solver {

class WonPositions;

/// Per colour code, the weight the colour table gives it; `present` tells which codes are balls on the grid.
struct ColorTable {
    std::array<int, 16> value{};
    std::array<bool, 16> present{};
};

/// The move heuristic: the cost of a move from a grid, lower first. The colour table, built once per
/// position, weights each colour by how deep its balls lie; a move pays for the source's balls, earns for the
/// source's empty slots, pays when a full source's run does not fit, earns per target ball of its top run and
/// pays per target ball from the first other colour down. Optional terms watch the fewest balls in any bottle
/// and known won positions. The search keeps its own packed form of the same arithmetic; this one works on
/// plain grids.
class Heuristic {
public:
    explicit Heuristic(const WonPositions* wonPositions = nullptr, bool oneBall = false)
        : _wonPositions(wonPositions), _oneBall(oneBall) {}

    void SetValues(const HeuristicAdjustment& adjustment) { _adjustment = adjustment; }
    void SetDefaultValues() { _adjustment = DEFAULT_ADJUSTMENT; }
    [[nodiscard]] const HeuristicAdjustment& Adjustment() const { return _adjustment; }

    [[nodiscard]] ColorTable CalculateColorHeuristic(const Grid& grid) const;
    [[nodiscard]] int GetMovePriority(int bottle1, int bottle2, const Grid& grid,
                                      const ColorTable& table) const;
    /// The fewest balls in any bottle (the grid must have one).
    [[nodiscard]] static int GetColorAmountOfMinimumColorsBottle(const Grid& grid);

private:
    const WonPositions* _wonPositions;
    bool _oneBall;
    HeuristicAdjustment _adjustment = DEFAULT_ADJUSTMENT;
};

/// The valid moves of a grid with their costs (all 0 without `withPriority`), in the queue's storage order:
/// the list that stuck detection tests for emptiness and that the hint falls back on when time runs out.
[[nodiscard]] std::vector<Move> GetAvailableMoves(const Grid& grid, const Heuristic& heuristic,
                                                  bool withPriority);

/// The first move of that list whose cost is the lowest: the fallback hint.
[[nodiscard]] std::optional<Move> BestScoredMove(const Grid& grid, const Heuristic& heuristic);

}  // namespace tj::solver

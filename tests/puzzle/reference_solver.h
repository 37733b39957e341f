#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "puzzle/solver/grid.h"
#include "puzzle/solver/heuristic.h"
#include "puzzle/solver/move.h"

namespace tj::solver::testing {

/// The search written out plainly: a list of visited grids compared up to bottle order one by one, a fresh
/// queue and grid copy per position, recursion. The packed search must find exactly its lines.
class ReferenceSolver {
public:
    ReferenceSolver(bool oneBall, bool skipReversedInOneBall = false, std::size_t maxPositions = 20000);

    /// The line in playing order, or nothing when there is none (or the position budget ran out: see GaveUp).
    std::optional<std::vector<Move>> Solve(const Grid& grid);
    [[nodiscard]] bool GaveUp() const { return _gaveUp; }
    [[nodiscard]] std::size_t Positions() const { return _visited.size(); }

private:
    bool IsSolvable(const Grid& grid, const std::vector<Move>& previousMoves);
    std::vector<Move> AvailableMoves(const Grid& grid);
    bool Visited(const Grid& grid) const;

    bool _oneBall;
    bool _skipReversed;
    std::size_t _maxPositions;
    bool _gaveUp = false;
    Heuristic _heuristic;
    std::vector<Grid> _visited;
    std::vector<Move> _solution;  // stored as the search builds it: the next move last
};

/// A random deal of `colors` colours into full bottles followed by `empties` empty ones.
[[nodiscard]] Grid RandomBoard(int colors, int empties, int seed);

}  // namespace tj::solver::testing

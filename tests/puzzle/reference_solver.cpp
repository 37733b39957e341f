/*
 * Searches depth first for a winning line, taking the moves of a position from a heap in order of
 * their heuristic priority and remembering the grids entered. It also deals the seeded boards on
 * which the packed search is compared with it. Order is part of the result: a change in how moves
 * are enumerated, queued or skipped can change the line found.
 */
#include "tests/puzzle/reference_solver.h"

#include "puzzle/levels/subtractive_random.h"
#include "puzzle/solver/priority_queue.h"

namespace tj::solver::testing {

ReferenceSolver::ReferenceSolver(bool oneBall, bool skipReversedInOneBall, std::size_t maxPositions)
    : _oneBall(oneBall),
      _skipReversed(!oneBall || skipReversedInOneBall),
      _maxPositions(maxPositions),
      _heuristic(nullptr, oneBall) {}

// Results of an earlier call are cleared, so one instance can be used again. The line is collected
// while the recursion unwinds, last move first, and is therefore returned reversed. Completion is
// tested only after a move, not for the given grid.
std::optional<std::vector<Move>> ReferenceSolver::Solve(const Grid& grid) {
    _visited.clear();
    _solution.clear();
    _gaveUp = false;
    if (!IsSolvable(grid, {})) {
        return std::nullopt;
    }
    return std::vector<Move>(_solution.rbegin(), _solution.rend());
}

bool ReferenceSolver::Visited(const Grid& grid) const {
    for (const Grid& seen : _visited) {
        if (IsSamePosition(grid, seen)) {
            return true;
        }
    }
    return false;
}

std::vector<Move> ReferenceSolver::AvailableMoves(const Grid& grid) {
    PriorityQueue<Move> queue;
    const ColorTable table = _heuristic.CalculateColorHeuristic(grid);
    const int count = static_cast<int>(grid.size());
    for (int from = 0; from < count; ++from) {
        for (int to = 0; to < count; ++to) {
            if (!IsCandidateMove(from, to, grid)) {
                continue;
            }
            Grid after = grid;
            SetMove(from, to, after, _oneBall);
            // Visited positions are filtered here only, not again at Dequeue, so a position
            // reached by an earlier sibling's search can still be entered a second time.
            if (!Visited(after)) {
                queue.Enqueue({from, to, _heuristic.GetMovePriority(from, to, grid, table)});
            }
        }
    }
    return queue.GetDataAsList();
}

bool ReferenceSolver::IsSolvable(const Grid& grid, const std::vector<Move>& previousMoves) {
    // Once the budget is spent, _gaveUp ends the loops of all callers too; false then means
    // undecided, not unsolvable.
    if (_visited.size() >= _maxPositions) {
        _gaveUp = true;
        return false;
    }
    _visited.push_back(grid);
    // The list is the inner array of a heap, so it can be adopted without sorting; its layout also
    // decides ties.
    PriorityQueue<Move> moves(AvailableMoves(grid));
    while (moves.Count() > 0 && !_gaveUp) {
        const Move move = moves.Dequeue();
        bool reversed = false;
        // previousMoves holds the moves still waiting in the parent's queue, not the moves played.
        // If 2 to 3 is waiting there, 3 to 2 is skipped here.
        for (const Move& previous : previousMoves) {
            reversed = reversed || (previous.Bottle1 == move.Bottle2 && previous.Bottle2 == move.Bottle1);
        }
        if (reversed && _skipReversed) {
            continue;
        }
        Grid after = grid;
        SetMove(move.Bottle1, move.Bottle2, after, _oneBall);
        if (IsLevelCompleted(after)) {
            _solution.push_back({move.Bottle1, move.Bottle2, 0});
            return true;
        }
        if (IsSolvable(after, moves.GetDataAsList())) {
            _solution.push_back({move.Bottle1, move.Bottle2, 0});
            return true;
        }
    }
    return false;
}

Grid RandomBoard(int colors, int empties, int seed) {
    std::vector<int> balls;
    for (int color = 1; color <= colors; ++color) {
        balls.insert(balls.end(), 4, color);
    }
    SubtractiveRandom random(seed);
    // Shuffles from the end: the index drawn must lie in 0 to i, so a ball may stay where it is.
    // The same seed gives the same board.
    for (int i = static_cast<int>(balls.size()) - 1; i > 0; --i) {
        std::swap(balls[static_cast<std::size_t>(i)], balls[static_cast<std::size_t>(random.Next(0, i + 1))]);
    }
    Grid grid;
    for (int bottle = 0; bottle < colors; ++bottle) {
        const auto first = static_cast<std::size_t>(bottle) * 4;
        grid.push_back({balls[first], balls[first + 1], balls[first + 2], balls[first + 3]});
    }
    grid.insert(grid.end(), static_cast<std::size_t>(empties), Row{});
    return grid;
}

}  // namespace tj::solver::testing

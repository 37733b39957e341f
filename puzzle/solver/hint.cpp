/*
 * Turns a solve result into a hint, scoring the board's own moves only when the solver ran out of
 * time.
 */
#include "puzzle/solver/hint.h"

#include "puzzle/solver/heuristic.h"

namespace tj::solver {

Hint HintFromResult(const Grid& grid, const SolveResult& result, const SolveOptions& options) {
    Hint hint;
    if (result.TimeLimitReached) {
        Heuristic heuristic(options.wonPositions, options.oneBall);
        heuristic.SetValues(options.weights);
        hint.NextMove = BestScoredMove(grid, heuristic);
        hint.FromFallback = true;
        hint.IsUndoHint = !hint.NextMove;
        return hint;
    }
    // A solved result can still lack a next move, so the undo flag follows the move and not
    // `Solved`.
    hint.NextMove = result.Solved ? result.NextMove() : std::nullopt;
    hint.IsUndoHint = !hint.NextMove;
    return hint;
}

Hint HintFromBoard(Solver& solver, const Grid& grid, const SolveOptions& options) {
    return HintFromResult(grid, solver.Solve(grid, options), options);
}

}  // namespace tj::solver

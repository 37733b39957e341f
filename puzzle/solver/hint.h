#pragma once

#include <optional>

#include "puzzle/solver/solver.h"

namespace tj::solver {

/// What the hint button shows for a board: the next move of a winning line; when time ran out first, the
/// best-scored move of the board; when the board has no winning line, the undo button.
struct Hint {
    std::optional<Move> NextMove;
    bool FromFallback = false;
    bool IsUndoHint = false;
};

/// Reads a finished solve the way the hint does.
[[nodiscard]] Hint HintFromResult(const Grid& grid, const SolveResult& result, const SolveOptions& options);

/// Solves `grid` on the calling thread and answers the hint.
[[nodiscard]] Hint HintFromBoard(Solver& solver, const Grid& grid, const SolveOptions& options = {});

}  // namespace tj::solver

#pragma once

#include <atomic>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <stop_token>
#include <vector>

#include "puzzle/solver/grid.h"
#include "puzzle/solver/heuristic_adjustment.h"
#include "puzzle/solver/move.h"

namespace tj::solver {

class WonPositions;

/// What one solve is asked to do.
struct SolveOptions {
    /// Every move carries one ball. Read at every solve: the mode is per level.
    bool oneBall = false;
    HeuristicAdjustment weights = DEFAULT_ADJUSTMENT;
    const WonPositions* wonPositions = nullptr;
    /// Only moves out of this bottle at the first step (the idle suggestion for a selected bottle).
    std::optional<int> onlyFromBottle;
    /// Asked once per position; true ends the search with the line played so far (the hint's time limit).
    std::function<bool()> timeLimitReached;
    /// Cooperative cancellation, tested at every position and before every candidate.
    std::stop_token stop;
    /// Developer runs only: give up after this many positions (0: no limit).
    std::size_t maxPositions = 0;
    /// Shorten the line (normal mode only; see trim.h).
    bool trim = true;
};

struct SolveResult {
    /// A line that wins was found.
    bool Solved = false;
    /// The time limit ended the search: `Moves` is the line played so far, not a win.
    bool TimeLimitReached = false;
    bool Cancelled = false;
    /// The developer's position budget ran out.
    bool GaveUp = false;
    /// The line in playing order, trimmed where the trim replays cleanly; `Moves.front()` is the next move.
    std::vector<Move> Moves;
    /// The line as the search found it.
    std::vector<Move> Untrimmed;
    /// Positions entered.
    std::size_t Positions = 0;

    [[nodiscard]] bool HasLine() const { return Solved || TimeLimitReached; }
    [[nodiscard]] std::optional<Move> NextMove() const {
        return Moves.empty() ? std::nullopt : std::optional<Move>(Moves.front());
    }
};

/// Finds a winning line by depth-first search. Each position's valid moves are tried in ascending order of
/// the heuristic cost (ties as the heap gives them); a move into a position already visited, up to bottle
/// order, is never offered; and below the first step a move is skipped while its reverse is still among the
/// parent's untried moves (not in the one-ball mode, where that would call winnable boards lost). Positions
/// are never forgotten. One `Solver` keeps its buffers between solves and serves one thread at a time; each
/// call returns its own result.
class Solver {
public:
    Solver();
    ~Solver();
    Solver(const Solver&) = delete;
    Solver& operator=(const Solver&) = delete;
    Solver(Solver&&) noexcept;
    Solver& operator=(Solver&&) noexcept;

    [[nodiscard]] SolveResult Solve(const Grid& grid, const SolveOptions& options = {});

    /// A quick test of any grid with its own budget: true when a win is found, and also when time ran out
    /// first (then `timeReached` is set). Used by the inversion tutorial with a budget of 0.05 s.
    [[nodiscard]] bool IsSolvableGrid(const Grid& grid, const SolveOptions& options, bool& timeReached);

private:
    struct Search;
    std::unique_ptr<Search> _search;
};

/// A time limit on the steady clock, starting now; `armed` (the hint press) may switch it on later.
[[nodiscard]] std::function<bool()> SteadyTimeLimit(double seconds, const std::atomic<bool>* armed = nullptr);

}  // namespace tj::solver

#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/scene/component.h"
#include "framework/events/event_assets.h"
#include "puzzle/solver/grid.h"
#include "puzzle/solver/move.h"
#include "puzzle/solver/solver.h"

namespace tj {

class BoolVariable;
class FloatVariable;
class ILevelBoard;
class LevelManager;
class SimpleEvent;

namespace solver {
class SolverWorker;
}

/// A solution in playing order: the first move is the next to play.
class LevelSolvedEvent final : public GenericEvent<const std::vector<solver::Move>&> {};
/// The source and target board indices of a move the player started by tapping.
class IntIntEvent final : public Event_T2<int, int> {};

/// Keeps a solution of the board ready for the hint. Whenever the hint asks about a board that differs from
/// the one last solved, a search starts on a worker thread with its own copy of the board; a newer request
/// cancels the running search first, so one runs at a time. Once the hint is pressed the search is cut off
/// after `maxSolvingDuration` seconds and the line found so far is offered, flagged. While the player follows
/// the solution move by move it advances with the board and no new search starts. The idle suggestion and the
/// inversion tutorial solve on the main thread with a solver of their own, so they never touch this one's.
///
/// Data: `maxSolvingDuration`, `moveBallsOneByOne`, `levelManager`, `board`, `onLevelSolved`, `onMakingMove`,
/// `onStartedSolving`, `onEndedSolving`.
class LevelSolver final : public Component {
public:
    LevelSolver();
    ~LevelSolver() override;

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    /// Starts a background solve of the board unless it is the board last solved.
    void SolveCurrentAsync(bool inTime = true, int selectedBottleIndex = -1);
    /// The board is exactly the one last solved (and advanced along its solution).
    [[nodiscard]] bool IsPerfectCopyPosition();
    [[nodiscard]] std::optional<solver::Move> GetNextMove() const;
    /// Forgets the board last solved, so the next request solves again.
    void ResetGrid() { _currentGrid.reset(); }
    [[nodiscard]] bool IsSolving() const { return _isSolving; }
    [[nodiscard]] bool IsTimeLimitReached() const { return _isTimeLimitReached; }
    [[nodiscard]] bool HintPressed() const;
    void SetHintPressed(bool pressed);
    [[nodiscard]] const std::vector<solver::Move>& Solution() const { return _solution; }
    /// The valid moves of the board (with their costs when asked), in the queue's storage order.
    [[nodiscard]] std::vector<solver::Move> GetCurrentGridAvailableMoves(bool withPriority);
    /// The player's move from `from` to `to` is about to land; the solution advances when it is its next
    /// move.
    void UpdateSolution(int from, int to);
    void StopTask();

    /// Synchronous answers for the idle suggestion and the inversion tutorial, on a solver of their own: the
    /// next move of a solution (only moves out of `selectedBottleIndex` first, when it is not -1), and
    /// whether a grid is solvable within `seconds` (true too when time ran out, with `timeReached` set).
    [[nodiscard]] std::optional<solver::Move> SolveExtendedHint(int selectedBottleIndex);
    [[nodiscard]] bool IsSolvableGrid(const solver::Grid& grid, double seconds, bool& timeReached);

    /// The board as the solver sees it: real colours, balls in flight already where they are going.
    [[nodiscard]] solver::Grid BoardGrid() const;

private:
    void OnSolved(std::uint64_t request);
    [[nodiscard]] solver::SolveOptions Options() const;

    Ref<FloatVariable> _maxSolvingDuration;
    Ref<BoolVariable> _moveBallsOneByOne;
    Ref<LevelManager> _levelManager;
    Ref<ILevelBoard> _board;
    Ref<LevelSolvedEvent> _onLevelSolved;
    Ref<IntIntEvent> _onMakingMove;
    Ref<SimpleEvent> _onStartedSolving;
    Ref<SimpleEvent> _onEndedSolving;

    std::unique_ptr<solver::SolverWorker> _worker;
    std::unique_ptr<solver::Solver> _mainThreadSolver;
    std::uint64_t _request = 0;
    std::vector<solver::Move> _solution;
    std::optional<solver::Grid> _currentGrid;
    solver::Grid _newGrid;
    bool _isSolving = false;
    bool _isTimeLimitReached = false;
};

}  // namespace tj

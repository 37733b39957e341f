/*
 * Links the live board to the search: BoardGrid turns the bottles into a grid, SolveCurrentAsync
 * hands it to a worker, and OnSolved stores the answer on the main thread. _currentGrid and
 * _solution belong together, the first being the position the second starts from, so
 * UpdateSolution advances both in one step. _request ties an answer to the latest search, and an
 * answer with another number is dropped.
 */
#include "puzzle/hints/level_solver.h"

#include "engine/scene/fields.h"
#include "engine/scene/world.h"
#include "framework/variables/variable_kinds.h"
#include "puzzle/bottle/bottle.h"
#include "puzzle/bottle/bottle_controller.h"
#include "puzzle/level/level_board.h"
#include "puzzle/level/level_manager.h"
#include "puzzle/model/bottle_settings.h"
#include "puzzle/solver/heuristic.h"
#include "puzzle/solver/solver_worker.h"

namespace tj {

namespace {
constexpr double kDefaultMaxSolvingSeconds = 3.0;
}

LevelSolver::LevelSolver()
    : _worker(std::make_unique<solver::SolverWorker>()),
      _mainThreadSolver(std::make_unique<solver::Solver>()) {}

// Defined here because the header only forward-declares SolverWorker, and unique_ptr needs the
// complete type to delete it.
LevelSolver::~LevelSolver() = default;

void LevelSolver::Describe(Fields& fields) {
    fields("maxSolvingDuration", _maxSolvingDuration);
    fields("moveBallsOneByOne", _moveBallsOneByOne);
    fields("levelManager", _levelManager);
    fields("board", _board);
    fields("onLevelSolved", _onLevelSolved);
    fields("onMakingMove", _onMakingMove);
    fields("onStartedSolving", _onStartedSolving);
    fields("onEndedSolving", _onEndedSolving);
}

void LevelSolver::OnEnable() {
    // Results are handed to the main thread through the world's queue, bound to this component.
    World* world = &GetWorld();
    _worker->SetOnFinished([this, world](std::uint64_t request) {
        world->Queue().Post(*this, [this, request] { OnSolved(request); });
    });
    if (_levelManager) {
        _levelManager->OnLevelEnded.Connect(*this, [this] { StopTask(); });
    }
    if (_onMakingMove) {
        _onMakingMove->Subscribe(*this, [this](int from, int to) { UpdateSolution(from, to); });
    }
}

void LevelSolver::OnDisable() {
    StopTask();
    if (_levelManager) {
        _levelManager->OnLevelEnded.DisconnectOwner(*this);
    }
    if (_onMakingMove) {
        _onMakingMove->Unsubscribe(*this);
    }
}

solver::SolveOptions LevelSolver::Options() const {
    solver::SolveOptions options;
    options.oneBall = _moveBallsOneByOne && _moveBallsOneByOne->Value();
    return options;
}

solver::Grid LevelSolver::BoardGrid() const {
    solver::Grid grid;
    if (!_board) {
        return grid;
    }
    const auto bottles = _board->BottleControllers();
    const int active = std::min(_board->ActiveBottles(), static_cast<int>(bottles.size()));
    for (int i = 0; i < active; ++i) {
        solver::Row row{};
        if (const auto& bottle = bottles[static_cast<std::size_t>(i)]) {
            const SlotCodes real = bottle->GetBottle().RealCodes();
            const BottleState& state = bottle->State();
            // Balls counted as transferred are left out: with 4 in the bottle and 1 transferred,
            // slots 0 to 2 are copied and slot 3 keeps its 0. A null bottle still adds a zero row,
            // so row numbers stay equal to board indices.
            const int resting = state.NumberOfColorsInBottle - state.NumberOfTotalTransferredColors;
            for (int slot = 0; slot < resting && slot < BottleSettings::MAX_COLORS_IN_BOTTLE; ++slot) {
                row[static_cast<std::size_t>(slot)] = real[static_cast<std::size_t>(slot)];
            }
        }
        grid.push_back(row);
    }
    return grid;
}

// More than a query: it refreshes _newGrid from the live board, and SolveCurrentAsync then takes
// that as the grid to solve. With no stored grid, as after ResetGrid, the answer is false.
bool LevelSolver::IsPerfectCopyPosition() {
    _newGrid = BoardGrid();
    return _currentGrid && *_currentGrid == _newGrid;
}

// An unchanged board returns early even while its search is still running, so repeated requests do
// not restart it. Flags, grid and solution are set before the event is raised, so listeners
// already see the new search.
void LevelSolver::SolveCurrentAsync(bool inTime, int selectedBottleIndex) {
    if (IsPerfectCopyPosition()) {
        return;
    }
    _isTimeLimitReached = false;
    _isSolving = true;
    _currentGrid = _newGrid;
    _solution.clear();
    if (_onStartedSolving) {
        _onStartedSolving->Invoke();
    }
    solver::SolveOptions options = Options();
    if (selectedBottleIndex >= 0) {
        options.onlyFromBottle = selectedBottleIndex;
    }
    const double limit = _maxSolvingDuration ? _maxSolvingDuration->Value() : kDefaultMaxSolvingSeconds;
    // 1e9 seconds is over 31 years, in effect no limit.
    _request = _worker->Start(*_currentGrid, std::move(options), inTime ? limit : 1e9);
}

// An outdated answer is dropped before the worker's result is taken. When no line was found
// _solution stays empty, which GetNextMove reports as no move.
void LevelSolver::OnSolved(std::uint64_t request) {
    if (request != _request) {
        return;
    }
    auto result = _worker->TakeResult();
    _isSolving = false;
    if (!result) {
        return;
    }
    _isTimeLimitReached = result->TimeLimitReached;
    if (result->HasLine()) {
        _solution = std::move(result->Moves);
        if (_onLevelSolved) {
            _onLevelSolved->Invoke(_solution);
        }
    }
    if (_onEndedSolving) {
        _onEndedSolving->Invoke();
    }
}

bool LevelSolver::HintPressed() const {
    return _worker->HintPressed();
}

void LevelSolver::SetHintPressed(bool pressed) {
    _worker->SetHintPressed(pressed);
}

std::optional<solver::Move> LevelSolver::GetNextMove() const {
    if (_solution.empty()) {
        return std::nullopt;
    }
    return _solution.front();
}

// Reads the live board rather than _currentGrid, so it still works right after ResetGrid.
std::vector<solver::Move> LevelSolver::GetCurrentGridAvailableMoves(bool withPriority) {
    const solver::Heuristic heuristic(nullptr, Options().oneBall);
    return solver::GetAvailableMoves(BoardGrid(), heuristic, withPriority);
}

// Has to run before the move lands, while the board still equals _currentGrid. With a solution of
// 2 to 5, then 5 to 1, a move from 2 to 5 is applied to the grid and leaves 5 to 1 as the next. A
// move off the solution leaves the grid behind, so the next request finds a difference and
// searches.
void LevelSolver::UpdateSolution(int from, int to) {
    if (_isSolving || !_currentGrid || _solution.empty() || _solution.front().Bottle1 != from ||
        _solution.front().Bottle2 != to) {
        return;
    }
    if (BoardGrid() == *_currentGrid) {
        solver::SetMove(from, to, *_currentGrid, Options().oneBall);
        _solution.erase(_solution.begin());
    }
}

void LevelSolver::StopTask() {
    _worker->Cancel();
    _isSolving = false;
    ++_request;  // a result already queued belongs to the stopped search
}

// Blocks the caller until the search ends, and leaves _solution and _currentGrid alone. Index 0 is
// a real bottle; a negative one sets no restriction.
std::optional<solver::Move> LevelSolver::SolveExtendedHint(int selectedBottleIndex) {
    solver::SolveOptions options = Options();
    if (selectedBottleIndex >= 0) {
        options.onlyFromBottle = selectedBottleIndex;
    }
    return _mainThreadSolver->Solve(BoardGrid(), options).NextMove();
}

bool LevelSolver::IsSolvableGrid(const solver::Grid& grid, double seconds, bool& timeReached) {
    solver::SolveOptions options = Options();
    options.timeLimitReached = solver::SteadyTimeLimit(seconds);
    return _mainThreadSolver->IsSolvableGrid(grid, options, timeReached);
}

}  // namespace tj

/*
 * Runs each request on a fresh thread and hands its result back under a mutex. Start ends the
 * previous search first, so Run has _solver to itself, and request numbers let TakeResult turn
 * down a result older than the latest request. The callback runs last, outside the lock, so it may
 * call TakeResult.
 */
#include "puzzle/solver/solver_worker.h"

namespace tj::solver {

SolverWorker::~SolverWorker() {
    // Joins before the members that Run uses are destroyed.
    Cancel();
}

void SolverWorker::Cancel() {
    if (_thread.joinable()) {
        _thread.request_stop();
        _thread.join();
    }
}

void SolverWorker::Wait() {
    if (_thread.joinable()) {
        _thread.join();
    }
}

std::uint64_t SolverWorker::Start(Grid grid, SolveOptions options, double maxSolvingSeconds) {
    Cancel();
    const std::uint64_t request = ++_lastRequest;
    {
        std::lock_guard lock(_mutex);
        _result.reset();
    }
    // Set before the thread exists; set afterwards, it could overwrite the false of a quick
    // search.
    _isSolving.store(true, std::memory_order_release);
    _thread = std::jthread([this, request, grid = std::move(grid), options = std::move(options),
                            maxSolvingSeconds](std::stop_token stop) mutable {
        Run(stop, request, std::move(grid), std::move(options), maxSolvingSeconds);
    });
    return request;
}

void SolverWorker::Run(std::stop_token stop, std::uint64_t request, Grid grid, SolveOptions options,
                       double maxSolvingSeconds) {
    options.stop = stop;
    if (!options.timeLimitReached) {
        options.timeLimitReached = SteadyTimeLimit(maxSolvingSeconds, &_hintPressed);
    }
    SolveResult result = _solver.Solve(grid, options);
    const bool cancelled = stop.stop_requested() || result.Cancelled;
    if (!cancelled) {
        std::lock_guard lock(_mutex);
        _result = std::move(result);
        _resultRequest = request;
    }
    _hintPressed.store(false, std::memory_order_release);
    _isSolving.store(false, std::memory_order_release);
    if (!cancelled && _onFinished) {
        _onFinished(request);
    }
}

std::optional<SolveResult> SolverWorker::TakeResult() {
    std::lock_guard lock(_mutex);
    if (_resultRequest != _lastRequest) {
        return std::nullopt;
    }
    auto result = std::move(_result);
    // A moved-from optional still holds a value, so without this the next call would hand out an
    // emptied result.
    _result.reset();
    return result;
}

}  // namespace tj::solver

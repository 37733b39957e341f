#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

#include "puzzle/solver/solver.h"

namespace tj::solver {

/// Solves one board at a time on a thread of its own, for the hint. Each request takes its own copy of the
/// board, so the main thread may change the live board at once; a new request cancels the running search and
/// waits for it to end before starting, so two searches never overlap; the result belongs to the worker and
/// is handed out once. Until the hint is pressed the search has no time limit; once it is, the limit given at
/// the start applies. Destroying the worker cancels and joins.
class SolverWorker {
public:
    SolverWorker() = default;
    ~SolverWorker();
    SolverWorker(const SolverWorker&) = delete;
    SolverWorker& operator=(const SolverWorker&) = delete;

    /// Called on the worker's thread after a search that was not cancelled, once its result can be taken (the
    /// owner posts to the main thread from here).
    void SetOnFinished(std::function<void(std::uint64_t request)> onFinished) {
        _onFinished = std::move(onFinished);
    }

    /// Starts solving `grid`; answers the request's number. `maxSolvingSeconds` is the limit once the hint is
    /// pressed; a `timeLimitReached` in `options` replaces the steady clock (tests step their own).
    std::uint64_t Start(Grid grid, SolveOptions options, double maxSolvingSeconds);

    /// Requests the running search to stop and waits until it has.
    void Cancel();
    /// Waits until the running search has ended.
    void Wait();

    /// Whether the running search has been asked to stop (a time-limit callback may watch it).
    [[nodiscard]] bool StopRequested() const { return _thread.get_stop_token().stop_requested(); }

    /// Whether a search runs. It turns false only after the result is complete.
    [[nodiscard]] bool IsSolving() const { return _isSolving.load(std::memory_order_acquire); }
    /// Arms the time limit of the running search; cleared when a search ends.
    void SetHintPressed(bool pressed) { _hintPressed.store(pressed, std::memory_order_release); }
    [[nodiscard]] bool HintPressed() const { return _hintPressed.load(std::memory_order_acquire); }

    /// The result of the latest request, once it has ended uncancelled; it is handed out once.
    [[nodiscard]] std::optional<SolveResult> TakeResult();

private:
    void Run(std::stop_token stop, std::uint64_t request, Grid grid, SolveOptions options,
             double maxSolvingSeconds);

    Solver _solver;  // used only by the running thread
    std::jthread _thread;
    std::atomic<bool> _isSolving = false;
    std::atomic<bool> _hintPressed = false;
    std::uint64_t _lastRequest = 0;
    std::mutex _mutex;
    std::optional<SolveResult> _result;
    std::uint64_t _resultRequest = 0;
    std::function<void(std::uint64_t)> _onFinished;
};

}  // namespace tj::solver

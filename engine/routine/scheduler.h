#pragma once

#include <atomic>
#include <coroutine>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <stop_token>
#include <thread>
#include <vector>

#include "engine/routine/task.h"

namespace tj {

/// A stoppable handle to a delayed or periodic call. Stale handles are harmless.
class TimerHandle {
public:
    TimerHandle() = default;
    void Stop() {
        if (auto state = _state.lock()) {
            *state = true;
        }
    }
    [[nodiscard]] bool IsRunning() const {
        auto state = _state.lock();
        return state && !*state;
    }

private:
    friend class Scheduler;
    explicit TimerHandle(std::weak_ptr<bool> state) : _state(std::move(state)) {}
    std::weak_ptr<bool> _state;
};

/// Resumes routines when their waits end, and runs delayed and periodic calls, all on the main thread, once
/// per world update. Game time follows the world's time scale; real time does not. Workers run on their
/// own threads, are asked to stop when their waiter goes, and are joined when the scheduler ends.
class Scheduler {
public:
    Scheduler();
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    /// One update: advances both clocks, then resumes every routine whose wait has ended (in the order
    /// they began waiting), then runs the calls that are due (in the order they were scheduled).
    void Step(double gameDelta, double realDelta);

    [[nodiscard]] double Time() const { return _time; }
    [[nodiscard]] double RealTime() const { return _realTime; }
    [[nodiscard]] std::uint64_t Frame() const { return _frame; }

    /// Runs `call` after `seconds` of game time (0 means the next update), unless `owner` is gone by then.
    TimerHandle After(const Trackable& owner, double seconds, std::function<void()> call,
                      bool realTime = false);
    /// Runs `call` every `interval` seconds until stopped or the owner is gone: a slow periodic update.
    TimerHandle Every(const Trackable& owner, double interval, std::function<void()> call,
                      bool realTime = false);

    /// Whether any routine waits or any call is pending (for the playtest `settle`).
    [[nodiscard]] std::size_t WaitingCount() const { return _parked.size(); }
    /// Ends every routine and call of `owner` at once (a component being destroyed).
    void StopOwner(const Trackable& owner);

    /// The scheduler of the world being created or updated on this thread; awaiters find it here.
    static Scheduler& Current();
    class Scope {
    public:
        explicit Scope(Scheduler& scheduler);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        Scheduler* _previous;
    };

    // Used by the awaiters below.
    void Park(detail::PromiseBase& promise, std::function<bool()> ready);
    void Unpark(detail::PromiseBase& promise);
    void AddWorker(std::jthread worker, std::function<bool()> finished);

private:
    struct Parked {
        int id;
        detail::PromiseBase* promise;
        std::function<bool()> ready;
    };
    struct Timer {
        OwnerWatch owner;
        std::shared_ptr<bool> stopped;
        double due;
        double interval;  // 0: once
        bool realTime;
        std::function<void()> call;
    };
    void ReapWorkers();

    double _time = 0;
    double _realTime = 0;
    std::uint64_t _frame = 0;
    int _lastParkId = 0;
    std::vector<Parked> _parked;
    std::vector<Timer> _timers;
    struct Worker {
        std::jthread thread;
        std::function<bool()> finished;
    };
    std::vector<Worker> _workers;
};

namespace detail {

/// Suspends until `ready()` holds, checked once per update from the next one on.
struct ConditionAwaiter {
    std::function<bool()> ready;
    bool await_ready() const { return false; }
    template <typename P>
    void await_suspend(std::coroutine_handle<P> handle) {
        handle.promise().scheduler->Park(handle.promise(), std::move(ready));
    }
    void await_resume() const {}
};

}  // namespace detail

/// Waits one update.
detail::ConditionAwaiter NextFrame();
/// Waits `seconds` of game time (scaled) or of real time.
detail::ConditionAwaiter Seconds(double seconds);
detail::ConditionAwaiter RealSeconds(double seconds);
/// Waits until `condition` holds; it is checked once per update, from the next update on.
detail::ConditionAwaiter Until(std::function<bool()> condition);
detail::ConditionAwaiter While(std::function<bool()> condition);

/// A one-shot event a routine can wait for. The first `Complete` wakes the waiters at the next update; a
/// second one is ignored. Copies share one state.
class Completion {
public:
    Completion() : _done(std::make_shared<bool>(false)) {}
    void Complete() { *_done = true; }
    [[nodiscard]] bool IsComplete() const { return *_done; }
    [[nodiscard]] detail::ConditionAwaiter Wait() const {
        auto done = _done;
        return detail::ConditionAwaiter{[done] { return *done; }};
    }

private:
    std::shared_ptr<bool> _done;
};

/// Work on another thread, awaited from a routine: `std::optional<T> result = co_await RunWorker(...)`.
/// The work gets a stop token; it is asked to stop when the wait times out (real seconds, 0 for none) or
/// the awaiting routine ends, and the answer is then empty. The scheduler joins the thread.
template <typename T>
class WorkerAwaiter {
public:
    WorkerAwaiter(std::function<T(std::stop_token)> work, double timeoutSeconds)
        : _shared(std::make_shared<Shared>()), _timeout(timeoutSeconds) {
        auto& scheduler = Scheduler::Current();
        _deadline = timeoutSeconds > 0 ? scheduler.RealTime() + timeoutSeconds : 0;
        auto shared = _shared;
        std::jthread worker([shared, work = std::move(work)](std::stop_token stop) {
            auto result = work(stop);
            std::lock_guard lock(shared->mutex);
            shared->result.emplace(std::move(result));
            shared->finished = true;
        });
        _stop = worker.get_stop_source();
        scheduler.AddWorker(std::move(worker), [shared] { return shared->finished.load(); });
    }
    WorkerAwaiter(WorkerAwaiter&&) noexcept = default;
    ~WorkerAwaiter() {
        if (_shared && !_taken) {
            _stop.request_stop();
        }
    }

    bool await_ready() const { return false; }
    template <typename P>
    void await_suspend(std::coroutine_handle<P> handle) {
        auto shared = _shared;
        auto deadline = _deadline;
        auto* scheduler = handle.promise().scheduler;
        handle.promise().scheduler->Park(handle.promise(), [shared, deadline, scheduler] {
            return shared->finished.load() || (deadline > 0 && scheduler->RealTime() >= deadline);
        });
    }
    std::optional<T> await_resume() {
        _taken = true;
        if (!_shared->finished.load()) {
            _stop.request_stop();
            return std::nullopt;
        }
        std::lock_guard lock(_shared->mutex);
        return std::move(_shared->result);
    }

private:
    struct Shared {
        std::mutex mutex;
        std::optional<T> result;
        std::atomic<bool> finished = false;
    };
    std::shared_ptr<Shared> _shared;
    std::stop_source _stop;
    double _timeout;
    double _deadline = 0;
    bool _taken = false;
};

template <typename F>
auto RunWorker(F work, double timeoutSeconds = 0) {
    using T = std::invoke_result_t<F, std::stop_token>;
    return WorkerAwaiter<T>(std::function<T(std::stop_token)>(std::move(work)), timeoutSeconds);
}

}  // namespace tj

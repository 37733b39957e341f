/*
 * Drives coroutines and timed calls from one Step per update. An awaiter parks its routine with a
 * condition; Step tests the conditions, resumes the routines whose wait is over, then runs due
 * timers and drops finished workers. StopPromise tears down a whole chain of routines awaiting
 * each other, and Step, StopOwner and the destructor all use it. Scope marks the scheduler that
 * Current returns on this thread, and the wait functions read their clocks from there.
 */
#include "engine/routine/scheduler.h"

#include <algorithm>

namespace tj {
namespace {

thread_local Scheduler* currentScheduler = nullptr;

Scheduler& Fallback() {
    // Routines started where no world runs (plain unit tests of a core) still need somewhere to wait.
    thread_local Scheduler fallback;
    return fallback;
}

}  // namespace

namespace detail {

void PromiseBase::Bind(const Trackable& ownerObject) {
    // The routine remembers the scheduler current at this moment; its later waits are parked
    // there, whatever Current returns by then.
    owner = OwnerWatch(ownerObject);
    scheduler = &Scheduler::Current();
}

void StopPromise(PromiseBase& promise) {
    // Stop what it awaits first, then the routine itself, then whoever awaits it.
    if (promise.child != nullptr) {
        PromiseBase* child = promise.child;
        // Both links are cut before recursing, or the child would climb back up and stop this
        // promise a second time.
        child->parent = nullptr;
        promise.child = nullptr;
        StopPromise(*child);
    }
    PromiseBase* parent = promise.parent;
    if (parent != nullptr) {
        parent->child = nullptr;
    }
    // The scheduler's entry must go before the frame is destroyed, because it holds a pointer to
    // the promise inside that frame.
    promise.scheduler->Unpark(promise);
    promise.state->stopped = true;
    promise.state->promise = nullptr;
    promise.self.destroy();
    // `parent` was read into a local beforehand, as `promise` no longer exists after destroy().
    if (parent != nullptr) {
        StopPromise(*parent);
    }
}

}  // namespace detail

Scheduler::Scheduler() = default;

Scheduler::~Scheduler() {
    // StopPromise removes the entry from _parked itself, so the front is a different one each time
    // round.
    while (!_parked.empty()) {
        detail::StopPromise(*_parked.front().promise);
    }
    // All workers are asked to stop before the first join, so they wind down side by side rather
    // than one after another.
    for (auto& worker : _workers) {
        worker.thread.request_stop();
    }
    _workers.clear();  // joins
}

Scheduler& Scheduler::Current() {
    return currentScheduler != nullptr ? *currentScheduler : Fallback();
}

// Scopes nest: the destructor puts back the scheduler that was current before.
Scheduler::Scope::Scope(Scheduler& scheduler) : _previous(currentScheduler) {
    currentScheduler = &scheduler;
}

Scheduler::Scope::~Scope() {
    currentScheduler = _previous;
}

void Scheduler::Park(detail::PromiseBase& promise, std::function<bool()> ready) {
    // Ids only grow and entries are appended, so _parked stays in the order the waits began. Id 0
    // means not parked.
    promise.parkedId = ++_lastParkId;
    _parked.push_back({promise.parkedId, &promise, std::move(ready)});
}

void Scheduler::Unpark(detail::PromiseBase& promise) {
    if (promise.parkedId != 0) {
        const int id = promise.parkedId;
        std::erase_if(_parked, [id](const Parked& parked) { return parked.id == id; });
        promise.parkedId = 0;
    }
}

// The scheduler owns the thread from here on; `finished` is polled at the end of each Step to
// decide when to join it.
void Scheduler::AddWorker(std::jthread worker, std::function<bool()> finished) {
    _workers.push_back({std::move(worker), std::move(finished)});
}

void Scheduler::Step(double gameDelta, double realDelta) {
    Scope scope(*this);
    _time += gameDelta;
    _realTime += realDelta;
    ++_frame;

    // Routines: those parked before this step, in the order they began waiting.
    const int lastBefore = _lastParkId;
    // Ids are collected up front because resuming a routine can add or remove entries in _parked.
    // A routine that parks again gets a new id and is not tested until the next step.
    std::vector<int> due;
    for (const auto& parked : _parked) {
        if (parked.id <= lastBefore) {
            due.push_back(parked.id);
        }
    }
    for (int id : due) {
        auto found =
            std::find_if(_parked.begin(), _parked.end(), [id](const Parked& p) { return p.id == id; });
        if (found == _parked.end()) {
            continue;  // stopped by an earlier routine in this step
        }
        detail::PromiseBase* promise = found->promise;
        if (!promise->owner.Alive()) {
            detail::StopPromise(*promise);
            continue;
        }
        if (!found->ready()) {
            continue;
        }
        // The entry is removed before resuming, since the routine may park again at once or end
        // and take its promise with it.
        _parked.erase(found);
        promise->parkedId = 0;
        promise->self.resume();
    }

    // Calls: those scheduled before this step that are due, in the order scheduled.
    const std::size_t count = _timers.size();
    for (std::size_t i = 0; i < count && i < _timers.size(); ++i) {
        Timer& timer = _timers[i];
        if (*timer.stopped || !timer.owner.Alive()) {
            *timer.stopped = true;
            continue;
        }
        const double now = timer.realTime ? _realTime : _time;
        // The tolerance absorbs rounding in the summed clock: ten steps of 0.1 add up to slightly
        // less than 1.
        if (now + 1e-9 < timer.due) {
            continue;
        }
        // The function is copied and the timer updated before the call, because the call may add
        // timers and so move the elements of _timers.
        auto call = timer.call;
        if (timer.interval > 0) {
            // After a long step missed runs are not made up one by one: due 1.0, interval 0.5 and
            // now 2.0 give 2.0, not 1.5.
            timer.due = std::max(timer.due + timer.interval, now);
        } else {
            *timer.stopped = true;
        }
        call();
    }
    std::erase_if(_timers, [](const Timer& timer) { return *timer.stopped; });
    ReapWorkers();
}

TimerHandle Scheduler::After(const Trackable& owner, double seconds, std::function<void()> call,
                             bool realTime) {
    auto stopped = std::make_shared<bool>(false);
    // A negative delay counts as 0. The interval of 0 marks a call that runs once.
    _timers.push_back({OwnerWatch(owner), stopped, (realTime ? _realTime : _time) + std::max(0.0, seconds), 0,
                       realTime, std::move(call)});
    return TimerHandle(stopped);
}

TimerHandle Scheduler::Every(const Trackable& owner, double interval, std::function<void()> call,
                             bool realTime) {
    auto stopped = std::make_shared<bool>(false);
    // The lower bound keeps the interval above 0, which Step would take for a single call.
    const double step = std::max(interval, 1e-3);
    _timers.push_back(
        {OwnerWatch(owner), stopped, (realTime ? _realTime : _time) + step, step, realTime, std::move(call)});
    return TimerHandle(stopped);
}

void Scheduler::StopOwner(const Trackable& owner) {
    auto token = owner.LifeToken().lock();
    // Timers are only marked here, since this may run inside a call that Step is making while it
    // walks _timers; Step erases them at its end.
    for (auto& timer : _timers) {
        if (timer.owner.Is(token.get())) {
            *timer.stopped = true;
        }
    }
    // Gathered first because StopPromise erases from _parked.
    std::vector<detail::PromiseBase*> stopping;
    for (const auto& parked : _parked) {
        if (parked.promise->owner.Is(token.get())) {
            stopping.push_back(parked.promise);
        }
    }
    for (auto* promise : stopping) {
        if (promise->parkedId != 0) {
            detail::StopPromise(*promise);
        }
    }
}

void Scheduler::ReapWorkers() {
    // A finished worker's thread has returned; joining it costs nothing. Running ones stay.
    std::erase_if(_workers, [](Worker& worker) { return worker.finished(); });
}

detail::ConditionAwaiter NextFrame() {
    return detail::ConditionAwaiter{[] { return true; }};
}

detail::ConditionAwaiter Seconds(double seconds) {
    auto& scheduler = Scheduler::Current();
    // The wait counts from this call, not from the moment the result is awaited.
    const double until = scheduler.Time() + seconds;
    auto* self = &scheduler;
    return detail::ConditionAwaiter{[self, until] { return self->Time() + 1e-9 >= until; }};
}

detail::ConditionAwaiter RealSeconds(double seconds) {
    auto& scheduler = Scheduler::Current();
    const double until = scheduler.RealTime() + seconds;
    auto* self = &scheduler;
    return detail::ConditionAwaiter{[self, until] { return self->RealTime() + 1e-9 >= until; }};
}

detail::ConditionAwaiter Until(std::function<bool()> condition) {
    return detail::ConditionAwaiter{std::move(condition)};
}

detail::ConditionAwaiter While(std::function<bool()> condition) {
    return detail::ConditionAwaiter{[condition = std::move(condition)] { return !condition(); }};
}

}  // namespace tj

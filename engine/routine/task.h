#pragma once

#include <concepts>
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

#include "engine/core/trackable.h"

namespace tj {

class Scheduler;

namespace detail {

/// What a task's handle and its awaiting parent share: the outcome, and a way to reach the frame while it
/// runs.
struct TaskStateBase {
    bool done = false;
    bool stopped = false;
    std::exception_ptr error;
    struct PromiseBase* promise = nullptr;  // set while the frame exists
};

template <typename T>
struct TaskState : TaskStateBase {
    std::optional<T> value;
};
template <>
struct TaskState<void> : TaskStateBase {};

/// The part of every routine's promise that the scheduler works with. A routine always has an owner:
/// the object whose member it is, or the first argument of a free function. It never resumes after the
/// owner is gone.
struct PromiseBase {
    OwnerWatch owner;
    Scheduler* scheduler = nullptr;
    std::coroutine_handle<> self;
    PromiseBase* parent = nullptr;  // awaiting this one
    PromiseBase* child = nullptr;   // awaited by this one
    TaskStateBase* state = nullptr;
    int parkedId = 0;  // non-zero while waiting in the scheduler

    void Bind(const Trackable& ownerObject);
};

template <typename Self>
concept OwnerType = std::derived_from<std::remove_cvref_t<Self>, Trackable>;

}  // namespace detail

/// A C++20 coroutine that runs on the main thread: both the per-frame routine (`Routine`) and the awaited
/// task (`Task<T>`). Calling it runs it up to its first wait; the scheduler resumes it when the wait ends.
/// The returned value is a weak handle: dropping it leaves the routine running, `Stop` ends it (and what
/// it awaits) without resuming it again, and a stale handle is harmless.
template <typename T = void>
class [[nodiscard]] Task {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle handle) noexcept {
            auto& promise = handle.promise();
            std::coroutine_handle<> next = std::noop_coroutine();
            if (promise.parent != nullptr) {
                promise.parent->child = nullptr;
                next = promise.parent->self;
            }
            promise.Finish();
            handle.destroy();
            return next;
        }
        void await_resume() noexcept {}
    };

    struct PromiseCommon : detail::PromiseBase {
        std::shared_ptr<detail::TaskState<T>> shared = std::make_shared<detail::TaskState<T>>();

        template <detail::OwnerType Self, typename... Args>
        explicit PromiseCommon(Self& owner, Args&&...) {
            Bind(owner);
            state = shared.get();
            shared->promise = this;
        }
        template <detail::OwnerType Self, typename... Args>
        explicit PromiseCommon(Self* owner, Args&&...) : PromiseCommon(*owner) {}

        Task get_return_object() {
            self = Handle::from_promise(static_cast<promise_type&>(*this));
            return Task(shared);
        }
        std::suspend_never initial_suspend() noexcept { return {}; }
        FinalAwaiter final_suspend() noexcept { return {}; }
        void unhandled_exception() { shared->error = std::current_exception(); }
        void Finish() {
            shared->done = true;
            shared->promise = nullptr;
        }
    };

    struct promise_type : PromiseCommon {
        using PromiseCommon::PromiseCommon;
        template <typename U>
        void return_value(U&& value) requires(!std::is_void_v<T>) {
            this->shared->value.emplace(std::forward<U>(value));
        }
    };

    Task() = default;

    [[nodiscard]] bool IsRunning() const { return _state && !_state->done && !_state->stopped; }
    [[nodiscard]] bool IsDone() const { return _state && _state->done; }
    /// Ends the routine where it waits; it does not resume again. Does nothing once it has ended.
    void Stop();

    /// Awaiting a task suspends the caller until it ends; a stopped task stops its awaiting caller too.
    bool await_ready() const { return !_state || _state->done; }
    template <typename P>
    void await_suspend(std::coroutine_handle<P> caller) {
        auto& parent = caller.promise();
        _state->promise->parent = &parent;
        parent.child = _state->promise;
    }
    T await_resume() {
        if (_state && _state->error) {
            std::rethrow_exception(_state->error);
        }
        if constexpr (!std::is_void_v<T>) {
            return std::move(*_state->value);
        }
    }

private:
    explicit Task(std::shared_ptr<detail::TaskState<T>> state) : _state(std::move(state)) {}
    std::shared_ptr<detail::TaskState<T>> _state;
};

template <>
struct Task<void>::promise_type : Task<void>::PromiseCommon {
    using PromiseCommon::PromiseCommon;
    void return_void() {}
};

using Routine = Task<void>;

namespace detail {
void StopPromise(PromiseBase& promise);
}

template <typename T>
void Task<T>::Stop() {
    if (_state && !_state->done && !_state->stopped && _state->promise != nullptr) {
        detail::StopPromise(*_state->promise);
    }
}

}  // namespace tj

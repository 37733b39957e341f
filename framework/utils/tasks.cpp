/*
 * Runs awaited work against a real-time limit, once or with retries. `AnswerWithin` is the shared
 * core: `Watch` stores the task's answer in a shared slot while a wait polls that slot and the
 * clock. `WaitWithTimeout` reports only whether an answer came, whereas `RunTask` passes on the
 * answer itself.
 */
#include "framework/utils/tasks.h"

#include <fmt/format.h>

#include <algorithm>
#include <memory>
#include <optional>

#include "engine/routine/scheduler.h"
#include "framework/logging/log.h"

namespace tj {
namespace {

/// Awaits a task and keeps its answer, so that a waiter can poll for it beside a clock.
Task<void> Watch(const Trackable& owner, Task<bool> task, std::shared_ptr<std::optional<bool>> answer) {
    (void)owner;
    const bool result = co_await task;
    *answer = result;
}

/// The task's answer, or none when `timeoutSeconds` of real time passed first (the task is then stopped).
Task<std::optional<bool>> AnswerWithin(const Trackable& owner, Task<bool> task, double timeoutSeconds) {
    // Shared between `Watch` and the polling condition, so the slot lives as long as either needs
    // it.
    auto answer = std::make_shared<std::optional<bool>>();
    auto watch = Watch(owner, task, answer);
    const bool infinite = timeoutSeconds >= static_cast<double>(TimeoutIntervals::Infinite);
    auto* scheduler = &Scheduler::Current();
    const double deadline = scheduler->RealTime() + timeoutSeconds;
    if (!answer->has_value()) {
        auto wait = Until([answer, infinite, deadline, scheduler] {
            // The small tolerance lets a deadline count as reached despite floating-point
            // rounding. An infinite limit skips the clock and waits for the answer alone.
            return answer->has_value() || (!infinite && scheduler->RealTime() + 1e-9 >= deadline);
        });
        co_await wait;
    }
    // An answer that arrived by the time the wait ends counts, even if the deadline has passed
    // too.
    if (!answer->has_value()) {
        watch.Stop();
    }
    co_return *answer;
}

}  // namespace

Task<bool> QuorvelUtility_Tasks::WaitWithTimeout(const Trackable& owner, Task<bool> task,
                                                 double timeoutSeconds) {
    auto within = AnswerWithin(owner, std::move(task), timeoutSeconds);
    const auto answer = co_await within;
    // True also when the task ended with false; only a missing answer means a time-out.
    co_return answer.has_value();
}

Task<bool> QuorvelUtility_Tasks::RunTaskRepeatedly(const Trackable& owner, Attempt attempt,
                                                   std::string taskName) {
    (void)owner;
    const std::string name = taskName.empty() ? "Unknown" : taskName;
    for (std::size_t failures = 0;; ++failures) {
        UtilsLogger.Log("Attempting " + name + "...", LogSeverity::Info);
        auto run = attempt();
        if (co_await run) {
            co_return true;
        }
        // The index stops at the last entry: the first failure waits 1 second, the second 3, the
        // fifth and later ones 30.
        const double delay = kRetryDelays[std::min(failures, std::size(kRetryDelays) - 1)];
        UtilsLogger.Log(fmt::format("{} failed, retrying after {} seconds...", name, delay),
                        LogSeverity::Info);
        auto wait = Seconds(delay);
        co_await wait;
    }
}

Task<bool> QuorvelUtility_Tasks::RunTask(const Trackable& owner, Attempt attempt, TimeoutIntervals timeout,
                                         RetrySettings retrySettings, std::string taskName) {
    auto task =
        retrySettings == RetrySettings::None ? attempt() : RunTaskRepeatedly(owner, attempt, taskName);
    // The limit covers all attempts and the pauses between them, not each attempt.
    auto within = AnswerWithin(owner, std::move(task), static_cast<double>(timeout));
    const auto answer = co_await within;
    // With `None`, false can mean either a time-out or an attempt that answered false.
    co_return answer.value_or(false);
}

}  // namespace tj

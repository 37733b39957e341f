#pragma once

#include <functional>
#include <string>

#include "engine/core/trackable.h"
#include "engine/routine/task.h"

namespace tj {

/// Time limits of waits, in seconds.
enum class TimeoutIntervals { ConnectivityCheck = 5, LoadingScreen = 10, Infinite = 2147483647 };
enum class RetrySettings { None = 0, WithIncreasingTimeouts = 1 };

/// Waiting on awaited work with a limit, and trying again. Every routine here belongs to `owner`, so it ends
/// with it; stopping the routine that awaits one ends it too (that is how a caller cancels).
class QuorvelUtility_Tasks {
public:
    using Attempt = std::function<Task<bool>()>;

    /// The seconds between failed attempts: 1, 3, 5, 10, then 30 for ever.
    static constexpr double kRetryDelays[] = {1, 3, 5, 10, 30};

    /// True when `task` ended within `timeoutSeconds` of real time (an infinite limit never ends the wait).
    static Task<bool> WaitWithTimeout(const Trackable& owner, Task<bool> task, double timeoutSeconds);
    /// Runs `attempt` until it answers true, waiting longer (game time) after each false answer.
    static Task<bool> RunTaskRepeatedly(const Trackable& owner, Attempt attempt, std::string taskName);
    /// Once within the limit (`None`), or repeatedly within it (`WithIncreasingTimeouts`); false on time-out.
    static Task<bool> RunTask(const Trackable& owner, Attempt attempt, TimeoutIntervals timeout,
                              RetrySettings retrySettings, std::string taskName);
};

}  // namespace tj

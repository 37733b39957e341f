#pragma once

#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/trackable.h"
#include "engine/scene/asset.h"
#include "framework/logging/log.h"

namespace tj {

class World;

/// The shared sink of the channel loggers: the log hook (`OnLog`), the per-channel minimum that opens a
/// channel to the console (a channel without one is closed), the crash reporter's hook, and the queue that
/// carries `LogOnMain` lines to the main thread. Process-wide like the console it writes to, and locked, so
/// any thread may log, also before any dispatcher exists.
class LogUtils {
public:
    using Hook = std::function<void(const LogData&)>;
    /// The crash reporter's side: a non-fatal exception with an optional note.
    using CrashReport = std::function<void(const std::exception_ptr&, const std::optional<std::string>&)>;

    /// Subscribes to every record for as long as `owner` lives; the hook runs on the logging thread.
    static int SubscribeOnLog(const Trackable& owner, Hook hook);
    static void UnsubscribeOnLog(int id);
    static void SubscribeCrashReports(const Trackable& owner, CrashReport report);

    static void SetChannelLogLevel(const std::string& channel, LogSeverity minimum);
    static void RemoveChannel(const std::string& channel);
    [[nodiscard]] static bool ChannelLogLevelOpen(LogSeverity severity, const std::string& channel);

    static void Publish(const LogData& data);
    static void LogException(const std::string& channel, const std::exception_ptr& error,
                             const std::optional<std::string>& optionalMessage,
                             const std::vector<std::string>& subChannels);
    static void Log(const std::string& channel, LogSeverity severity, const std::string& message,
                    const std::vector<std::string>& subChannels);

    /// Queues work for the main thread's next logging step; the queue keeps at most a bounded backlog.
    static void RunOnMain(std::function<void()> work);
    /// Runs what was queued (the logging dispatcher's step).
    static void DrainMain();
};

/// Prints console lines as "[CHANNEL] [sub, channels] message" to standard error.
class ConsoleLogger {
public:
    static void Log(const std::string& channel, LogSeverity severity, const std::string& message,
                    const std::vector<std::string>& subChannels);
};

/// Brings `LogOnMain` lines to the main thread: one per world, made at the start of the main start-up pass,
/// drained at each frame's early step.
class LoggersDispatcher final : public Asset {
public:
    static LoggersDispatcher& EnsureInstanceExists(World& world);
    [[nodiscard]] static LoggersDispatcher* Instance(const World& world);
};

}  // namespace tj

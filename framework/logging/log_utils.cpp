/*
 * Keeps the process-wide state behind the channel loggers: hooks, crash report callbacks, console
 * minimums and a queue for the main thread. Callbacks are copied under a lock and called after it
 * is released, so they may log or subscribe themselves. Queued work waits until DrainMain runs,
 * which the dispatcher does in the world's early phase. Console lines are formatted and written
 * last, after the channel check has been made by the caller.
 */
#include "framework/logging/log_utils.h"

#include <algorithm>
#include <cctype>
#include <deque>
#include <iostream>
#include <map>
#include <mutex>

#include "engine/scene/world.h"

namespace tj {
namespace {

// Bounds the queue while nothing drains it, for instance before a dispatcher exists.
constexpr std::size_t kMainBacklog = 4096;

struct HookEntry {
    int id;
    OwnerWatch owner;
    LogUtils::Hook hook;
};
struct CrashEntry {
    OwnerWatch owner;
    LogUtils::CrashReport report;
};

// Two locks guard separate parts: mutex covers the hooks, crash reports, minimums and lastId,
// queueMutex only mainQueue. No function here holds both, so there is no lock order to keep.
struct Sink {
    std::mutex mutex;
    std::vector<HookEntry> hooks;
    std::vector<CrashEntry> crashReports;
    std::map<std::string, LogSeverity, std::less<>> minimums;
    int lastId = 0;
    std::mutex queueMutex;
    std::deque<std::function<void()>> mainQueue;
};

Sink& TheSink() {
    // Built on first use, which the language makes thread-safe, so logging also works from the
    // initializers of other static objects.
    static Sink sink;
    return sink;
}

}  // namespace

int LogUtils::SubscribeOnLog(const Trackable& owner, Hook hook) {
    auto& sink = TheSink();
    std::lock_guard lock(sink.mutex);
    // Incremented before use, so the first id is 1.
    const int id = ++sink.lastId;
    sink.hooks.push_back({id, OwnerWatch(owner), std::move(hook)});
    return id;
}

void LogUtils::UnsubscribeOnLog(int id) {
    auto& sink = TheSink();
    std::lock_guard lock(sink.mutex);
    std::erase_if(sink.hooks, [id](const HookEntry& entry) { return entry.id == id; });
}

void LogUtils::SubscribeCrashReports(const Trackable& owner, CrashReport report) {
    auto& sink = TheSink();
    std::lock_guard lock(sink.mutex);
    sink.crashReports.push_back({OwnerWatch(owner), std::move(report)});
}

void LogUtils::SetChannelLogLevel(const std::string& channel, LogSeverity minimum) {
    {
        auto& sink = TheSink();
        std::lock_guard lock(sink.mutex);
        sink.minimums[channel] = minimum;
    }
    ConsoleLogger::Log("Core", LogSeverity::Info,
                       "[SetChannelLogLevel] " + channel + " = " + SeverityName(minimum), {});
}

void LogUtils::RemoveChannel(const std::string& channel) {
    auto& sink = TheSink();
    std::lock_guard lock(sink.mutex);
    sink.minimums.erase(channel);
}

bool LogUtils::ChannelLogLevelOpen(LogSeverity severity, const std::string& channel) {
    auto& sink = TheSink();
    std::lock_guard lock(sink.mutex);
    auto found = sink.minimums.find(channel);
    // With a minimum of Warning (3), Error (4) passes and Info (1) does not. A channel without an
    // entry fails at every severity.
    return found != sink.minimums.end() && found->second <= severity;
}

void LogUtils::Publish(const LogData& data) {
    std::vector<Hook> hooks;
    {
        auto& sink = TheSink();
        std::lock_guard lock(sink.mutex);
        // Entries of dead owners are removed here, at the next record, so an owner need not
        // unsubscribe before it goes.
        std::erase_if(sink.hooks, [](const HookEntry& entry) { return !entry.owner.Alive(); });
        for (const auto& entry : sink.hooks) {
            hooks.push_back(entry.hook);
        }
    }
    // Runs on the copies with the lock released: std::mutex isn't recursive, so a hook that logged
    // under the lock would block on itself.
    for (const auto& hook : hooks) {
        hook(data);
    }
}

void LogUtils::LogException(const std::string& channel, const std::exception_ptr& error,
                            const std::optional<std::string>& optionalMessage,
                            const std::vector<std::string>& subChannels) {
    std::vector<CrashReport> reports;
    {
        auto& sink = TheSink();
        std::lock_guard lock(sink.mutex);
        std::erase_if(sink.crashReports, [](const CrashEntry& entry) { return !entry.owner.Alive(); });
        for (const auto& entry : sink.crashReports) {
            reports.push_back(entry.report);
        }
    }
    for (const auto& report : reports) {
        report(error, optionalMessage);
    }
    // Only the console part depends on the channel, and it is tested at Error whatever severity
    // the record carries; the reports above have already gone out.
    if (ChannelLogLevelOpen(LogSeverity::Error, channel)) {
        // A note "save failed" on an exception saying "disk full" gives "Exception(exception)
        // DevMessage:save failed Exception Message:disk full".
        std::string text = "Exception(";
        text += error ? "exception" : "none";
        text += ")";
        if (optionalMessage) {
            text += " DevMessage:" + *optionalMessage;
        }
        text += " Exception Message:" + ExceptionMessage(error);
        ConsoleLogger::Log(channel, LogSeverity::Error, text, subChannels);
    }
}

void LogUtils::Log(const std::string& channel, LogSeverity severity, const std::string& message,
                   const std::vector<std::string>& subChannels) {
    ConsoleLogger::Log(channel, severity, message, subChannels);
}

void LogUtils::RunOnMain(std::function<void()> work) {
    auto& sink = TheSink();
    std::lock_guard lock(sink.queueMutex);
    // A full queue drops its oldest item to admit the new one: with 4096 waiting, the next call
    // discards the first.
    if (sink.mainQueue.size() >= kMainBacklog) {
        sink.mainQueue.pop_front();
    }
    sink.mainQueue.push_back(std::move(work));
}

void LogUtils::DrainMain() {
    std::deque<std::function<void()>> work;
    {
        auto& sink = TheSink();
        std::lock_guard lock(sink.queueMutex);
        // Taking the whole queue at once lets items run without the lock. Work that an item queues
        // lands in the emptied queue and waits for the next drain, so one drain can't go on
        // forever.
        work.swap(sink.mainQueue);
    }
    for (auto& item : work) {
        item();
    }
}

void ConsoleLogger::Log(const std::string& channel, LogSeverity severity, const std::string& message,
                        const std::vector<std::string>& subChannels) {
    std::string upper = channel;
    std::transform(upper.begin(), upper.end(), upper.begin(),
                   [](unsigned char c) { return std::toupper(c); });
    std::string line = "[" + upper + "] ";
    if (!subChannels.empty()) {
        line += "[";
        for (std::size_t i = 0; i < subChannels.size(); ++i) {
            line += (i > 0 ? ", " : "") + subChannels[i];
        }
        line += "] ";
    }
    line += message;
    // Everything from Error upward shares one prefix. Channel "Core", sub-channels "a" and "b",
    // Warning and "hi" print as "warning: [CORE] [a, b] hi".
    const char* kind = severity >= LogSeverity::Error     ? "error: "
                       : severity == LogSeverity::Warning ? "warning: "
                                                          : "";
    std::cerr << kind << line << '\n';
}

LoggersDispatcher& LoggersDispatcher::EnsureInstanceExists(World& world) {
    // Makes repeated calls harmless: without it each call would add another asset and another
    // drain step to the world.
    if (auto* existing = Instance(world)) {
        return *existing;
    }
    auto& made = static_cast<LoggersDispatcher&>(
        world.Assets().Add(std::make_unique<LoggersDispatcher>(), "LoggersDispatcher"));
    world.Provide<LoggersDispatcher>(made);
    world.AddStep(made, World::Phase::Early, [](double, double) { LogUtils::DrainMain(); });
    return made;
}

LoggersDispatcher* LoggersDispatcher::Instance(const World& world) {
    return world.Find<LoggersDispatcher>();
}

}  // namespace tj

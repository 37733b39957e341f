#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace tj {

enum class LogSeverity {
    Debug = 0,
    Info = 1,
    Notice = 2,
    Warning = 3,
    Error = 4,
    Critical = 5,
    Alert = 6,
    Emergency = 7
};

[[nodiscard]] const char* SeverityName(LogSeverity severity);

/// One record handed to the log hook. The message is built on demand, at most once, by whoever reads it
/// first; so a message function must own what it captures, since a reader may keep the record for later.
class LogData {
public:
    LogData(std::string channel, std::vector<std::string> subChannels, std::exception_ptr exception,
            std::function<std::string()> messageFunc, LogSeverity severity);

    std::string channel;
    std::vector<std::string> subChannels;
    std::exception_ptr exception;
    LogSeverity severity;

    /// The exception's message for an exception record, else the built message.
    [[nodiscard]] const std::string& GetMessage() const;

private:
    struct Lazy;
    std::shared_ptr<Lazy> _lazy;
};

/// A logger bound to one channel ("Core", "Storage", ...). Lines go to the log hook (see LogUtils), and to
/// the console when the channel's minimum lets them through. Exceptions always reach the crash reporter.
/// Every call is safe from any thread; the `OnMain` forms deliver on the main thread at the logging
/// dispatcher's next step.
class ChannelLogger {
public:
    explicit constexpr ChannelLogger(const char* channel) : _channel(channel) {}

    [[nodiscard]] const char* Channel() const { return _channel; }
    void SetLogLevel(LogSeverity minimum) const;

    void Log(std::function<std::string()> message, LogSeverity severity = LogSeverity::Debug,
             std::vector<std::string> subChannels = {}) const;
    void Log(std::string message, LogSeverity severity = LogSeverity::Debug,
             std::vector<std::string> subChannels = {}) const;
    void LogOnMain(std::string message, LogSeverity severity = LogSeverity::Debug,
                   std::vector<std::string> subChannels = {}) const;
    void Exception(std::exception_ptr error, LogSeverity severity, std::string optionalMessage = {},
                   std::vector<std::string> subChannels = {}) const;
    void ExceptionOnMain(std::exception_ptr error, LogSeverity severity, std::string optionalMessage = {},
                         std::vector<std::string> subChannels = {}) const;

private:
    const char* _channel;
};

inline constexpr ChannelLogger CoreLogger{"Core"};
inline constexpr ChannelLogger SystemsLogger{"Systems"};
inline constexpr ChannelLogger SubsystemLogger{"Subsystem"};
inline constexpr ChannelLogger UILogger{"UI"};
inline constexpr ChannelLogger StorageLogger{"Storage"};
inline constexpr ChannelLogger RemoteConfigLogger{"RemoteConfig"};
inline constexpr ChannelLogger LocalizationLogger{"Localization"};
inline constexpr ChannelLogger AudioLogger{"Audio"};
inline constexpr ChannelLogger AnimationLogger{"Animation"};
inline constexpr ChannelLogger TimeLogger{"Time"};
inline constexpr ChannelLogger UtilsLogger{"Utils"};

/// The message of an exception, or a note that it carried none.
[[nodiscard]] std::string ExceptionMessage(const std::exception_ptr& error);

}  // namespace tj

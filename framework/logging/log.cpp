/*
 * Builds log records and routes them to two outlets, the hook subscribers and the console, both
 * behind LogUtils. A plain line becomes a LogData that is published first and printed only if its
 * channel is open at that severity. An exception takes another path: crash reports and console
 * first, then the published record. The main-thread forms wrap the same calls in a closure and
 * queue it, so filtering happens at delivery, not at the call.
 */
#include "framework/logging/log.h"

#include <mutex>
#include <stdexcept>

#include "framework/logging/log_utils.h"

namespace tj {

const char* SeverityName(LogSeverity severity) {
    switch (severity) {
        case LogSeverity::Debug:
            return "Debug";
        case LogSeverity::Info:
            return "Info";
        case LogSeverity::Notice:
            return "Notice";
        case LogSeverity::Warning:
            return "Warning";
        case LogSeverity::Error:
            return "Error";
        case LogSeverity::Critical:
            return "Critical";
        case LogSeverity::Alert:
            return "Alert";
        case LogSeverity::Emergency:
            return "Emergency";
    }
    // Reached only by a value outside the enum, such as a cast 9. With no default case, compilers
    // can warn when a new severity lacks a name.
    return "Unknown";
}

std::string ExceptionMessage(const std::exception_ptr& error) {
    if (!error) {
        return "no exception";
    }
    // An exception_ptr can't be inspected directly, so it is rethrown and caught here; types not
    // derived from std::exception carry no readable text.
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& exception) {
        return exception.what();
    } catch (...) {
        return "unknown exception";
    }
}

// Held through a shared_ptr because a once_flag can't be copied: copies of a record share one flag
// and one text, so the message is built once for all of them.
struct LogData::Lazy {
    std::once_flag once;
    std::function<std::string()> build;
    std::string text;
};

LogData::LogData(std::string channelName, std::vector<std::string> subs, std::exception_ptr error,
                 std::function<std::string()> messageFunc, LogSeverity level)
    : channel(std::move(channelName)),
      subChannels(std::move(subs)),
      exception(std::move(error)),
      severity(level),
      _lazy(std::make_shared<Lazy>()) {
    _lazy->build = std::move(messageFunc);
}

const std::string& LogData::GetMessage() const {
    // An exception takes precedence over a message function; with neither, the text stays empty.
    // If the build function throws, call_once leaves the flag unset and the next reader tries
    // again.
    std::call_once(_lazy->once, [this] {
        if (exception) {
            _lazy->text = ExceptionMessage(exception);
        } else if (_lazy->build) {
            _lazy->text = _lazy->build();
        }
        // Frees whatever the function captured, as the stored text is all that later readers need.
        _lazy->build = nullptr;
    });
    return _lazy->text;
}

void ChannelLogger::SetLogLevel(LogSeverity minimum) const {
    LogUtils::SetChannelLogLevel(_channel, minimum);
}

void ChannelLogger::Log(std::function<std::string()> message, LogSeverity severity,
                        std::vector<std::string> subChannels) const {
    LogData data(_channel, std::move(subChannels), nullptr, std::move(message), severity);
    // Comes before the level check, so hooks also see records of channels closed to the console.
    // With no reader and a closed channel, the message is never built.
    LogUtils::Publish(data);
    if (LogUtils::ChannelLogLevelOpen(severity, _channel)) {
        LogUtils::Log(_channel, severity, data.GetMessage(), data.subChannels);
    }
}

void ChannelLogger::Log(std::string message, LogSeverity severity,
                        std::vector<std::string> subChannels) const {
    // The closure owns the text, so a record kept by a hook can still build its message after this
    // call returns.
    Log([text = std::move(message)] { return text; }, severity, std::move(subChannels));
}

void ChannelLogger::LogOnMain(std::string message, LogSeverity severity,
                              std::vector<std::string> subChannels) const {
    // Copies the logger, which holds only the channel pointer; the name it points to must outlive
    // the queued work, as a string literal does.
    LogUtils::RunOnMain([self = *this, message = std::move(message), severity,
                         subChannels = std::move(subChannels)] { self.Log(message, severity, subChannels); });
}

void ChannelLogger::Exception(std::exception_ptr error, LogSeverity severity, std::string optionalMessage,
                              std::vector<std::string> subChannels) const {
    // Must run before the publish below, which moves subChannels away. An empty note becomes
    // nullopt, so the console line leaves out its DevMessage part. The given severity goes only
    // into the record.
    LogUtils::LogException(
        _channel, error, optionalMessage.empty() ? std::nullopt : std::optional<std::string>(optionalMessage),
        subChannels);
    LogUtils::Publish(LogData(_channel, std::move(subChannels), error, nullptr, severity));
}

void ChannelLogger::ExceptionOnMain(std::exception_ptr error, LogSeverity severity,
                                    std::string optionalMessage, std::vector<std::string> subChannels) const {
    LogUtils::RunOnMain([self = *this, error, severity, optionalMessage = std::move(optionalMessage),
                         subChannels = std::move(subChannels)] {
        self.Exception(error, severity, optionalMessage, subChannels);
    });
}

}  // namespace tj

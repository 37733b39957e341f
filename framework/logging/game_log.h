#pragma once

#include <fmt/format.h>

#include <exception>
#include <string>

namespace tj {

/// The game's own plain log: a line prints as "prefix: message" only when its level is at least the global
/// level, which starts at 1. The game passes 0, so its lines stay quiet unless the level is lowered; the
/// developer tools pass 200.
class Log {
public:
    static void Message(const std::string& message, const std::string& prefix = "", int level = 0);
    static void Warning(const std::string& message, const std::string& prefix = "", int level = 0);
    static void Error(const std::string& message, const std::string& prefix = "", int level = 0);
    static void Exception(const std::exception_ptr& error, const std::string& prefix = "", int level = 0);
    /// The form with arguments fills the "{0}" places of prefix + ": " + message.
    template <typename... Args>
    static void Format(const std::string& message, const std::string& prefix, int level,
                       const Args&... args) {
        if (level >= LogLevel()) {
            Print(fmt::vformat(prefix + ": " + message, fmt::make_format_args(args...)), 0);
        }
    }

    [[nodiscard]] static int LogLevel();
    static void SetLogLevel(int level);
    static void SetLogToCrashReporter(bool enabled);

private:
    static void Print(const std::string& line, int kind);
};

}  // namespace tj

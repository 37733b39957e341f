/*
 * Writes log lines to standard error when their level reaches a shared threshold. The threshold
 * and the crash reporter switch are atomics, so they can be changed while other threads log.
 */
#include "framework/logging/game_log.h"

#include <atomic>
#include <iostream>

#include "framework/logging/log.h"
#include "framework/logging/log_utils.h"

namespace tj {
namespace {

// At the start value 1, a line with level 0 is dropped and one with level 1 is printed.
std::atomic<int> logLevel{1};
std::atomic<bool> logToCrashReporter{false};

}  // namespace

void Log::Message(const std::string& message, const std::string& prefix, int level) {
    if (level >= LogLevel()) {
        Print(prefix + ": " + message, 0);
    }
}

void Log::Warning(const std::string& message, const std::string& prefix, int level) {
    if (level >= LogLevel()) {
        Print(prefix + ": " + message, 1);
    }
}

void Log::Error(const std::string& message, const std::string& prefix, int level) {
    if (level >= LogLevel()) {
        Print(prefix + ": " + message, 2);
    }
}

void Log::Exception(const std::exception_ptr& error, const std::string& prefix, int level) {
    // Reporting happens before the level check, so an exception too low to be printed still
    // reaches LogUtils.
    if (logToCrashReporter) {
        LogUtils::LogException("Game", error, std::nullopt, {});
    }
    if (level >= LogLevel()) {
        Print(prefix + ": " + ExceptionMessage(error), 2);
    }
}

int Log::LogLevel() {
    return logLevel;
}

void Log::SetLogLevel(int level) {
    logLevel = level;
}

void Log::SetLogToCrashReporter(bool enabled) {
    logToCrashReporter = enabled;
}

void Log::Print(const std::string& line, int kind) {
    std::cerr << (kind == 2 ? "error: " : kind == 1 ? "warning: " : "") << line << '\n';
}

}  // namespace tj

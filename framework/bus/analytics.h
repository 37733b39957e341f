#pragma once

#include <cstdint>
#include <exception>
#include <span>
#include <string>
#include <variant>
#include <vector>

namespace tj {

class Facade;
class World;

/// One analytics parameter: a name and a text, a whole number or a number. A bool is sent as the text
/// "true" or "false". There are overloads for literals, so `Parameter("level", 3)` is a number and
/// `Parameter("from", "home")` a text.
struct Parameter {
    enum class ParameterType { String = 0, Long = 1, Double = 2 };

    Parameter(std::string name, std::string value);
    Parameter(std::string name, const char* value);
    Parameter(std::string name, bool value);
    Parameter(std::string name, int value);
    Parameter(std::string name, long value);
    Parameter(std::string name, long long value);
    Parameter(std::string name, double value);

    std::string parameterName;
    std::variant<std::string, std::int64_t, double> parameterValue;
    ParameterType parameterType;

    [[nodiscard]] std::string ValueText() const;
    /// "name: value (Kind)".
    [[nodiscard]] std::string ToString() const;
    static std::string ToJsonLikeString(std::span<const Parameter> parameters);
    static std::string ToInlineJsonLikeString(std::span<const Parameter> parameters);

    bool operator==(const Parameter&) const = default;
};

/// What `CustomAnalyticsCommands.LogEvent` carries: the event's name and its parameters in order.
struct AnalyticsEvent {
    std::string name;
    std::vector<Parameter> parameters;
};

/// What `CustomAnalyticsCommands.SetUserProperty` carries.
struct UserProperty {
    std::string name;
    std::string value;
};

/// What `CustomAnalyticsCommands.LogException` carries: the exception and a path written first to the
/// crash reporter's log when it is not empty.
struct LogExceptionParameters {
    std::exception_ptr exception;
    std::string path;
};

/// The calls through which every part sends analytics. Each executes a bus command without requiring a
/// receiver, so it does nothing when no analytics handler is registered or no bus exists yet.
class CustomAnalyticsShortcuts {
public:
    static constexpr bool RequireReceiver = false;

    static void LogEvent(const World& world, std::string name, std::vector<Parameter> parameters = {});
    static void SetUserProperty(const World& world, std::string name, std::string value);
    static void LogException(const World& world, std::exception_ptr exception, std::string path);
    static void LogException(Facade& facade, std::exception_ptr exception, std::string path);
};

}  // namespace tj

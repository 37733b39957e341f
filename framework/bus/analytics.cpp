/*
 * Builds typed analytics parameters, prints them as text, and sends events, user properties and
 * exceptions as commands over the bus. The constructors keep the type tag in step with the
 * alternative held in the variant, and the printing functions rely on that. The sending functions
 * that take a world look up its bus first and drop the call when there is none.
 */
#include "framework/bus/analytics.h"

#include <fmt/format.h>

#include "engine/scene/world.h"
#include "framework/bus/facade.h"
#include "framework/contracts/analytics_commands.h"

namespace tj {

Parameter::Parameter(std::string name, std::string value)
    : parameterName(std::move(name)),
      parameterValue(std::move(value)),
      parameterType(ParameterType::String) {}
// Without this overload a literal would turn into a bool, since a pointer's built-in conversion
// beats the one to std::string.
Parameter::Parameter(std::string name, const char* value) : Parameter(std::move(name), std::string(value)) {}
Parameter::Parameter(std::string name, bool value)
    : Parameter(std::move(name), std::string(value ? "true" : "false")) {}
Parameter::Parameter(std::string name, int value)
    : Parameter(std::move(name), static_cast<long long>(value)) {}
Parameter::Parameter(std::string name, long value)
    : Parameter(std::move(name), static_cast<long long>(value)) {}
// The cast names the variant's own integer type, so int, long and long long all end in the same
// alternative.
Parameter::Parameter(std::string name, long long value)
    : parameterName(std::move(name)),
      parameterValue(static_cast<std::int64_t>(value)),
      parameterType(ParameterType::Long) {}
Parameter::Parameter(std::string name, double value)
    : parameterName(std::move(name)), parameterValue(value), parameterType(ParameterType::Double) {}

std::string Parameter::ValueText() const {
    switch (parameterType) {
        case ParameterType::String:
            return std::get<std::string>(parameterValue);
        case ParameterType::Long:
            return std::to_string(std::get<std::int64_t>(parameterValue));
        case ParameterType::Double:
            return fmt::format("{}", std::get<double>(parameterValue));
    }
    return {};
}

std::string Parameter::ToString() const {
    // Indexed by the enumerator's number, so the order must follow ParameterType:
    // Parameter("level", 3) prints as "level: 3 (Long)".
    static constexpr const char* kinds[] = {"String", "Long", "Double"};
    return fmt::format("{}: {} ({})", parameterName, ValueText(), kinds[static_cast<int>(parameterType)]);
}

std::string Parameter::ToJsonLikeString(std::span<const Parameter> parameters) {
    std::string text = "{\n";
    for (const auto& parameter : parameters) {
        // Names and values go in without quotes or escapes, so the text is for reading, not for a
        // JSON parser.
        text += "  " + parameter.parameterName + ": " + parameter.ValueText() + "\n";
    }
    return text + "}";
}

std::string Parameter::ToInlineJsonLikeString(std::span<const Parameter> parameters) {
    std::string text = "{";
    for (std::size_t i = 0; i < parameters.size(); ++i) {
        // The separator goes before all but the first, as in "{level: 3, from: home}"; no
        // parameters give "{}".
        text += (i > 0 ? ", " : "") + parameters[i].parameterName + ": " + parameters[i].ValueText();
    }
    return text + "}";
}

void CustomAnalyticsShortcuts::LogEvent(const World& world, std::string name,
                                        std::vector<Parameter> parameters) {
    if (auto* facade = Facade::Instance(world)) {
        facade->Execute(CustomAnalyticsCommands::LogEvent,
                        AnalyticsEvent{std::move(name), std::move(parameters)}, RequireReceiver);
    }
}

void CustomAnalyticsShortcuts::SetUserProperty(const World& world, std::string name, std::string value) {
    if (auto* facade = Facade::Instance(world)) {
        facade->Execute(CustomAnalyticsCommands::SetUserProperty,
                        UserProperty{std::move(name), std::move(value)}, RequireReceiver);
    }
}

void CustomAnalyticsShortcuts::LogException(const World& world, std::exception_ptr exception,
                                            std::string path) {
    if (auto* facade = Facade::Instance(world)) {
        LogException(*facade, std::move(exception), std::move(path));
    }
}

void CustomAnalyticsShortcuts::LogException(Facade& facade, std::exception_ptr exception, std::string path) {
    // Facade::ReportNoHandler comes through here; were a receiver required, a missing analytics
    // handler would lead back to it without end.
    facade.Execute(CustomAnalyticsCommands::LogException,
                   LogExceptionParameters{std::move(exception), std::move(path)}, RequireReceiver);
}

}  // namespace tj

/*
 * Expands a text pattern pass by pass: RecursiveFormat replaces each outermost brace group, first
 * trying it as an argument index and then as a conditional call, and feeds the result to itself
 * until no opening brace remains. The helpers return no value to say that a group is not theirs,
 * and throw when it is theirs but wrong. Format is the outer layer that turns such throws into a
 * logged, visible fallback string.
 */
#include "framework/localization/localization_formatter.h"

#include <optional>
#include <stdexcept>

#include "framework/bus/analytics.h"
#include "framework/bus/facade.h"
#include "framework/contracts/analytics_commands.h"
#include "framework/logging/log.h"

namespace tj {
namespace {

// Iterations 0 to 9 run and iteration 10 throws before looking at the text, which ends the
// otherwise endless case of an argument "{0}" that puts itself in.
constexpr int kMaxIterations = 10;

// The whole text must be the number: "12" gives 12, while "12x", an empty text and a number too
// large for int give none.
std::optional<int> ParseInt(const std::string& text) {
    try {
        std::size_t used = 0;
        const int value = std::stoi(text, &used);
        return used == text.size() ? std::optional<int>(value) : std::nullopt;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

std::string Joined(const LocArgs& data, const char* separator) {
    std::string out;
    for (std::size_t i = 0; i < data.size(); ++i) {
        out += (i > 0 ? separator : "") + data[i].text;
    }
    return out;
}

std::optional<std::string> ReplaceValue(const std::string& inner, const LocArgs& data) {
    auto index = ParseInt(inner);
    if (!index) {
        return std::nullopt;
    }
    if (*index < 0 || *index >= static_cast<int>(data.size())) {
        throw std::invalid_argument(
            "Index (zero based) must be greater than or equal to zero and less than the size "
            "of the argument list.");
    }
    return data[static_cast<std::size_t>(*index)].text;
}

// The call's argument is a position in data, not the number itself: IsPlural(0) with the data "3"
// parses "3" and gives true. Zero counts as not plural.
bool RunFunction(const std::string& name, const std::vector<std::string>& arguments, const LocArgs& data) {
    auto index = arguments.empty() ? std::nullopt : ParseInt(arguments[0]);
    if (!index || *index < 0 || *index >= static_cast<int>(data.size())) {
        throw std::invalid_argument("Argument is not an integer.");
    }
    auto value = ParseInt(data[static_cast<std::size_t>(*index)].text);
    if (!value) {
        throw std::invalid_argument("Argument is not an integer.");
    }
    if (name == "IsPlural") {
        return *value > 1;
    }
    if (name == "IsNotPlural") {
        return *value < 2;
    }
    if (name == "IsPair") {
        return *value == 2;
    }
    throw std::invalid_argument("Unknown function " + name);
}

// An empty string means the condition was false and the group vanishes; no value means the group
// is not a call at all. Only the first colon divides, so the chosen text may contain others.
std::optional<std::string> ConditionalString(const std::string& inner, const LocArgs& data) {
    const auto colon = inner.find(':');
    if (colon == std::string::npos) {
        return std::nullopt;
    }
    const std::string call = inner.substr(0, colon);
    const auto open = call.find('(');
    if (open == std::string::npos || call.back() != ')') {
        return std::nullopt;
    }
    // For "IsPlural(0)" the bracket is at 8 and the size is 11, so one character, "0", is taken.
    std::string argumentText = call.substr(open + 1, call.size() - open - 2);
    std::erase(argumentText, ' ');
    std::vector<std::string> arguments;
    for (std::size_t start = 0;;) {
        const auto comma = argumentText.find(',', start);
        arguments.push_back(
            argumentText.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (comma == std::string::npos) {
            break;
        }
        start = comma + 1;
    }
    if (!RunFunction(call.substr(0, open), arguments, data)) {
        return std::string();
    }
    std::string result = inner.substr(colon + 1);
    // The size test keeps a lone quote from counting as both the opening and the closing one.
    if (result.size() >= 2 && result.front() == '"' && result.back() == '"') {
        result = result.substr(1, result.size() - 2);
    }
    return result;
}

}  // namespace

std::string LocalizationFormatter::RecursiveFormat(const std::string& text, const LocArgs& data,
                                                   int iteration) {
    if (iteration >= kMaxIterations) {
        throw std::invalid_argument(
            "Max iteration number reached. Recursive call in the format string is too deep.");
    }
    if (text.find('{') == std::string::npos) {
        return text;
    }
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '{') {
            out += text[i];
            continue;
        }
        // Counting depth keeps nested groups whole: in {IsPlural(0):"{0} coins"} the inner {0}
        // stays in the chosen text and is filled on the next pass.
        int depth = 0;
        std::size_t end = i;
        for (; end < text.size(); ++end) {
            depth += text[end] == '{' ? 1 : text[end] == '}' ? -1 : 0;
            if (depth == 0) {
                break;
            }
        }
        if (end >= text.size()) {
            throw std::invalid_argument("Unclosed bracket");
        }
        const std::string inner = text.substr(i + 1, end - i - 1);
        auto replaced = ReplaceValue(inner, data);
        if (!replaced) {
            replaced = ConditionalString(inner, data);
        }
        if (!replaced) {
            throw std::invalid_argument("Unknown format");
        }
        out += *replaced;
        i = end;
    }
    return RecursiveFormat(out, data, iteration + 1);
}

std::string LocalizationFormatter::Format(const std::string& text, const LocArgs& data, const World* world) {
    try {
        return RecursiveFormat(text, data, 0);
    } catch (const std::exception& error) {
        LocalizationLogger.Log(
            "Error formatting key \"" + text + "\" with data \"" + Joined(data, ",") +
                "\". It will return key: \"key\", data: \"data\" string for debugging. Error: " +
                error.what(),
            LogSeverity::Warning);
        if (world != nullptr) {
            if (auto* bus = Facade::Instance(*world)) {
                bus->Execute(
                    AnalyticsCommands::LogException,
                    LogExceptionParameters{std::current_exception(), "LogExceptionParameters.Format"});
            }
        }
        return "key: " + text + ", data: " + Joined(data, ", ");
    }
}

}  // namespace tj

/*
 * Turns events, user properties and exceptions into JSON lines and keeps part of them in memory.
 * The public logging methods each build one line and hand it to Write, which does nothing until
 * OpenFile has been called. Memory is updated whether or not the file can be written.
 */
#include "services/analytics/analytics_sink.h"

#include <nlohmann/json.hpp>

namespace tj {
namespace {

// Keys keep the order of the list. A repeated name gives one key, in its first position with its
// last value: level 3 followed by level 5 is written as level 5.
nlohmann::ordered_json ParameterObject(const std::vector<Parameter>& parameters) {
    auto object = nlohmann::ordered_json::object();
    for (const auto& parameter : parameters) {
        std::visit([&](const auto& value) { object[parameter.parameterName] = value; },
                   parameter.parameterValue);
    }
    return object;
}

/// Cuts the texts that are too long, as the service does, and says which on the analytics channel.
void CutLongTexts(AnalyticsEvent& event) {
    for (auto& parameter : event.parameters) {
        auto* text = std::get_if<std::string>(&parameter.parameterValue);
        if (text != nullptr && text->size() > AnalyticsSink::kMaxTextLength) {
            AnalyticsLogger.Log("The value of " + parameter.parameterName + " in " + event.name +
                                    " is longer than 100 characters and was cut: " + *text,
                                LogSeverity::Error);
            text->resize(AnalyticsSink::kMaxTextLength);
        }
    }
}

}  // namespace

void AnalyticsSink::OpenFile(const std::filesystem::path& file, std::uintmax_t maxBytes) {
    // A second call replaces the file used so far.
    _file = std::make_unique<JsonLinesFile>(file, maxBytes);
}

void AnalyticsSink::LogEvent(AnalyticsEvent event, double unixSeconds) {
    // Cutting comes first so that the file and the memory hold the same texts.
    CutLongTexts(event);
    nlohmann::ordered_json line{{"time", unixSeconds}, {"event", event.name}};
    if (!event.parameters.empty()) {
        line["parameters"] = ParameterObject(event.parameters);
    }
    Write(line.dump());
    // At 100000 events the oldest 10000 go, which leaves 90001 after the new one is added. Erasing
    // from the front shifts all the remaining events, so that cost falls once in 10000 calls.
    if (_launchEvents.size() >= kMaxLaunchEvents) {
        // Drop the oldest tenth at once rather than one event per call.
        _launchEvents.erase(_launchEvents.begin(), _launchEvents.begin() + kMaxLaunchEvents / 10);
    }
    _launchEvents.push_back(std::move(event));
}

void AnalyticsSink::SetUserProperty(const std::string& name, const std::string& value, double unixSeconds) {
    // Memory keeps the latest value per name, while the file gets a line for each call.
    _userProperties[name] = value;
    Write(nlohmann::ordered_json{{"time", unixSeconds}, {"userProperty", name}, {"value", value}}.dump());
}

void AnalyticsSink::LogException(const std::string& message, const std::string& path, double unixSeconds) {
    // Only the count stays in memory; the message and path go to the file alone.
    ++_exceptions;
    nlohmann::ordered_json line{{"time", unixSeconds}, {"exception", message}};
    if (!path.empty()) {
        line["path"] = path;
    }
    Write(line.dump());
}

std::string AnalyticsSink::ParametersJson(const std::vector<Parameter>& parameters) {
    return ParameterObject(parameters).dump();
}

void AnalyticsSink::Write(const std::string& line) {
    if (!_file) {
        return;
    }
    const bool written = _file->Append(line);
    // Warns once per run of failures, though each line is still tried. Failed, failed, written,
    // failed gives two warnings, because the success clears the flag.
    if (!written && !_writeFailed) {
        AnalyticsLogger.Log("Cannot write " + _file->File().string() + "; events are kept in memory only",
                            LogSeverity::Warning);
    }
    _writeFailed = !written;
}

}  // namespace tj

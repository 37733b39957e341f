#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/bus/analytics.h"
#include "framework/logging/log.h"
#include "services/analytics/json_lines_file.h"

namespace tj {

inline constexpr ChannelLogger AnalyticsLogger{"Analytics"};

/// Where the local analytics service puts what it receives: this launch's events in memory, in order (the
/// playtest's `events` and the tests read them), and every event, user property and crash report as a JSON
/// line in a size-bounded file of the data folder. A text value longer than 100 characters is cut to its
/// first 100, with an error on the analytics channel, as the service would. Without a file (no data folder)
/// only the memory keeps them. The memory keeps the newest events up to a generous bound, so an endless run
/// cannot grow without limit.
class AnalyticsSink {
public:
    static constexpr std::size_t kMaxTextLength = 100;
    static constexpr std::size_t kMaxLaunchEvents = 100000;
    static constexpr std::uintmax_t kDefaultMaxFileBytes = std::uintmax_t{2} * 1024 * 1024;
    static constexpr const char* kFileName = "analytics.jsonl";

    /// Starts writing to `file` as well.
    void OpenFile(const std::filesystem::path& file, std::uintmax_t maxBytes = kDefaultMaxFileBytes);

    void LogEvent(AnalyticsEvent event, double unixSeconds);
    void SetUserProperty(const std::string& name, const std::string& value, double unixSeconds);
    void LogException(const std::string& message, const std::string& path, double unixSeconds);

    [[nodiscard]] const std::vector<AnalyticsEvent>& LaunchEvents() const { return _launchEvents; }
    [[nodiscard]] const std::map<std::string, std::string>& UserProperties() const { return _userProperties; }
    [[nodiscard]] int ExceptionCount() const { return _exceptions; }
    [[nodiscard]] const JsonLinesFile* File() const { return _file.get(); }

    /// The parameters as one JSON object text: texts as strings, whole numbers and numbers as numbers.
    [[nodiscard]] static std::string ParametersJson(const std::vector<Parameter>& parameters);

private:
    void Write(const std::string& line);

    std::vector<AnalyticsEvent> _launchEvents;
    std::map<std::string, std::string> _userProperties;
    int _exceptions = 0;
    std::unique_ptr<JsonLinesFile> _file;
    bool _writeFailed = false;
};

}  // namespace tj

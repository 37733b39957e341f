#pragma once

#include <map>

#include "engine/routine/scheduler.h"
#include "engine/scene/asset.h"
#include "services/analytics/analytics_sink.h"
#include "services/analytics/launch_record.h"

namespace tj {

class Fields;
class IntVariable;
class StorageSystem;
class World;
struct AdAttemptData;

/// The local analytics service of the game, as a data asset that is enabled before any scene. When it is
/// enabled it registers its bus handler (so the launch questions and every event of start-up reach it,
/// `loading_start` included), opens `analytics.jsonl` in the data folder, counts this launch as a session
/// and starts counting the seconds played, which stop while the application is paused. It offers itself as
/// a world module, so tools read this launch's events without knowing the bus.
///
/// Once the saves are loaded it stamps the first open of the install (Unix seconds) into `firstOpenTime`,
/// while that still reads 0, and never changes it afterwards.
///
/// Data: `maxFileKilobytes` (the bound of the events file, 2048 by default), `saveInterval` (seconds between
/// writes of the time played, 30 by default; it is also written when the game pauses or quits),
/// `storageSystem`, `firstOpenTime`.
class AnalyticsSystem final : public Asset {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    void LogEvent(AnalyticsEvent event);
    void SetUserProperty(const std::string& name, const std::string& value);
    void LogException(const std::string& message, const std::string& path);
    /// Sends "ad_show_attempt": the attempt's values, the seconds since the last ad of its kind, how many
    /// attempts this run has made for its format and placement, and whether the device is online.
    void LogAdAttempt(const AdAttemptData& attempt);

    [[nodiscard]] const AnalyticsSink& Sink() const { return _sink; }
    [[nodiscard]] const std::vector<AnalyticsEvent>& LaunchEvents() const { return _sink.LaunchEvents(); }
    [[nodiscard]] const LaunchRecord& Launch() const { return _launch; }

private:
    void CountSecond();
    void OnPause(bool paused);
    void StampFirstOpen();

    int _maxFileKilobytes = 2048;
    int _saveInterval = 30;
    Ref<StorageSystem> _storageSystem;
    Ref<IntVariable> _firstOpenTime;
    AnalyticsSink _sink;
    LaunchRecord _launch;
    TimerHandle _counter;
    bool _paused = false;
    bool _registered = false;
    int _unsavedSeconds = 0;
    std::map<std::string, int> _adAttempts;
};

}  // namespace tj

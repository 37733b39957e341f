/*
 * Connects the analytics sink and the launch record to the running game. OnEnable opens the events
 * file, begins the launch record, starts a one-second counter and registers with the bus; from
 * then on, commands reach the public logging methods through AnalyticsSubsystem. Those methods
 * stamp the world clock's time and pass everything to the sink. Time played goes into the launch
 * record, which is saved at intervals, on pause and on quit.
 */
#include "services/analytics/analytics_system.h"

#include <algorithm>

#include "engine/scene/fields.h"
#include "engine/scene/world.h"
#include "framework/bus/facade.h"
#include "framework/contracts/initializer_events.h"
#include "framework/contracts/service_commands.h"
#include "framework/storage/quorvel_game_data.h"
#include "framework/storage/storage_system.h"
#include "framework/variables/variable_kinds.h"
#include "platform/device/device_info.h"
#include "platform/storage/preference_store.h"
#include "services/ads/ads_commands.h"
#include "services/analytics/ad_attempt.h"
#include "services/analytics/analytics_subsystem.h"
#include "services/service_platform.h"

namespace tj {

void AnalyticsSystem::Describe(Fields& fields) {
    fields("maxFileKilobytes", _maxFileKilobytes);
    fields("saveInterval", _saveInterval);
    fields("storageSystem", _storageSystem);
    fields("firstOpenTime", _firstOpenTime);
}

void AnalyticsSystem::OnEnable() {
    auto& world = GetWorld();
    world.Provide<AnalyticsSystem>(*this);
    const auto platform = ServicePlatform::Of(world);
    // Without a data folder no file is opened and the sink works from memory alone.
    if (!platform.dataPath.empty()) {
        // The lower bound of 1 turns a zero or negative setting into 1024 bytes; the default 2048
        // gives 2097152. The cast comes before the multiplication so that a large setting cannot
        // overflow int.
        _sink.OpenFile(platform.dataPath / AnalyticsSink::kFileName,
                       static_cast<std::uintmax_t>(std::max(_maxFileKilobytes, 1)) * 1024);
    }
    const std::string version =
        platform.device != nullptr ? std::string(platform.device->AppVersion()) : std::string();
    // Must come before the log line and the bus registration below, since both the log and the
    // launch questions read _launch.
    _launch = LaunchRecord::Begin(platform.plainStore, version);
    AnalyticsLogger.Log("Session " + std::to_string(_launch.SessionCount()) +
                            (_launch.IsLaunchAfterInstall() ? ", first launch after install"
                             : _launch.IsLaunchAfterUpgrade()
                                 ? ", first launch after upgrade from " + _launch.PreviousVersion()
                                 : std::string()),
                        LogSeverity::Info);

    // Outside the _registered check because OnDisable stops the counter, so every enable has to
    // start it again.
    _counter = world.GetScheduler().Every(
        *this, 1.0, [this] { CountSecond(); }, true);
    // Bus registration happens once per object; repeating it on a second enable would add the
    // subscriptions again and handle each pause twice.
    if (!_registered) {
        _registered = true;
        auto& bus = Facade::CreateInstance(world);
        bus.AddSubscriber<bool>(
            ApplicationSubsystemEvents::OnApplicationPause, [this](const bool& paused) { OnPause(paused); },
            *this);
        bus.AddSubscriber(
            ApplicationSubsystemEvents::OnApplicationQuit, [this] { _launch.Save(); }, *this);
        bus.AddSystem(std::make_unique<AnalyticsSubsystem>(*this));
        if (auto* storage = _storageSystem.Get()) {
            // The stamp is a saved value: it is read only once the saves are in.
            storage->onSystemInitialized.Connect(*this, [this] { StampFirstOpen(); });
        }
    }
}

void AnalyticsSystem::StampFirstOpen() {
    // Zero means not yet stamped, so a time loaded from the saves is left alone.
    if (_firstOpenTime && _firstOpenTime->Value() == 0) {
        _firstOpenTime->SetValue(static_cast<int>(GetWorld().GetClock().UnixSeconds()));
    }
}

void AnalyticsSystem::OnDisable() {
    // Assets are disabled as the world ends, after its modules and the platform's stores are gone: the time
    // played was written at the last quit, pause or interval.
    _counter.Stop();
}

void AnalyticsSystem::CountSecond() {
    if (_paused) {
        return;
    }
    _launch.AddTimeSpent(1);
    // With an interval of 30 the save falls on the 30th counted second; an interval of 0 or less
    // saves every second. Paused seconds are not counted. A save made by OnPause does not reset
    // _unsavedSeconds, so after a pause at 20 the next interval save comes 10 played seconds
    // later.
    if (++_unsavedSeconds >= std::max(_saveInterval, 1)) {
        _unsavedSeconds = 0;
        _launch.Save();
    }
}

void AnalyticsSystem::OnPause(bool paused) {
    // The timer keeps running during a pause; this flag is what makes CountSecond skip.
    _paused = paused;
    if (paused) {
        _launch.Save();
    }
}

void AnalyticsSystem::LogEvent(AnalyticsEvent event) {
    _sink.LogEvent(std::move(event), GetWorld().GetClock().UnixSeconds());
}

void AnalyticsSystem::SetUserProperty(const std::string& name, const std::string& value) {
    _sink.SetUserProperty(name, value, GetWorld().GetClock().UnixSeconds());
}

void AnalyticsSystem::LogException(const std::string& message, const std::string& path) {
    _sink.LogException(message, path, GetWorld().GetClock().UnixSeconds());
}

// Gathers what the attempt itself does not carry, namely the time since the last ad, the
// connection state and a running number, then logs everything as one event. It asks the bus only
// for commands that have a handler, so it also works without the ads or connectivity services.
void AnalyticsSystem::LogAdAttempt(const AdAttemptData& attempt) {
    auto* bus = Facade::Instance(GetWorld());
    // The ads' and the network's answers; defaults when their services are not there.
    const Command& sinceShown = attempt.asReward ? AdsServiceCommands::RewardedAdsTimePassedSinceShown
                                                 : AdsServiceCommands::InterstitialAdsTimePassedSinceShown;
    // The float answer is truncated, so 12.9 seconds becomes 12. A result of 0 can also mean that
    // nobody could answer.
    const int sinceLastAd =
        bus != nullptr && bus->HasHandler(sinceShown) ? static_cast<int>(bus->Execute<float>(sinceShown)) : 0;
    // An unknown connection counts as online: has_internet is "False" only when a handler says so.
    const bool online = bus == nullptr || !bus->HasHandler(ConnectivityCommands::HasInternet) ||
                        bus->Execute<bool>(ConnectivityCommands::HasInternet);
    // A key seen for the first time starts at 0 in the map, so numbering begins at 1. Format
    // "rewarded" with placement "shop" counts under "rewarded_shop", apart from other placements.
    // The counts live in this object and are not saved.
    const int attemptNumber = ++_adAttempts[attempt.format + "_" + attempt.placement];

    std::vector<Parameter> parameters{
        Parameter("guid", attempt.guid),
        Parameter("format", attempt.format),
        Parameter("ad_unit_id", attempt.adUnitId),
        Parameter("waterfall_name", attempt.waterfallName),
        Parameter("placement", attempt.placement),
        Parameter("status", attempt.status),
        Parameter("network", attempt.network),
        Parameter("level", attempt.level),
        Parameter("seconds_since_start", attempt.secondsSinceStart),
        Parameter("seconds_since_last_ad", sinceLastAd),
        Parameter("seconds_since_last_load_call", attempt.secondsSinceLastLoadCall),
        Parameter("attempt_number", attemptNumber),
        Parameter("creative_id", attempt.creativeId),
        Parameter("load_attempts", attempt.totalLoadFails),
        Parameter("has_internet", FlagText(online)),
        Parameter("as_reward", FlagText(attempt.asReward)),
    };
    // Appended last, so if one of these repeats a name from above, its value is the one that ends
    // up in the JSON line, while the event in memory keeps both.
    parameters.insert(parameters.end(), attempt.dynamicFloorParameters.begin(),
                      attempt.dynamicFloorParameters.end());
    LogEvent(AnalyticsEvent{"ad_show_attempt", std::move(parameters)});
}

}  // namespace tj

#include "services/analytics/analytics_system.h"

#include <algorithm>

#include "engine/scene/fields.h"
#include "engine/scene/world.h"
#include "framework/bus/facade.h"
#include "framework/contracts/initializer_events.h"
#include "framework/systems/platform_access.h"
#include "platform/device/device_info.h"
#include "platform/storage/preference_store.h"
#include "services/analytics/analytics_subsystem.h"

namespace tj {

void AnalyticsSystem::Describe(Fields& fields) {
    fields("maxFileKilobytes", _maxFileKilobytes);
    fields("saveInterval", _saveInterval);
}

void AnalyticsSystem::OnEnable() {
    auto& world = GetWorld();
    world.Provide<AnalyticsSystem>(*this);
    auto* access = PlatformAccess::Of(world);
    PreferenceStore* store = access != nullptr ? access->plainStore : nullptr;
    if (store != nullptr) {
        // The plain store lives in the data folder, beside the files of the other services.
        _sink.OpenFile(store->File().parent_path() / AnalyticsSink::kFileName,
                       static_cast<std::uintmax_t>(std::max(_maxFileKilobytes, 1)) * 1024);
    }
    const std::string version = access != nullptr && access->device != nullptr
                                    ? std::string(access->device->AppVersion())
                                    : std::string();
    _launch = LaunchRecord::Begin(store, version);
    AnalyticsLogger.Log("Session " + std::to_string(_launch.SessionCount()) +
                            (_launch.IsLaunchAfterInstall() ? ", first launch after install"
                             : _launch.IsLaunchAfterUpgrade()
                                 ? ", first launch after upgrade from " + _launch.PreviousVersion()
                                 : std::string()),
                        LogSeverity::Info);

    _counter = world.GetScheduler().Every(
        *this, 1.0, [this] { CountSecond(); }, true);
    if (!_registered) {
        _registered = true;
        auto& bus = Facade::CreateInstance(world);
        bus.AddSubscriber<bool>(
            ApplicationSubsystemEvents::OnApplicationPause, [this](const bool& paused) { OnPause(paused); },
            *this);
        bus.AddSubscriber(
            ApplicationSubsystemEvents::OnApplicationQuit, [this] { _launch.Save(); }, *this);
        bus.AddSystem(std::make_unique<AnalyticsSubsystem>(*this));
    }
}

void AnalyticsSystem::OnDisable() {
    // Assets are disabled as the world ends, after its modules are gone: touch nothing of the world here.
    _counter.Stop();
    _launch.Save();
}

void AnalyticsSystem::CountSecond() {
    if (_paused) {
        return;
    }
    _launch.AddTimeSpent(1);
    if (++_unsavedSeconds >= std::max(_saveInterval, 1)) {
        _unsavedSeconds = 0;
        _launch.Save();
    }
}

void AnalyticsSystem::OnPause(bool paused) {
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

}  // namespace tj

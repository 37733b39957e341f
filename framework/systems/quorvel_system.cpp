/*
 * Times a system's start-up and makes its ready mark take effect once. Initialize stamps the start
 * and may arm the failsafe; the system's own report and the failsafe both go through
 * MarkInitialized, which hands ApplyMark to the main thread, where the state changes and the
 * signal fires.
 */
#include "framework/systems/quorvel_system.h"

#include <fmt/format.h>

#include "framework/bus/analytics.h"
#include "framework/logging/log.h"
#include "framework/systems/loading_time.h"
#include "framework/variables/dispatcher.h"

namespace tj {

void QuorvelSystem::Describe(Fields& fields) {
    fields("dependencies", _dependencies);
    fields("useFailsafe", _useFailsafe);
    fields("forceInitTime", _forceInitTime);
}

void QuorvelSystem::Initialize() {
    auto& world = GetWorld();
    _initStartTime = LoadingTime::Current(world);
    _initStartFrame = world.Frame();
    SystemsLogger.Log("Initializing " + Name() + "...", LogSeverity::Info);
    if (_useFailsafe) {
        // A timer left from an earlier Initialize is stopped first, so that it can't cut the new
        // run short.
        _failsafe.Stop();
        _failsafe = world.GetScheduler().After(*this, _forceInitTime, [this] {
            if (_initialized) {
                return;
            }
            // Set before the mark, so listeners of the ready signal can already tell that the
            // system was forced.
            _wasForceInit = true;
            MarkInitialized(SystemInitializationStatus::Ok);
            SystemsLogger.Log("Forcefully initializing system: " + Name(), LogSeverity::Warning);
            CustomAnalyticsShortcuts::LogEvent(
                GetWorld(), "system_force_init",
                {{"system", Name()}, {"time", LoadingTime::Current(GetWorld()) - _initStartTime}});
        });
    }
}

// Clears the ready flag so that a later mark counts again, and stops the timer that could
// otherwise mark the reset system ready. The recorded times and status stay until the next run
// overwrites them.
void QuorvelSystem::Reset() {
    _initialized = false;
    _wasForceInit = false;
    _failsafe.Stop();
}

void QuorvelSystem::MarkInitialized(SystemInitializationStatus status) {
    Dispatcher::RunOnMain(GetWorld(), *this, [this, status] { ApplyMark(status); });
}

void QuorvelSystem::ApplyMark(SystemInitializationStatus status) {
    // The first mark wins; a later one, even with another status, changes nothing and fires no
    // signal.
    if (_initialized) {
        return;
    }
    _initialized = true;
    _status = status;
    _failsafe.Stop();
    auto& world = GetWorld();
    _initializationTime = LoadingTime::Current(world) - _initStartTime;
    _initializationFrames = world.Frame() - _initStartFrame;
    onSystemInitialized.Emit();
    SystemsLogger.Log(fmt::format("{} initialized in Time: {}, Frames: {}. STARTED AT: {}", Name(),
                                  _initializationTime, _initializationFrames, _initStartTime),
                      LogSeverity::Info);
}

}  // namespace tj

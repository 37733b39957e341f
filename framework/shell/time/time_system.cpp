/*
 * Keeps a running total of the time spent paused and subtracts it from the world's real time, and
 * passes on the device clock in whole seconds. Pause notices reach OnPause through the listener
 * set up in Initialize; the start of a pause is remembered and its length joins the total when it
 * ends. The subsystem made here answers bus commands by calling the same getters.
 */
#include "framework/shell/time/time_system.h"

#include <cmath>

#include "engine/scene/world.h"
#include "framework/bus/facade.h"
#include "framework/contracts/initializer_events.h"
#include "framework/contracts/service_commands.h"
#include "framework/events/event_assets.h"

namespace tj {

void TimeSystem::Describe(Fields& fields) {
    QuorvelSystem::Describe(fields);
    fields("pauseEvent", _pause.Event());
}

void TimeSystem::Initialize() {
    QuorvelSystem::Initialize();
    _pause.Listen(*this, [this](bool pause) { OnPause(pause); });
    MarkInitialized(SystemInitializationStatus::Ok);
}

void TimeSystem::OnDisable() {
    _pause.Stop(*this);
}

std::unique_ptr<Subsystem> TimeSystem::CreateSubsystem() {
    return std::make_unique<TimeSubsystem>(*this);
}

void TimeSystem::OnPause(bool pause) {
    // A repeated notice must not move the start of the pause or add its length twice.
    if (pause == _isPaused) {
        return;
    }
    const double now = GetWorld().RealTime();
    if (pause) {
        _pauseStartTime = now;
    } else {
        // Paused at 10 and resumed at 25 adds 15, so at real time 40 SecondsSinceStart gives 25.
        _pauseTime += now - _pauseStartTime;
    }
    _isPaused = pause;
}

int TimeSystem::SecondsSinceStart() const {
    // nearbyint rounds in the default mode, to the nearest with halves to even.
    return static_cast<int>(std::nearbyint(GetWorld().RealTime() - _pauseTime));
}

std::int64_t TimeSystem::GetTimestamp() const {
    return static_cast<std::int64_t>(std::floor(GetWorld().GetClock().UnixSeconds()));
}

void TimeSubsystem::AddSupportedCommandGroups() {
    SupportCommands<TimeCommands>();
}

std::any TimeSubsystem::ExecuteCommand(const Command& command, const std::any&) {
    // With _system empty, even a known command falls through to the throw.
    if (_system && command == TimeCommands::SecondsSinceStart) {
        return _system->SecondsSinceStart();
    }
    if (_system && command == TimeCommands::GetTimestamp) {
        return _system->GetTimestamp();
    }
    throw CommandNotSupported(command);
}

}  // namespace tj

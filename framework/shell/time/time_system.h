#pragma once

#include <cstdint>
#include <memory>

#include "framework/bus/subsystem.h"
#include "framework/shell/time/pause_listener.h"
#include "framework/systems/quorvel_system.h"

namespace tj {

/// The device's clocks for the live features: seconds the game has run, less the time it spent paused in the
/// background, and the device's Unix time. Both are also on the bus (`TimeCommands`).
///
/// Data: `pauseEvent` (the application's pause notification; without it, the bus's
/// `ApplicationSubsystemEvents.OnApplicationPause`).
class TimeSystem final : public QuorvelSystem, public SubsystemCreator {
public:
    void Describe(Fields& fields) override;
    void Initialize() override;
    void OnDisable() override;
    std::unique_ptr<Subsystem> CreateSubsystem() override;

    void OnPause(bool pause);
    /// Real seconds since start-up less the paused time, rounded half to even; a pause in progress still
    /// counts until it ends.
    [[nodiscard]] int SecondsSinceStart() const;
    [[nodiscard]] std::int64_t GetTimestamp() const;

private:
    PauseListener _pause;
    double _pauseTime = 0;
    bool _isPaused = false;
    double _pauseStartTime = 0;
};

/// Answers `TimeCommands` for the time system; other commands of the group are refused.
class TimeSubsystem final : public Subsystem {
public:
    explicit TimeSubsystem(TimeSystem& system) : _system(system) {}
    void AddSupportedCommandGroups() override;
    std::any ExecuteCommand(const Command& command, const std::any& parameters) override;

private:
    Ref<TimeSystem> _system;
};

}  // namespace tj

#pragma once

#include <any>

#include "engine/core/trackable.h"
#include "framework/bus/subsystem.h"

namespace tj {

class AnalyticsSystem;

/// The bus handler of the analytics service: the analytics front's commands (events, user properties,
/// exceptions) and the service's questions (launch after install or upgrade, sessions, seconds played).
/// Tutorials completed become "tutorial_" plus the tutorial's name. It only forwards to its system, and
/// once the system is gone it answers as a service that knows nothing.
class AnalyticsSubsystem final : public Subsystem {
public:
    explicit AnalyticsSubsystem(AnalyticsSystem& system);

    void AddSupportedCommandGroups() override;
    std::any ExecuteCommand(const Command& command, const std::any& parameters) override;

private:
    Ref<AnalyticsSystem> _system;
};

}  // namespace tj

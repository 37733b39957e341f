#pragma once

#include "engine/core/trackable.h"
#include "framework/bus/subsystem.h"

namespace tj {

class CloudTimeSystem;

/// Answers `CloudTimeCommands` for the cloud-time system: whether it is synchronised, and the corrected Unix
/// time. The group's other commands are refused with `CommandNotSupported`.
class CloudTimeSubsystem final : public Subsystem {
public:
    explicit CloudTimeSubsystem(CloudTimeSystem& system) : _system(system) {}
    void AddSupportedCommandGroups() override;
    std::any ExecuteCommand(const Command& command, const std::any& parameters) override;

private:
    Ref<CloudTimeSystem> _system;
};

}  // namespace tj

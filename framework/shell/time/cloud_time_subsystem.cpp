/*
 * Turns bus commands into calls on the cloud-time system and returns each answer in a std::any.
 */
#include "framework/shell/time/cloud_time_subsystem.h"

#include "framework/shell/time/cloud_time_system.h"
#include "framework/shell/time/time_commands.h"

namespace tj {

void CloudTimeSubsystem::AddSupportedCommandGroups() {
    SupportCommands<CloudTimeCommands>();
}

std::any CloudTimeSubsystem::ExecuteCommand(const Command& command, const std::any&) {
    if (command == CloudTimeCommands::IsSynced) {
        return _system && _system->IsSynced();
    }
    // Without the system this falls through to the throw, whereas IsSynced answers false.
    if (command == CloudTimeCommands::GetTimestamp && _system) {
        return _system->GetTimestamp();
    }
    throw CommandNotSupported(command);
}

}  // namespace tj

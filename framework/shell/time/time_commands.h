#pragma once

#include <string_view>

#include "framework/bus/command.h"

namespace tj {

/// The corrected clock on the bus. `IsSynced` answers a bool and `GetTimestamp` the corrected Unix time as an
/// int64; the handler refuses the group's other commands.
struct CloudTimeCommands {
    static constexpr std::string_view kGroup = "CloudTimeCommands";
    static inline const Command SecondsSinceStart{kGroup, "SecondsSinceStart"};
    static inline const Command Timestamp{kGroup, "Timestamp"};
    static inline const Command TimestampUTC{kGroup, "TimestampUTC"};
    static inline const Command IsSynced{kGroup, "IsSynced"};
    static inline const Command GetTimestamp{kGroup, "GetTimestamp"};
};

/// Notified when a synchronisation attempt has finished, whether it succeeded or not.
struct CloudTimeEvents {
    static constexpr std::string_view kGroup = "CloudTimeEvents";
    static inline const Event OnSyncedTime{kGroup, "OnSyncedTime"};
};

}  // namespace tj

#pragma once

#include <string_view>

#include "framework/bus/command.h"

namespace tj {

/// The companion rewards app's standing of this player, as its client answers `KivoraCommands.GetStatus`.
enum class UserStatus_Kivora { Unknown = 0, Kivora = 1, Restricted = 2, Banned = 3 };

/// "UNKNOWN", "KIVORA", "RESTRICTED", "BANNED", as refusal texts write it.
[[nodiscard]] inline const char* UpperName(UserStatus_Kivora status) {
    switch (status) {
        case UserStatus_Kivora::Unknown:
            return "UNKNOWN";
        case UserStatus_Kivora::Kivora:
            return "KIVORA";
        case UserStatus_Kivora::Restricted:
            return "RESTRICTED";
        case UserStatus_Kivora::Banned:
            return "BANNED";
    }
    return "UNKNOWN";
}

/// What the ads ask of the rewards-app client on the bus. Without a client nothing answers: the player
/// counts as `Unknown`, the normal ad units apply, and nothing is waited for.
struct KivoraCommands {
    static constexpr std::string_view kGroup = "KivoraCommands";
    static inline const Command GetStatus{kGroup, "GetStatus"};
    static inline const Command UseAdFallbackAdUnits{kGroup, "UseAdFallbackAdUnits"};
    /// NamedPars: ad_platform, ad_source, ad_unit_id, ad_unit_name, ad_format, currency, value,
    /// ad_info_network_placement.
    static inline const Command FireCustomAdImpression{kGroup, "FireCustomAdImpression"};
};

/// Notified once a launch when the client has settled the player's status.
struct KivoraEvents {
    static constexpr std::string_view kGroup = "KivoraEvents";
    static inline const Event OnReceiveInitialStatusRequest{kGroup, "OnReceiveInitialStatusRequest"};
};

}  // namespace tj

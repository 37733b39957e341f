#pragma once

#include <string_view>

#include "framework/bus/command.h"

namespace tj {

/// The player's standing with the companion rewards app, as its client last learned it.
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

/// The rewards-app client on the bus. `FireMilestone` takes the milestone id as a text;
/// `FireCustomAdImpression` takes NamedPars (ad_platform, ad_source, ad_unit_id, ad_unit_name, ad_format,
/// currency, value, ad_info_network_placement); the rest take nothing and answer the player's status
/// (`UserStatus_Kivora`), profile (texts, and an int for the age) and whether the fallback ad units apply.
/// Without a client nothing answers: the player counts as `Unknown`, the normal ad units apply, and a
/// milestone is dropped.
struct KivoraCommands {
    static constexpr std::string_view kGroup = "KivoraCommands";
    static inline const Command FireMilestone{kGroup, "FireMilestone"};
    static inline const Command FireCustomAdImpression{kGroup, "FireCustomAdImpression"};
    static inline const Command GetStatus{kGroup, "GetStatus"};
    static inline const Command GetGender{kGroup, "GetGender"};
    static inline const Command GetEmail{kGroup, "GetEmail"};
    static inline const Command GetAge{kGroup, "GetAge"};
    static inline const Command UseAdFallbackAdUnits{kGroup, "UseAdFallbackAdUnits"};
};

/// Notified once a launch when the client has settled the player's status (at once when the programme is
/// off).
struct KivoraEvents {
    static constexpr std::string_view kGroup = "KivoraEvents";
    static inline const Event OnReceiveInitialStatusRequest{kGroup, "OnReceiveInitialStatusRequest"};
};

}  // namespace tj

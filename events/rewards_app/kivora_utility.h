#pragma once

#include <string>

#include "events/rewards_app/kivora_contract.h"

namespace tj {

/// Whether the rewards-app programme applies, and why not when it does not.
struct KivoraVerdict {
    bool enabled = false;
    std::string reason;
};

/// The rules that decide whether the client talks to the rewards app at all, and whether it may report
/// milestones and ad revenue to its collector.
struct KivoraUtility {
    /// Off when switched off ("kivora_disabled"), or when the app is not installed and no user id is known
    /// ("kivora_not_installed").
    [[nodiscard]] static KivoraVerdict IsKivoraEnabled(bool kivoraEnabled, bool kivoraInstalled,
                                                       bool hasKivoraUserId);
    /// As `IsKivoraEnabled`, and then by the player's standing: a Kivora player is reported unless the
    /// attribution switch and the service's suppression are both on ("suppressed"); any other standing
    /// is not ("restricted", "banned", "unknown").
    [[nodiscard]] static KivoraVerdict IsKivoraCollectorEnabled(bool kivoraEnabled,
                                                                bool kivoraAttributionEnabled,
                                                                bool suppressed, bool kivoraInstalled,
                                                                bool hasKivoraUserId,
                                                                UserStatus_Kivora status);
    /// The status as analytics reports it: "ad_fallback", else "unknown", "not_banned", "restricted",
    /// "banned".
    [[nodiscard]] static std::string BanStatus(UserStatus_Kivora status, bool useAdFallbackAdUnits);
};

}  // namespace tj

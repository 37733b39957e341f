/*
 * Turns the switches, the app's presence and the player's standing into a verdict with a reason
 * code, and the standing into the word analytics gets. The functions keep no state, so a result
 * follows from the arguments alone, and the collector's verdict builds on the general one.
 */
#include "events/rewards_app/kivora_utility.h"

namespace tj {

KivoraVerdict KivoraUtility::IsKivoraEnabled(bool kivoraEnabled, bool kivoraInstalled, bool hasKivoraUserId) {
    if (!kivoraEnabled) {
        return {false, "kivora_disabled"};
    }
    if (!kivoraInstalled && !hasKivoraUserId) {
        return {false, "kivora_not_installed"};
    }
    return {true, ""};
}

KivoraVerdict KivoraUtility::IsKivoraCollectorEnabled(bool kivoraEnabled, bool kivoraAttributionEnabled,
                                                      bool suppressed, bool kivoraInstalled,
                                                      bool hasKivoraUserId, UserStatus_Kivora status) {
    // The general rules come first and their reason wins: with the programme off, a banned player
    // gives "kivora_disabled", not "banned".
    if (auto verdict = IsKivoraEnabled(kivoraEnabled, kivoraInstalled, hasKivoraUserId); !verdict.enabled) {
        return verdict;
    }
    switch (status) {
        case UserStatus_Kivora::Kivora:
            return kivoraAttributionEnabled && suppressed ? KivoraVerdict{false, "suppressed"}
                                                          : KivoraVerdict{true, ""};
        case UserStatus_Kivora::Restricted:
            return {false, "restricted"};
        case UserStatus_Kivora::Banned:
            return {false, "banned"};
        case UserStatus_Kivora::Unknown:
            // Leaves the switch for the refusal below, which also catches a value outside the
            // enumerators.
            break;
    }
    return {false, "unknown"};
}

std::string KivoraUtility::BanStatus(UserStatus_Kivora status, bool useAdFallbackAdUnits) {
    // The fallback flag outranks the standing: a banned player on fallback units is reported as
    // "ad_fallback".
    if (useAdFallbackAdUnits) {
        return "ad_fallback";
    }
    switch (status) {
        case UserStatus_Kivora::Kivora:
            return "not_banned";
        case UserStatus_Kivora::Restricted:
            return "restricted";
        case UserStatus_Kivora::Banned:
            return "banned";
        case UserStatus_Kivora::Unknown:
            break;
    }
    return "unknown";
}

}  // namespace tj

#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/bus/analytics.h"
#include "framework/contracts/analytics_commands.h"

namespace tj {

/// One attempt to show an interstitial or a rewarded ad, as the ads report it to analytics.
struct AdAttemptData {
    std::string guid;
    std::string adUnitId;
    std::string format;
    std::string waterfallName;
    std::string placement;
    int level = 0;
    std::string status;
    int secondsSinceStart = 0;
    int secondsSinceLastLoadCall = 0;
    std::string creativeId;
    std::string network;
    int totalLoadFails = 0;
    bool asReward = false;
    std::vector<Parameter> dynamicFloorParameters;
};

/// The analytics commands that only the services send: `AdAttemptEvent` carries an AdAttemptData and becomes
/// "ad_show_attempt".
struct AdAnalyticsCommands : AnalyticsCommands {
    static inline const Command AdAttemptEvent{kGroup, "AdAttemptEvent"};
};

/// Flags in analytics are the texts "True" and "False".
[[nodiscard]] inline std::string FlagText(bool value) {
    return value ? "True" : "False";
}

}  // namespace tj

#pragma once

#include <string>

#include "framework/logging/log.h"
#include "services/ads/ad_units.h"

namespace tj {

class QU_AdBase;
class World;

inline constexpr ChannelLogger AdsLogger{"Ads"};

/// The small reports every ads handler shares.
struct AdsUtils {
    /// The status of an attempt computed from its ad: "success" when loaded, "no_fill" after a load attempt
    /// that failed, "loading" while one runs, else "unknown" (also for no ad).
    [[nodiscard]] static std::string AttemptStatus(const QU_AdBase* ad);

    /// A refusal that needs no ad: logged, sent as "ad_show_attempt" with format, placement, status and
    /// level, and counted by the ads' debug counter.
    static void QuickReportConditionsViolated(World& world, AdFormat format, const std::string& placement,
                                              const std::string& result, int level);

    static void ReportEmptyAdId(AdFormat format);

    /// The handler's logging sub-channel: "Banner", "MRec", "Interstitial", "Rewarded".
    [[nodiscard]] static std::string SubChannel(AdFormat format);
};

}  // namespace tj

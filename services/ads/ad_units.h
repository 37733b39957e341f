#pragma once

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

namespace tj {

/// The formats of ads the game knows.
enum class AdFormat { Banner, MRec, Interstitial, Rewarded };

/// The format's name in analytics and logs: "banner", "mrec", "interstitial", "rewarded".
[[nodiscard]] const char* AdFormatName(AdFormat format);

/// One ad unit of the remote unit lists. The unit id used here is the Android mediation id (`android_id`);
/// the others are kept so that one list serves every platform.
struct AdUnit {
    bool isHighCpm = false;                 // is_high_cpm: a high-value unit
    std::string androidId;                  // android_id
    std::string androidBiddingSlot;         // android_bidding_slot
    std::string iosId;                      // ios_id
    std::string iosBiddingSlot;             // ios_bidding_slot
    std::string iosBiddingSlotWithIdfa;     // ios_bidding_slot_idfa
    int priority = 0;                       // priority
    bool useCustomRefreshCycle = false;     // use_custom_refresh_cycle
    std::vector<int> refreshCycle;          // refresh_cycle: seconds
    bool disableAutoRetries = false;        // disable_auto_retries
    bool disableSequentialCaching = false;  // disable_sequential_caching

    [[nodiscard]] const std::string& Id() const { return androidId; }
    /// Seconds before retrying a failed load under the unit's own cycle, or none when the service's own
    /// retrying applies: the cycle is off or empty. The n-th failure in a row waits `refreshCycle[n - 1]`,
    /// the last entry for every failure after the list.
    [[nodiscard]] std::optional<int> RetryDelay(int totalLoadFails) const;
};

/// The unit lists per format: {"banner_units", "interstitial_units", "rewarded_units", "mrec_units"}.
struct AdsUnitsData {
    std::vector<AdUnit> bannerUnits;
    std::vector<AdUnit> interstitialUnits;
    std::vector<AdUnit> rewardedUnits;
    std::vector<AdUnit> mrecUnits;

    [[nodiscard]] const std::vector<AdUnit>& Units(AdFormat format) const;
    [[nodiscard]] bool Empty() const;
};

void to_json(nlohmann::ordered_json& json, const AdUnit& unit);
void from_json(const nlohmann::ordered_json& json, AdUnit& unit);
void to_json(nlohmann::ordered_json& json, const AdsUnitsData& units);
void from_json(const nlohmann::ordered_json& json, AdsUnitsData& units);

}  // namespace tj

#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace tj {

/// The remote ads configuration: when each kind of ad may start, how often interstitials may follow each
/// other, ad breaks, the app-resume interstitial, and the revenue ceilings. A key that is absent, or of
/// another kind, leaves its field at 0 or false; the record has no other defaults, which is why the game
/// ships a full one. Written and read as JSON under the keys named beside each field.
struct AdSystemConfig {
    bool adsDisabled = false;               // ads_disabled
    int bannerStart = 0;                    // banner_start: level from which banners may show
    int bannerSessionStart = 0;             // banner_session_start
    int bannerTimeStart = 0;                // banner_time_start: seconds played
    int interstitialStart = 0;              // interstitial_start
    int interstitialSessionStart = 0;       // interstitial_session_start
    int interstitialTimeStart = 0;          // interstitial_time_start
    int mrecStart = 0;                      // mrec_start
    float minTimeBetweenAds = 0;            // min_time_between_ads: seconds after an interstitial
    bool adBreaksEnabled = false;           // ad_breaks_enabled
    int adBreakStartLevel = 0;              // ad_break_start_level
    int adBreaksPerLevel = 0;               // ad_breaks_per_level
    int adBreaksCooldown = 0;               // ad_breaks_cooldown: seconds of play between ad breaks
    int adBreakPostadExclusionTime = 0;     // ad_break_postad_exclusion_time
    float adBreaksWarningTime = 0;          // ad_breaks_warning_time
    int adHighCpmForceImpressions = 0;      // ad_high_cpm_force_impressions: over the whole install
    int adHighCpmStart = 0;                 // ad_high_cpm_start
    bool appopenEnabled = false;            // appopen_enabled
    int appopenMinPause = 0;                // appopen_min_pause: seconds in the background
    bool waterfallTracking = false;         // waterfall_tracking
    bool cpmCeilBannerActivated = false;    // cpm_ceil_banner_activated
    bool cpmCeilMrecActivated = false;      // cpm_ceil_mrec_activated
    bool cpmCeilInterActivated = false;     // cpm_ceil_inter_activated
    bool cpmCeilRewardedActivated = false;  // cpm_ceil_rewarded_activated
    int cpmCeilMinPayments = 0;             // cpm_ceil_min_payments
    float cpmCeilMaxMultiplier = 0;         // cpm_ceil_max_multiplier
    bool enableSecondBidder = false;        // enable_second_bidder
    int secondBidderBannerQueueSize = 0;    // second_bidder_banner_queue_size
    int secondBidderBannerRefreshRate = 0;  // second_bidder_banner_refresh_rate
    float secondBidderExtraMarkup = 0;      // second_bidder_extra_markup

    bool operator==(const AdSystemConfig&) const = default;
};

void to_json(nlohmann::ordered_json& json, const AdSystemConfig& config);
void from_json(const nlohmann::ordered_json& json, AdSystemConfig& config);

/// One condition of an override, matched against the install's attribution. Each field matches when it is
/// empty or "*"; otherwise the install's value must not be empty and must contain the field's text, or one
/// of its "|"-separated alternatives, ignoring case. All three fields must match.
struct AdCondition {
    std::string network;   // network
    std::string campaign;  // campaign
    std::string siteId;    // site_id

    [[nodiscard]] bool IsValid(std::string_view installNetwork, std::string_view installCampaign,
                               std::string_view installSiteId) const;
};

/// A configuration for the installs that one of its conditions matches.
struct AdSystemConfigOverride {
    std::string name;
    std::vector<AdCondition> conditions;
    AdSystemConfig config;
};

/// The remote list of overrides: {"overrides": [{"name", "conditions": [...], "config": {...}}]}.
struct AdSystemConfigOverrides {
    std::vector<AdSystemConfigOverride> overrides;

    /// The override that applies to the install: the last one with a matching condition, if any.
    [[nodiscard]] const AdSystemConfigOverride* Match(std::string_view network, std::string_view campaign,
                                                      std::string_view siteId) const;
};

void to_json(nlohmann::ordered_json& json, const AdSystemConfigOverrides& overrides);
void from_json(const nlohmann::ordered_json& json, AdSystemConfigOverrides& overrides);

}  // namespace tj

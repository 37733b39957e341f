/*
 * Converts the ads configuration and its per-install overrides to and from JSON, and picks the
 * override that fits an install. Reading starts from a zeroed record and fills in the keys that
 * hold a usable value, so a partly wrong document still loads. Match walks the overrides and their
 * conditions, and each condition compares its three texts with the install's attribution through
 * FieldMatches. An override's configuration is read by the same code as the main one.
 */
#include "services/ads/ad_system_config.h"

#include <algorithm>
#include <cctype>
#include <nlohmann/json.hpp>

namespace tj {
namespace {

/// Every field with its key, in declaration order; one list serves reading and writing.
template <typename Config, typename Visitor>
void VisitFields(Config& config, Visitor&& visit) {
    // The strings are the document's keys, so renaming one makes existing documents lose that
    // value on reading. A new field needs a line here to be read or written at all.
    visit("ads_disabled", config.adsDisabled);
    visit("banner_start", config.bannerStart);
    visit("banner_session_start", config.bannerSessionStart);
    visit("banner_time_start", config.bannerTimeStart);
    visit("interstitial_start", config.interstitialStart);
    visit("interstitial_session_start", config.interstitialSessionStart);
    visit("interstitial_time_start", config.interstitialTimeStart);
    visit("mrec_start", config.mrecStart);
    visit("min_time_between_ads", config.minTimeBetweenAds);
    visit("ad_breaks_enabled", config.adBreaksEnabled);
    visit("ad_break_start_level", config.adBreakStartLevel);
    visit("ad_breaks_per_level", config.adBreaksPerLevel);
    visit("ad_breaks_cooldown", config.adBreaksCooldown);
    visit("ad_break_postad_exclusion_time", config.adBreakPostadExclusionTime);
    visit("ad_breaks_warning_time", config.adBreaksWarningTime);
    visit("ad_high_cpm_force_impressions", config.adHighCpmForceImpressions);
    visit("ad_high_cpm_start", config.adHighCpmStart);
    visit("appopen_enabled", config.appopenEnabled);
    visit("appopen_min_pause", config.appopenMinPause);
    visit("waterfall_tracking", config.waterfallTracking);
    visit("cpm_ceil_banner_activated", config.cpmCeilBannerActivated);
    visit("cpm_ceil_mrec_activated", config.cpmCeilMrecActivated);
    visit("cpm_ceil_inter_activated", config.cpmCeilInterActivated);
    visit("cpm_ceil_rewarded_activated", config.cpmCeilRewardedActivated);
    visit("cpm_ceil_min_payments", config.cpmCeilMinPayments);
    visit("cpm_ceil_max_multiplier", config.cpmCeilMaxMultiplier);
    visit("enable_second_bidder", config.enableSecondBidder);
    visit("second_bidder_banner_queue_size", config.secondBidderBannerQueueSize);
    visit("second_bidder_banner_refresh_rate", config.secondBidderBannerRefreshRate);
    visit("second_bidder_extra_markup", config.secondBidderExtraMarkup);
}

/// Reads a field when the key holds a value of its kind; anything else leaves it as it is.
template <typename T>
void ReadField(const nlohmann::ordered_json& json, const char* key, T& field) {
    const auto found = json.find(key);
    if (found == json.end()) {
        return;
    }
    if constexpr (std::is_same_v<T, bool>) {
        // Kinds are not converted into each other: a 1 does not switch a flag on, and true does
        // not set a number.
        if (found->is_boolean()) {
            field = found->template get<bool>();
        }
    } else if (found->is_number()) {
        // Going through double accepts both 3 and 3.0 for an int field; a fraction is cut toward
        // zero, so 2.9 becomes 2.
        field = static_cast<T>(found->template get<double>());
    }
}

std::string Lower(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

bool FieldMatches(std::string_view field, std::string_view install) {
    // The wildcard is tested before the empty install value, so an install without attribution
    // still passes an open field. The star counts only as the whole field; inside a list it is
    // searched for as plain text.
    if (field.empty() || field == "*") {
        return true;
    }
    if (install.empty()) {
        return false;
    }
    const auto value = Lower(install);
    const auto wanted = Lower(field);
    std::size_t start = 0;
    // For "Foo|bar" against "xBARy", the first round looks for "foo" in "xbary" and fails, start
    // moves to 4, and "bar" is found. When no bar is left, the end of the text closes the last
    // alternative and start passes the size, which ends the loop.
    while (start <= wanted.size()) {
        const auto bar = std::min(wanted.find('|', start), wanted.size());
        const auto alternative = std::string_view(wanted).substr(start, bar - start);
        // An empty alternative, as in "foo|", has to be skipped: find locates an empty text in
        // every value, so it would match any install.
        if (!alternative.empty() && value.find(alternative) != std::string::npos) {
            return true;
        }
        start = bar + 1;
    }
    return false;
}

// Gives an empty text for a missing or non-string value, which as a condition field then matches
// every install.
std::string Text(const nlohmann::ordered_json& json, const char* key) {
    const auto found = json.find(key);
    return found != json.end() && found->is_string() ? found->get<std::string>() : std::string();
}

}  // namespace

void to_json(nlohmann::ordered_json& json, const AdSystemConfig& config) {
    json = nlohmann::ordered_json::object();
    VisitFields(config, [&](const char* key, const auto& field) { json[key] = field; });
}

void from_json(const nlohmann::ordered_json& json, AdSystemConfig& config) {
    // Resetting first keeps values of an earlier configuration from surviving under absent keys.
    // It also means the record is already zeroed when the throw below happens.
    config = AdSystemConfig{};
    if (!json.is_object()) {
        throw nlohmann::ordered_json::type_error::create(302, "the ads configuration is not an object",
                                                         &json);
    }
    VisitFields(config, [&](const char* key, auto& field) { ReadField(json, key, field); });
}

bool AdCondition::IsValid(std::string_view installNetwork, std::string_view installCampaign,
                          std::string_view installSiteId) const {
    return FieldMatches(network, installNetwork) && FieldMatches(campaign, installCampaign) &&
           FieldMatches(siteId, installSiteId);
}

const AdSystemConfigOverride* AdSystemConfigOverrides::Match(std::string_view network,
                                                             std::string_view campaign,
                                                             std::string_view siteId) const {
    const AdSystemConfigOverride* match = nullptr;
    for (const auto& candidate : overrides) {
        for (const auto& condition : candidate.conditions) {
            if (condition.IsValid(network, campaign, siteId)) {
                // The search goes on after a hit so that a later override wins: if the first and
                // third match, the third is returned. An override without conditions never
                // matches. The pointer refers into the overrides vector and is valid only as long
                // as that element stays in place.
                match = &candidate;
            }
        }
    }
    return match;
}

void to_json(nlohmann::ordered_json& json, const AdSystemConfigOverrides& overrides) {
    auto list = nlohmann::ordered_json::array();
    for (const auto& item : overrides.overrides) {
        auto conditions = nlohmann::ordered_json::array();
        for (const auto& condition : item.conditions) {
            conditions.push_back({{"network", condition.network},
                                  {"campaign", condition.campaign},
                                  {"site_id", condition.siteId}});
        }
        list.push_back({{"name", item.name}, {"conditions", conditions}, {"config", item.config}});
    }
    json = {{"overrides", list}};
}

void from_json(const nlohmann::ordered_json& json, AdSystemConfigOverrides& overrides) {
    overrides = AdSystemConfigOverrides{};
    const auto list = json.find("overrides");
    // Unlike the main configuration, a document without a usable list is not an error and simply
    // yields no overrides.
    if (list == json.end() || !list->is_array()) {
        return;
    }
    for (const auto& item : *list) {
        AdSystemConfigOverride entry;
        entry.name = Text(item, "name");
        if (const auto conditions = item.find("conditions");
            conditions != item.end() && conditions->is_array()) {
            for (const auto& condition : *conditions) {
                entry.conditions.push_back(
                    {Text(condition, "network"), Text(condition, "campaign"), Text(condition, "site_id")});
            }
        }
        if (const auto config = item.find("config"); config != item.end() && config->is_object()) {
            // This is a complete configuration, not a set of changes: a key absent here reads as 0
            // or false, not as the main configuration's value.
            entry.config = config->get<AdSystemConfig>();
        }
        overrides.overrides.push_back(std::move(entry));
    }
}

}  // namespace tj

/*
 * Reads and writes the lists of ad units as JSON, looks up the list for a format, and works out
 * retry delays. The outer reader requires an object, then ReadUnits builds each list and hands
 * every object in it to the AdUnit reader. Malformed parts are dropped one by one, so a bad entry
 * does not cost the rest of its list.
 */
#include "services/ads/ad_units.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace tj {
namespace {

template <typename Unit, typename Visitor>
void VisitFields(Unit& unit, Visitor&& visit) {
    // Both directions use these keys. They do not all follow the member names:
    // iosBiddingSlotWithIdfa is stored as ios_bidding_slot_idfa.
    visit("is_high_cpm", unit.isHighCpm);
    visit("android_id", unit.androidId);
    visit("android_bidding_slot", unit.androidBiddingSlot);
    visit("ios_id", unit.iosId);
    visit("ios_bidding_slot", unit.iosBiddingSlot);
    visit("ios_bidding_slot_idfa", unit.iosBiddingSlotWithIdfa);
    visit("priority", unit.priority);
    visit("use_custom_refresh_cycle", unit.useCustomRefreshCycle);
    visit("refresh_cycle", unit.refreshCycle);
    visit("disable_auto_retries", unit.disableAutoRetries);
    visit("disable_sequential_caching", unit.disableSequentialCaching);
}

template <typename T>
void ReadField(const nlohmann::ordered_json& json, const char* key, T& field) {
    const auto found = json.find(key);
    if (found == json.end()) {
        return;
    }
    if constexpr (std::is_same_v<T, bool>) {
        if (found->is_boolean()) {
            field = found->template get<bool>();
        }
    } else if constexpr (std::is_same_v<T, int>) {
        if (found->is_number()) {
            field = static_cast<int>(found->template get<double>());
        }
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (found->is_string()) {
            field = found->template get<std::string>();
        }
    } else {
        if (found->is_array()) {
            // Entries are appended, so the field must be empty beforehand, which the reset in
            // from_json ensures. Non-numbers are left out and later entries move up: [5, "x", 10]
            // becomes [5, 10].
            for (const auto& item : *found) {
                if (item.is_number()) {
                    field.push_back(static_cast<int>(item.template get<double>()));
                }
            }
        }
    }
}

std::vector<AdUnit> ReadUnits(const nlohmann::ordered_json& json, const char* key) {
    std::vector<AdUnit> units;
    const auto found = json.find(key);
    if (found != json.end() && found->is_array()) {
        for (const auto& item : *found) {
            // The AdUnit reader does not check for an object itself; without this test a stray
            // value would become a unit with an empty id.
            if (item.is_object()) {
                units.push_back(item.get<AdUnit>());
            }
        }
    }
    return units;
}

}  // namespace

const char* AdFormatName(AdFormat format) {
    switch (format) {
        case AdFormat::Banner:
            return "banner";
        case AdFormat::MRec:
            return "mrec";
        case AdFormat::Interstitial:
            return "interstitial";
        case AdFormat::Rewarded:
            return "rewarded";
    }
    return "unknown";
}

std::optional<int> AdUnit::RetryDelay(int totalLoadFails) const {
    // The empty test also protects the clamp below, whose upper bound would be -1 and so under its
    // lower bound.
    if (!useCustomRefreshCycle || refreshCycle.empty()) {
        return std::nullopt;
    }
    const int last = static_cast<int>(refreshCycle.size()) - 1;
    // With a cycle of [5, 10, 30], failure 1 gives index 0 and 5 seconds, failure 3 gives 30, and
    // failure 7 is clamped from index 6 to 2 and gives 30 again. A count of 0 is raised to index 0
    // and gives 5.
    return refreshCycle[static_cast<std::size_t>(std::clamp(totalLoadFails - 1, 0, last))];
}

const std::vector<AdUnit>& AdsUnitsData::Units(AdFormat format) const {
    switch (format) {
        case AdFormat::Banner:
            return bannerUnits;
        case AdFormat::MRec:
            return mrecUnits;
        case AdFormat::Interstitial:
            return interstitialUnits;
        case AdFormat::Rewarded:
            return rewardedUnits;
    }
    // Reached only by a value outside the enumerators; the function returns a reference, so it
    // needs some existing list to refer to.
    return bannerUnits;
}

bool AdsUnitsData::Empty() const {
    return bannerUnits.empty() && mrecUnits.empty() && interstitialUnits.empty() && rewardedUnits.empty();
}

void to_json(nlohmann::ordered_json& json, const AdUnit& unit) {
    json = nlohmann::ordered_json::object();
    VisitFields(unit, [&](const char* key, const auto& field) { json[key] = field; });
}

void from_json(const nlohmann::ordered_json& json, AdUnit& unit) {
    // Clears whatever the unit held, so absent keys end at their defaults and the refresh cycle is
    // not added to an old one.
    unit = AdUnit{};
    VisitFields(unit, [&](const char* key, auto& field) { ReadField(json, key, field); });
}

void to_json(nlohmann::ordered_json& json, const AdsUnitsData& units) {
    json = {{"banner_units", units.bannerUnits},
            {"interstitial_units", units.interstitialUnits},
            {"rewarded_units", units.rewardedUnits},
            {"mrec_units", units.mrecUnits}};
}

void from_json(const nlohmann::ordered_json& json, AdsUnitsData& units) {
    if (!json.is_object()) {
        throw nlohmann::ordered_json::type_error::create(302, "the ad units are not an object", &json);
    }
    // Each list is replaced as a whole, so a missing key empties that format's list instead of
    // keeping the previous units.
    units.bannerUnits = ReadUnits(json, "banner_units");
    units.interstitialUnits = ReadUnits(json, "interstitial_units");
    units.rewardedUnits = ReadUnits(json, "rewarded_units");
    units.mrecUnits = ReadUnits(json, "mrec_units");
}

}  // namespace tj

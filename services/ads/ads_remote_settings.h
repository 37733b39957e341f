#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

namespace tj {

/// Which loaded interstitials may stand in for a rewarded ad: {"enabled", "settings": [{"ad_unit_id",
/// "impression_start", "network_exclusion": [...]}]}. An interstitial qualifies while no more than
/// `impression_start` rewarded ads have been shown in this run and its network is not excluded.
struct DynamicAllocation {
    struct Setting {
        std::string adUnitId;
        int impressionStart = 0;
        std::vector<std::string> networkExclusion;
    };
    bool enabled = false;
    std::vector<Setting> settings;

    /// The first setting for the unit, if any.
    [[nodiscard]] const Setting* For(const std::string& adUnitId) const;
};

void to_json(nlohmann::ordered_json& json, const DynamicAllocation& allocation);
void from_json(const nlohmann::ordered_json& json, DynamicAllocation& allocation);

/// Mediation networks to switch off on the devices where the expression holds: {"networks": [...],
/// "expression": "..."} (see AdsExpression; an empty expression holds everywhere).
struct DisabledNetworks {
    std::vector<std::string> networks;
    std::string expression;
};

void to_json(nlohmann::ordered_json& json, const DisabledNetworks& disabled);
void from_json(const nlohmann::ordered_json& json, DisabledNetworks& disabled);

}  // namespace tj

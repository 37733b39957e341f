/*
 * Converts the remote ads records between JSON and structs, and finds the allocation setting of an
 * ad unit. Reading is lenient inside a record and strict about its shape: a field that is missing
 * or of the wrong type takes its default, while a record that is not an object throws. The small
 * readers at the top carry the lenient half, and RequireObject the strict one.
 */
#include "services/ads/ads_remote_settings.h"

#include <nlohmann/json.hpp>

#include "framework/variables/serializers_json.h"
#include "services/ads/ad_revenue_data.h"
#include "services/ads/ad_system_config.h"
#include "services/ads/ad_units.h"

namespace tj {
namespace {

std::string Text(const nlohmann::ordered_json& json, const char* key) {
    const auto found = json.find(key);
    return found != json.end() && found->is_string() ? found->get<std::string>() : std::string();
}

// Keeps the strings in their order and drops other items, so ["a", 5, "b"] gives "a" and "b".
std::vector<std::string> Texts(const nlohmann::ordered_json& json, const char* key) {
    std::vector<std::string> texts;
    const auto found = json.find(key);
    if (found != json.end() && found->is_array()) {
        for (const auto& item : *found) {
            if (item.is_string()) {
                texts.push_back(item.get<std::string>());
            }
        }
    }
    return texts;
}

void RequireObject(const nlohmann::ordered_json& json, const char* what) {
    // Without this check an array or a number would pass as a record with nothing set, because
    // find on a value that is not an object returns end(). Code 302 is the library's own for a
    // value of the wrong type.
    if (!json.is_object()) {
        throw nlohmann::ordered_json::type_error::create(302, std::string(what) + " is not an object", &json);
    }
}

}  // namespace

const DynamicAllocation::Setting* DynamicAllocation::For(const std::string& adUnitId) const {
    // With two settings for one unit the earlier wins. The pointer leads into the settings vector,
    // so it holds only until that vector changes or the allocation goes away.
    for (const auto& setting : settings) {
        if (setting.adUnitId == adUnitId) {
            return &setting;
        }
    }
    return nullptr;
}

void to_json(nlohmann::ordered_json& json, const DynamicAllocation& allocation) {
    // Started as an array so that an allocation without settings is written as [] and not as null.
    auto settings = nlohmann::ordered_json::array();
    for (const auto& setting : allocation.settings) {
        settings.push_back({{"ad_unit_id", setting.adUnitId},
                            {"impression_start", setting.impressionStart},
                            {"network_exclusion", setting.networkExclusion}});
    }
    json = {{"enabled", allocation.enabled}, {"settings", settings}};
}

void from_json(const nlohmann::ordered_json& json, DynamicAllocation& allocation) {
    RequireObject(json, "the dynamic allocation");
    // Clears old settings, since the loop below appends. It follows the shape check, so a refused
    // record leaves the target as it was.
    allocation = DynamicAllocation{};
    if (const auto enabled = json.find("enabled"); enabled != json.end() && enabled->is_boolean()) {
        allocation.enabled = enabled->get<bool>();
    }
    const auto settings = json.find("settings");
    if (settings == json.end() || !settings->is_array()) {
        return;
    }
    for (const auto& item : *settings) {
        if (!item.is_object()) {
            continue;
        }
        DynamicAllocation::Setting setting;
        setting.adUnitId = Text(item, "ad_unit_id");
        if (const auto start = item.find("impression_start"); start != item.end() && start->is_number()) {
            // Read as a double so that 3 and 3.0 are both accepted; a fraction is cut off, so 3.7
            // becomes 3.
            setting.impressionStart = static_cast<int>(start->get<double>());
        }
        setting.networkExclusion = Texts(item, "network_exclusion");
        allocation.settings.push_back(std::move(setting));
    }
}

void to_json(nlohmann::ordered_json& json, const DisabledNetworks& disabled) {
    json = {{"networks", disabled.networks}, {"expression", disabled.expression}};
}

void from_json(const nlohmann::ordered_json& json, DisabledNetworks& disabled) {
    RequireObject(json, "the disabled networks");
    // Both fields are assigned in full, so nothing of an earlier record remains. An expression
    // that is missing or not a string becomes empty, which stands for no condition.
    disabled.networks = Texts(json, "networks");
    disabled.expression = Text(json, "expression");
}

// The stored and remote forms of the ads' records are made here, once.
template struct CustomSerializer_JSON_Rich<AdSystemConfig>;
template struct CustomSerializer_JSON_Rich<AdSystemConfigOverrides>;
template struct CustomSerializer_JSON_Rich<AdsUnitsData>;
template struct CustomSerializer_JSON_Rich<DynamicAllocation>;
template struct CustomSerializer_JSON_Rich<DisabledNetworks>;

}  // namespace tj

/*
 * Chooses a config override for an install from a JSON document, and converts the condition
 * database to and from JSON. ChooseOverride walks the entries in document order, drops those whose
 * timing doesn't fit the attribution state, and looks up each named condition in the database.
 * ConditionMet then compares one condition with the install's facts, using ConditionTextPasses for
 * the text fields. The first entry with a met condition supplies the result.
 */
#include "framework/remote/config_override.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <nlohmann/json.hpp>

#include "framework/variables/serializers_json.h"

namespace tj {
namespace {

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// A string is returned without its quotes, anything else as compact JSON: "a" gives a, and {"x":
// 1} gives {"x":1}.
std::string TextOf(const nlohmann::ordered_json& value) {
    return value.is_string() ? value.get<std::string>() : value.dump();
}

std::string Member(const nlohmann::ordered_json& json, const char* name) {
    auto found = json.find(name);
    return found != json.end() && found->is_string() ? found->get<std::string>() : std::string();
}

}  // namespace

void to_json(nlohmann::ordered_json& json, const ConfigOverrideConditionDB& db) {
    json = {{"conditions", nlohmann::ordered_json::array()}};
    for (const auto& condition : db.conditions) {
        nlohmann::ordered_json item = {{"name", condition.name},
                                       {"network", condition.network},
                                       {"campaign", condition.campaign},
                                       {"site_id", condition.site_id}};
        // An unset flag is written as null. Reading accepts only a boolean, so null comes back as
        // unset and the three states survive a round trip.
        item["oldIsPayToEarnUser"] =
            condition.oldIsPayToEarnUser ? nlohmann::ordered_json(*condition.oldIsPayToEarnUser) : nullptr;
        json["conditions"].push_back(std::move(item));
    }
}

void from_json(const nlohmann::ordered_json& json, ConfigOverrideConditionDB& db) {
    db.conditions.clear();
    // Throws when "conditions" is missing. The database has already been cleared by then, so it is
    // left empty rather than with its old contents.
    for (const auto& item : json.at("conditions")) {
        ConfigOverrideCondition condition;
        condition.name = Member(item, "name");
        condition.network = Member(item, "network");
        condition.campaign = Member(item, "campaign");
        condition.site_id = Member(item, "site_id");
        if (auto found = item.find("oldIsPayToEarnUser"); found != item.end() && found->is_boolean()) {
            condition.oldIsPayToEarnUser = found->get<bool>();
        }
        db.conditions.push_back(std::move(condition));
    }
}

// The field lists alternatives separated by bars, and one found anywhere in the install's value is
// enough, ignoring case. For "abc|north" and "North_EU", "abc" isn't found in "north_eu" but
// "north" is, so it passes.
bool ConditionTextPasses(const std::string& field, const std::string& installValue) {
    // The star counts only as the whole field; inside a longer text it is an ordinary character.
    if (field.empty() || field == "*") {
        return true;
    }
    // An install without a value fails any real filter, but has already passed an empty or star
    // field above.
    if (installValue.empty()) {
        return false;
    }
    const auto value = Lower(installValue);
    std::size_t start = 0;
    while (true) {
        const auto bar = field.find('|', start);
        const auto part =
            Lower(field.substr(start, bar == std::string::npos ? std::string::npos : bar - start));
        if (value.find(part) != std::string::npos) {
            return true;
        }
        if (bar == std::string::npos) {
            return false;
        }
        start = bar + 1;
    }
}

// All four parts must hold. An unset flag in the condition accepts either kind of user.
bool ConditionMet(const ConfigOverrideCondition& condition, const InstallFacts& install) {
    const bool payToEarn =
        !condition.oldIsPayToEarnUser || condition.oldIsPayToEarnUser == install.isPayToEarnUser;
    return ConditionTextPasses(condition.network, install.attribution.network) &&
           ConditionTextPasses(condition.campaign, install.attribution.campaign) &&
           ConditionTextPasses(condition.site_id, install.attribution.siteid) && payToEarn;
}

std::optional<std::string> ChooseOverride(const std::string& configName, const std::string& document,
                                          AttributionState state, const ConfigOverrideConditionDB& db,
                                          const InstallFacts& install) {
    // The last argument turns parse exceptions off: bad JSON yields a discarded value, which fails
    // the is_object test. That test must come first, as the lookups after it rely on an object.
    auto parsed = nlohmann::ordered_json::parse(document, nullptr, false);
    if (!parsed.is_object() || !parsed.contains("overrides") || !parsed["overrides"].is_array()) {
        CoreLogger.Log("Failed to deserialize override value for " + configName, LogSeverity::Error);
        return std::nullopt;
    }
    const int stateNumber = static_cast<int>(state);
    for (const auto& entry : parsed["overrides"]) {
        if (!entry.is_object()) {
            continue;
        }
        const auto timing = Member(entry, "timing");
        // "preliminary" needs state 0 and "final" state 1; an absent timing or "combined" fits
        // every state. Member also returns empty text for a timing that isn't a string, so that
        // counts as absent.
        bool applies = timing.empty() || timing == "combined" ||
                       (timing == "preliminary" && stateNumber == 0) ||
                       (timing == "final" && stateNumber == 1);
        // An unknown word is reported as an error and then skipped below like an entry of the
        // wrong timing, so it doesn't stop later entries from being tried.
        if (!timing.empty() && timing != "combined" && timing != "preliminary" && timing != "final") {
            RemoteConfigLogger.Log(
                "Unknown timing value: " + timing + ". Expected 'preliminary', 'final', or 'combined'.",
                LogSeverity::Error);
            applies = false;
        }
        if (!applies) {
            RemoteConfigLogger.Log(fmt::format("Skipping {} override for {} timing, current state is {}",
                                               configName, timing, stateNumber),
                                   LogSeverity::Info);
            continue;
        }
        const auto config = entry.contains("config") ? TextOf(entry["config"]) : std::string();
        // Stays false unless a listed condition is met, so an entry with no conditions array, or
        // an empty one, is never chosen.
        bool met = false;
        if (auto names = entry.find("conditions"); names != entry.end() && names->is_array()) {
            for (const auto& name : *names) {
                const auto wanted = name.is_string() ? name.get<std::string>() : std::string();
                // Names must match exactly, including case, unlike the texts within a condition.
                // If two conditions share a name, the earlier one is used.
                auto found = std::find_if(db.conditions.begin(), db.conditions.end(),
                                          [&](const ConfigOverrideCondition& c) { return c.name == wanted; });
                if (found == db.conditions.end()) {
                    CoreLogger.Log("Condition " + wanted + " not found in ConfigOverrideConditionDB",
                                   LogSeverity::Error);
                    // An unknown name only rules itself out; the entry can still be chosen through
                    // another of its names.
                    continue;
                }
                if (ConditionMet(*found, install)) {
                    met = true;
                    break;
                }
            }
        }
        RemoteConfigLogger.Log(
            fmt::format("Conditions {} for {} override: {}", met ? "met" : "not met", configName, config),
            LogSeverity::Info);
        // One met condition is enough, and later entries aren't looked at, so their order in the
        // document is their priority. A chosen entry without a config returns empty text, which
        // differs from nullopt, the result when nothing was chosen.
        if (met) {
            return config;
        }
    }
    return std::nullopt;
}

// Instantiated here, where the full JSON header and both conversions above are visible.
template struct CustomSerializer_JSON_Rich<ConfigOverrideConditionDB>;

}  // namespace tj

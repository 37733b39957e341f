/*
 * Converts the milestone list to and from JSON for its serializer. Writing keeps the list's order,
 * and reading replaces whatever the target held.
 */
#include "events/rewards_app/kivora_milestones.h"

#include <nlohmann/json.hpp>

#include "framework/variables/serializers_json.h"

namespace tj {

void to_json(nlohmann::ordered_json& json, const KivoraMilestones& milestones) {
    auto list = nlohmann::ordered_json::array();
    for (const auto& milestone : milestones.milestones) {
        list.push_back(
            {{"activated", milestone.activated}, {"id", milestone.id}, {"coins", milestone.coins}});
    }
    // The outer braces make an object with one key around the array.
    json = {{"milestones", list}};
}

void from_json(const nlohmann::ordered_json& json, KivoraMilestones& milestones) {
    if (!json.is_object()) {
        throw nlohmann::ordered_json::type_error::create(302, "the milestone list is not an object", &json);
    }
    // Cleared first, so a missing or malformed list reads as empty.
    milestones = KivoraMilestones{};
    const auto list = json.find("milestones");
    if (list == json.end() || !list->is_array()) {
        return;
    }
    for (const auto& item : *list) {
        if (!item.is_object()) {
            continue;
        }
        KivoraMilestone milestone;
        // Absent keys fall back to not activated, an empty id and 0 coins.
        milestone.activated = item.value("activated", false);
        milestone.id = item.value("id", std::string());
        milestone.coins = item.value("coins", 0);
        milestones.milestones.push_back(std::move(milestone));
    }
}

// Instantiated here, where both conversions are defined.
template struct CustomSerializer_JSON_Rich<KivoraMilestones>;

}  // namespace tj

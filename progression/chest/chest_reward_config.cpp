/*
 * Converts a remote prize table to and from JSON, keeping an absent list distinct from an empty
 * one: the first writes no key, the second an empty array.
 */
#include "progression/chest/chest_reward_config.h"

#include "framework/variables/serializers_json.h"

namespace tj {

void to_json(nlohmann::ordered_json& json, const ConfigChestReward& value) {
    json = nlohmann::ordered_json::object();
    if (value.rewards) {
        auto list = nlohmann::ordered_json::array();
        for (const auto& reward : *value.rewards) {
            list.push_back({{"resource", reward.resource}, {"amount", reward.amount}});
        }
        json["rewards"] = std::move(list);
    }
}

void from_json(const nlohmann::ordered_json& json, ConfigChestReward& value) {
    // Cleared first, so malformed input cannot leave an earlier table in place.
    value.rewards.reset();
    if (!json.is_object() || !json.contains("rewards") || !json["rewards"].is_array()) {
        return;
    }
    std::vector<SerializableChestReward> rewards;
    for (const auto& item : json["rewards"]) {
        // An item that is not an object still becomes a row, with amount 0, so later rows keep
        // their positions and ChestItem refuses the table.
        SerializableChestReward reward;
        if (item.is_object()) {
            reward.resource = item.value("resource", std::string());
            reward.amount = item.value("amount", 0);
        }
        rewards.push_back(std::move(reward));
    }
    value.rewards = std::move(rewards);
}

template struct CustomSerializer_JSON_Rich<ConfigChestReward>;

}  // namespace tj

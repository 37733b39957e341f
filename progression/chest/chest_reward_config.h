#pragma once

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "framework/remote/configurable.h"

namespace tj {

/// One line of a remote chest prize: a resource key of the prize's mapper and an amount.
struct SerializableChestReward {
    std::string resource;
    int amount = 0;
};

/// A remote chest prize table: `{"rewards": [{"resource": "coins", "amount": 50}, ...]}`, in the order of the
/// prize's own rewards. A table without `rewards` says nothing and changes nothing.
struct ConfigChestReward {
    std::optional<std::vector<SerializableChestReward>> rewards;
};

void to_json(nlohmann::ordered_json& json, const ConfigChestReward& value);
void from_json(const nlohmann::ordered_json& json, ConfigChestReward& value);

/// A prize's remote reward table, tuned under `configName`.
class ChestRewardVariable_Configurable final
    : public ConfigurableRecordVariable<ConfigChestReward, CustomSerializer_JSON_Rich<ConfigChestReward>> {};

}  // namespace tj

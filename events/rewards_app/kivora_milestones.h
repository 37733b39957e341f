#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "framework/remote/configurable.h"
#include "framework/variables/serializers.h"

namespace tj {

/// One milestone the rewards app credits: its id as the game sends it, the coins it is worth there, and
/// whether it counts now.
struct KivoraMilestone {
    bool activated = false;
    std::string id;
    int coins = 0;
    bool operator==(const KivoraMilestone&) const = default;
};

/// The remote list of milestones: {"milestones": [{"activated", "id", "coins"}]}.
struct KivoraMilestones {
    std::vector<KivoraMilestone> milestones;
    bool operator==(const KivoraMilestones&) const = default;
};

void to_json(nlohmann::ordered_json& json, const KivoraMilestones& milestones);
void from_json(const nlohmann::ordered_json& json, KivoraMilestones& milestones);

/// The milestone list, stored and tuned remotely under its key.
class KivoraMilestonesVariable final
    : public ConfigurableRecordVariable<KivoraMilestones, CustomSerializer_JSON_Rich<KivoraMilestones>> {};

}  // namespace tj

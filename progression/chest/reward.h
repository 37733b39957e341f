#pragma once

#include <vector>

#include "engine/core/trackable.h"
#include "engine/scene/fields.h"
#include "framework/events/event_assets.h"

namespace tj {

class Resource;

/// An amount of one resource.
struct BaseReward {
    Ref<Resource> resourceItem;
    int amount = 0;
    void Describe(Fields& fields);
};

/// A reward as a screen shows and grants it: the amount times a multiplier (2 for a doubled chest).
struct ResourceReward {
    BaseReward baseReward;
    int multiplier = 1;

    [[nodiscard]] int TotalAmount() const { return baseReward.amount * multiplier; }
    void ResetMultiplier() { multiplier = 1; }
    void ApplyMultiplier(int value) { multiplier = value; }
    void Describe(Fields& fields);
};

/// A chest's rewards, as the chest-opening popup receives them.
class ResourceRewardArrayEvent final : public GenericEvent<std::vector<ResourceReward>> {};
/// A reward collected (false) or doubled (true), for the reports.
class RewardBoolEvent final : public Event_T2<ResourceReward, bool> {};

}  // namespace tj

/*
 * Keeps a prize's rewards in step with its remote table. Enabling connects to the config's value
 * signal and applies the present value once; later signals run the same path until disabling
 * disconnects it. Rows are all checked before the first write, so a refused table leaves no
 * half-changed prize.
 */
#include "progression/chest/chest_item.h"

#include "progression/chest/chest_reward_config.h"
#include "progression/economy/resource.h"

namespace tj {

void ChestItem::MappedResource::Describe(Fields& fields) {
    fields("key", key);
    fields("resource", resource);
}

void ChestItem::Describe(Fields& fields) {
    fields("chestItemConfig", _chestItemConfig);
    fields("resourceMapper", _resourceMapper);
    fields("coinsOwned", _coinsOwned);
    fields("rewardItems", _rewardItems);
    fields("probability", _probability);
}

void ChestItem::OnEnable() {
    if (_chestItemConfig) {
        _chestItemConfig->OnValueSet.Connect(*this, [this] { SetBaseRewards(); });
        SetBaseRewards();
    }
}

void ChestItem::OnDisable() {
    if (_chestItemConfig) {
        _chestItemConfig->OnValueSet.DisconnectOwner(*this);
    }
}

Resource* ChestItem::Mapped(const std::string& key) const {
    // The first entry with the key decides. If its resource is unset the result is null, just as
    // for an unknown key.
    for (const auto& entry : _resourceMapper) {
        if (entry.key == key) {
            return entry.resource.Get();
        }
    }
    return nullptr;
}

void ChestItem::SetBaseRewards() {
    if (!_chestItemConfig || !_chestItemConfig->Value().rewards) {
        return;
    }
    const auto& rewards = *_chestItemConfig->Value().rewards;
    // Rows and rewards are paired by position, so equal sizes make index i valid in both lists
    // below.
    if (rewards.size() != _rewardItems.size()) {
        return;
    }
    // With coin rows of 50 and 101, the second returns here before the first has been written.
    for (const auto& reward : rewards) {
        auto* resource = Mapped(reward.resource);
        if (resource == nullptr || reward.amount < 1 ||
            (resource == _coinsOwned.Get() && reward.amount > kMaxRemoteCoins)) {
            return;
        }
    }
    for (std::size_t i = 0; i < rewards.size(); ++i) {
        _rewardItems[i].baseReward.resourceItem.Reset(Mapped(rewards[i].resource));
        _rewardItems[i].baseReward.amount = rewards[i].amount;
    }
}

}  // namespace tj

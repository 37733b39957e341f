#pragma once

#include <string>
#include <vector>

#include "engine/scene/asset.h"
#include "progression/chest/reward.h"

namespace tj {

class ChestRewardVariable_Configurable;
class Resource;
class Resource_HardCurrency;

/// One prize a chest can hold: its rewards (at least three; a chest offers the first three) and its chance
/// in percent. A valid remote table replaces the rewards' resources and amounts after every fetch; a table
/// of the wrong length, with an unknown resource key, an amount under 1 or over 100 coins is ignored whole.
///
/// Data: `chestItemConfig`, `resourceMapper` (a list of `{key, resource}`), `coinsOwned`, `rewardItems`,
/// `probability`.
class ChestItem final : public Asset {
public:
    static constexpr int kMaxRemoteCoins = 100;

    struct MappedResource {
        std::string key;
        Ref<Resource> resource;
        void Describe(Fields& fields);
    };

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    void SetBaseRewards();
    [[nodiscard]] std::vector<ResourceReward>& RewardItems() { return _rewardItems; }
    [[nodiscard]] float Probability() const { return _probability; }

private:
    [[nodiscard]] Resource* Mapped(const std::string& key) const;

    Ref<ChestRewardVariable_Configurable> _chestItemConfig;
    std::vector<MappedResource> _resourceMapper;
    Ref<Resource_HardCurrency> _coinsOwned;
    std::vector<ResourceReward> _rewardItems;
    float _probability = 0;
};

}  // namespace tj

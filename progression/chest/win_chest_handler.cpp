/*
 * Opens a chest by drawing a number, finding the prize whose band holds it and resetting that
 * prize's multipliers. The prize is then announced, copies of its leading rewards go to the event,
 * and the points are cleared last. When no prize is found, none of this happens and the points
 * stay.
 */
#include "progression/chest/win_chest_handler.h"

#include <algorithm>

#include "engine/scene/world.h"
#include "framework/variables/variable_kinds.h"
#include "progression/chest/chest_item.h"
#include "progression/chest/reward.h"

namespace tj {

void WinChestHandler::Describe(Fields& fields) {
    fields("progressVariable", _progressVariable);
    fields("onChestOpen", _onChestOpen);
    fields("items", _items);
    fields("progressPointsToUnlock", _progressPointsToUnlock);
}

void WinChestHandler::OpenChest() {
    auto* prize = GetPrizeItem();
    if (prize == nullptr) {
        return;
    }
    OnRewardShow.Emit(prize, false);
    if (_onChestOpen) {
        const auto& all = prize->RewardItems();
        // The minimum keeps the copied range valid for a prize with fewer than three rewards.
        const auto shown = static_cast<std::ptrdiff_t>(std::min<std::size_t>(3, all.size()));
        std::vector<ResourceReward> offered(all.begin(), all.begin() + shown);
        _onChestOpen->Invoke(offered);
    }
    if (_progressVariable) {
        _progressVariable->SetValue(0);
    }
}

ChestItem* WinChestHandler::GetPrizeItem() {
    auto* prize = PrizeFor(GetWorld().GetRandom().Range(0.0f, 100.0f));
    if (prize != nullptr) {
        // The rewards belong to the prize asset, so a multiplier set on them earlier would carry
        // into this opening.
        for (auto& reward : prize->RewardItems()) {
            reward.ResetMultiplier();
        }
    }
    return prize;
}

ChestItem* WinChestHandler::PrizeFor(float r) const {
    float lower = 0;
    for (const auto& item : _items) {
        if (!item) {
            continue;
        }
        // Chances of 20, 30 and 50 make bands 0-20, 20-50 and 50-100: r = 20 takes the first, r =
        // 35 the second.
        const float upper = lower + item->Probability();
        if (lower <= r && r <= upper) {
            return item.Get();
        }
        lower = upper;
    }
    return _items.empty() ? nullptr : _items.front().Get();
}

bool WinChestHandler::IsUnlocking() const {
    return _progressVariable && _progressVariable->Value() >= _progressPointsToUnlock;
}

}  // namespace tj

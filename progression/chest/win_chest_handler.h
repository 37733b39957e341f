#pragma once

#include <optional>
#include <vector>

#include "engine/core/signal.h"
#include "engine/scene/asset.h"
#include "engine/scene/fields.h"

namespace tj {

class ChestItem;
class IntVariable;
class ResourceRewardArrayEvent;

/// The chest that winning fills: one point per win at the furthest level, opened by the win screen when
/// the points reach the threshold. Opening draws a prize by its chance, hands its first three rewards to
/// the chest-opening popup and puts the points back to 0.
///
/// Data: `progressVariable` (the chest points), `onChestOpen`, `items` (the prizes).
class WinChestHandler final : public Asset {
public:
    void Describe(Fields& fields) override;

    void OpenChest();
    /// Draws a prize: r in 0..100, the first prize whose band of chance holds r (a boundary goes to the
    /// earlier one), the first prize when the chances add up to less than r.
    [[nodiscard]] ChestItem* GetPrizeItem();
    /// The same draw for a given r.
    [[nodiscard]] ChestItem* PrizeFor(float r) const;
    [[nodiscard]] bool IsUnlocking() const;
    [[nodiscard]] int ProgressPointsToUnlock() const { return _progressPointsToUnlock; }
    void SetProgressPointsToUnlock(int points) { _progressPointsToUnlock = points; }
    [[nodiscard]] IntVariable* ProgressVariable() const { return _progressVariable.Get(); }

    /// A prize shown: false when a chest opens.
    Signal<ChestItem*, bool> OnRewardShow;

private:
    Ref<IntVariable> _progressVariable;
    Ref<ResourceRewardArrayEvent> _onChestOpen;
    std::vector<Ref<ChestItem>> _items;
    int _progressPointsToUnlock = 5;
};

}  // namespace tj

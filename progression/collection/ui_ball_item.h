#pragma once

#include "progression/collection/ui_visual_item.h"
#include "progression/cosmetics/unlock_table.h"

namespace tj {

class BallSetUnlocks;
class IntVariable;
class ListVariable_Int;
class ListVariable_String;
class Resource;
class StringVariable;
class UI_BallItemLocked;
class UI_BallItemLockedEpic;
class UI_BallItemUnlocked;
class UI_BallItemUnlockedEpic;
class UI_BallItemEpicReward;

/// A ball set in the collection, by its number. It is had when either unlocked list holds it (the level end
/// records sets by index, the collection by number); a free set whose level is behind the player joins the
/// list when shown. It shows one of its looks: had (marked while chosen), locked with its price and level,
/// or, for a race prize, the prize looks. Tapping a had set chooses it for the board; tapping a locked one
/// buys it when its level is behind the player and the coins cover it, then chooses it.
///
/// Data: the item's fields, `selectedBallModel` (the board's index), `selectedBallModelString` (the same by
/// number), `unlockedBallsModels`, `unlockedBallsModelsString`, `ballsModelsAvailable`, `levelVariable`,
/// `coinsVariable`, `ballSets`, `onBallModelSet`, `itemLocked`, `itemUnlocked`, `itemLockedEpic`,
/// `itemUnlockedEpic`, `itemEpicReward`.
class UI_BallItem final : public UI_VisualItem {
public:
    void Describe(Fields& fields) override;
    void Activated() override;
    void Deactivated() override;

    void SetAddress(int index) override;
    void OnActivateComplete() override;
    void OnItemToggled(bool isOn) override;
    [[nodiscard]] const UnlockEntry* Entry() const override;
    void Unlock() override;
    void SetSelectState();

    [[nodiscard]] int Index() const { return _index; }
    [[nodiscard]] bool Selected() const;
    [[nodiscard]] bool IsUnlocked() const;

protected:
    [[nodiscard]] const Sprite* GetSprite(int index) const override;

private:
    [[nodiscard]] std::vector<const Sprite*> Balls() const;
    void Choose();

    Ref<IntVariable> _selectedBallModel;
    Ref<StringVariable> _selectedBallModelString;
    Ref<ListVariable_Int> _unlockedBallsModels;
    Ref<ListVariable_String> _unlockedBallsModelsString;
    Ref<IntVariable> _ballsModelsAvailable;
    Ref<IntVariable> _levelVariable;
    Ref<Resource> _coinsVariable;
    Ref<BallSetUnlocks> _ballSets;
    Ref<SimpleEvent> _onBallModelSet;
    Ref<UI_BallItemLocked> _itemLocked;
    Ref<UI_BallItemUnlocked> _itemUnlocked;
    Ref<UI_BallItemLockedEpic> _itemLockedEpic;
    Ref<UI_BallItemUnlockedEpic> _itemUnlockedEpic;
    Ref<UI_BallItemEpicReward> _itemEpicReward;

    int _index = 0;
    UnlockEntry _entry;
    bool _subscribed = false;
};

}  // namespace tj

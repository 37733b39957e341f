#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "framework/ui/ui_buttons.h"
#include "framework/ui/ui_state.h"

namespace tj {

class IntVariable;
class Label;
class LocalizationSystem;
class PauseHandler;
class Rect;
class Resource;
class UI_VisualItem;

/// What a part of a collection cell shares: the cell it belongs to, found above it once, whose address
/// changes it follows while enabled; and the test of an item's level, which is met once the player's level
/// is past it.
class UI_ItemPart : public Component {
public:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    virtual void UpdateView() {}

protected:
    [[nodiscard]] UI_VisualItem* Item() const { return _item.Get(); }
    [[nodiscard]] static bool LevelReached(int entryLevel, const Ref<IntVariable>& level);

private:
    Ref<UI_VisualItem> _item;
};

/// The price of a locked cosmetic, with the coin, shown once its level is behind the player; before that
/// the level label speaks, and a free item shows none.
///
/// Data: `coinsContainer`, `coinsText`, `levelVariable`.
class UI_ItemCoins : public UI_ItemPart {
public:
    void Describe(Fields& fields) override;
    void UpdateView() override;

private:
    Ref<Rect> _coinsContainer;
    Ref<Label> _coinsText;
    Ref<IntVariable> _levelVariable;
};
class UI_BackgroundCoins final : public UI_ItemCoins {};
class UI_BallCoins final : public UI_ItemCoins {};
class UI_BottleCoins final : public UI_ItemCoins {};

/// The level a locked cosmetic opens at ("Lv 48"), shown until the player is past it.
///
/// Data: `levelContainer`, `levelText`, `levelVariable`, `localizationSystem`.
class UI_ItemLevel : public UI_ItemPart {
public:
    void Describe(Fields& fields) override;
    void UpdateView() override;

private:
    Ref<Rect> _levelContainer;
    Ref<Label> _levelText;
    Ref<IntVariable> _levelVariable;
    Ref<LocalizationSystem> _localizationSystem;
};
class UI_BackgroundLevel final : public UI_ItemLevel {};
class UI_BallLevel final : public UI_ItemLevel {};
class UI_BottleLevel final : public UI_ItemLevel {};

/// The button over a locked cosmetic, which buys it: nothing while its level is ahead; the shop when the
/// coins do not cover its price; else the price is taken and the cell makes the item the player's as its kind
/// does (a ball set or a theme is also chosen, a background is not).
///
/// Data: `coinsVariable`, `levelVariable`, `pauseHandler`, `shopState` (the shop's state by name).
class UI_ItemLockedButton : public ButtonElement {
public:
    void Describe(Fields& fields) override;
    void Awake() override;

protected:
    void OnButtonClick() override;

private:
    Ref<Resource> _coinsVariable;
    Ref<IntVariable> _levelVariable;
    Ref<PauseHandler> _pauseHandler;
    std::string _shopState = "Shop";
    Ref<UI_VisualItem> _item;
};
class UI_BackgroundLockedButton final : public UI_ItemLockedButton {};
class UI_BallLockedButton final : public UI_ItemLockedButton {};
class UI_BottleLockedButton final : public UI_ItemLockedButton {};

/// Shows its object only when the game has a ball set at its place.
///
/// Data: `ballsModelsAvailable`, `index`.
class UI_BallToggler final : public Component {
public:
    void Describe(Fields& fields) override;
    void Awake() override;

private:
    Ref<IntVariable> _ballsModelsAvailable;
    int _index = 0;
};

}  // namespace tj

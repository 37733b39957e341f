#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/fields.h"

namespace tj {

class IntVariable;
class Label;
class Rect;
class PauseHandler;
class PopupEvent;
class SimpleEvent;
class UIStateBase;
class UISystem;
class Vector2IntEvent;
class WinScreenAds;

/// The free-coins offer: a player leaving the shop for a screen that allows it is offered some coins for a
/// rewarded ad, a quarter of a second later. Watching to the end flies the coins into the counter, and the
/// offer closes when the last has landed; an ad closed early closes it at once; with no ad to show the
/// offer stays, for the player to close. Until the game has ads at all the coins are given without one.
///
/// Data: `uiSystem`, `shopState`, `askRewardedState`, `dontAskStates`, `pauseHandler`, `winScreenAds`,
/// `freeCoinsAmount`, `onCoinsAnimationStarted`, `onCoinsAnimationEnded`, `popupOpen` and `popupClose` (the
/// generic popup that says when no video can be shown), `amountText`, `startPoint` (where the coins
/// leave from); calls `ShowRewardedAd`, `ClosePopup`.
class UI_AskRewardedAd final : public Component {
public:
    static constexpr double kAskDelay = 0.25;

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    void CheckAsk(UIStateBase* newState);
    void AskFreeCoins();
    void ShowRewardedAd();
    void GiveReward();
    void ClosePopup();
    void ShowNoAdsAvailable();
    [[nodiscard]] int FreeCoins() const;

private:
    Ref<UISystem> _uiSystem;
    Ref<UIStateBase> _shopState;
    Ref<UIStateBase> _askRewardedState;
    std::vector<Ref<UIStateBase>> _dontAskStates;
    Ref<PauseHandler> _pauseHandler;
    Ref<WinScreenAds> _ads;
    Ref<IntVariable> _freeCoinsAmount;
    Ref<Vector2IntEvent> _onCoinsAnimationStarted;
    Ref<SimpleEvent> _onCoinsAnimationEnded;
    Ref<PopupEvent> _popupOpen;
    Ref<SimpleEvent> _popupClose;
    Ref<Label> _amountText;
    Ref<Rect> _startPoint;
    Ref<UIStateBase> _lastState;
    bool _watching = false;
    bool _rewarded = false;
};

}  // namespace tj

#pragma once

#include "engine/routine/scheduler.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace tj {

class BoolVariable;
class CanvasGroup;
class IntVariable;
class IPowerUpState;
class Resource_HardCurrency;
class SequentialFader;
class UISystem;
class UIStateBase;
class UI_InGameCurrencyShop;

/// Keeps a power-up button's refill offer honest about the player's coins: while the offer is wanted and
/// coins may buy power-ups, a player who cannot pay sees the ad sign in place of the price, and one who can
/// sees the price again. The price tag also hides while another screen or a popup is current, and comes
/// back a moment after play does. While the first-use tutorials run, a power-up not yet taught offers no
/// price. A power-up still locked shows neither its count nor an offer: the group of this node stays clear
/// until the button unlocks.
///
/// Data: `isDisplayingBuyButton` (the refill component's when left out), `useCoinsForPowerUps`, `coinsCost`,
/// `powerUpsTutorial`, `defaultContainerFader`, `adsContainerFader`, `buyContainerFader`, `circleFader`,
/// `buyContainer`, `uiSystem`, `powerUp` (the parent node's, its button, when left out),
/// `allowedState`, `coinsOwned`, `currencyShop`, `lockedGroup` (this node's when left out).
class UI_CurrencyToggler final : public Component {
public:
    static constexpr float FADE_DURATION = 0.2f;

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;
    void Update(float deltaSeconds) override;

    void ToggleCurrencyBuyButtonStatus();
    void ToggleCurrencyBuyButtonStatus(UIStateBase* newState, bool isPopup);
    [[nodiscard]] bool CanShowBuyHolder() const;
    void FadeBuyContainer(bool shown);
    /// Shows or hides the price tag at once.
    void ToggleContainers(bool shown);

private:
    [[nodiscard]] int Coins() const;
    [[nodiscard]] int Cost() const;
    static void Fade(const Ref<SequentialFader>& fader, bool in);

    Ref<BoolVariable> _isDisplayingBuyButton;
    Ref<BoolVariable> _useCoinsForPowerUps;
    Ref<IntVariable> _coinsCost;
    Ref<BoolVariable> _powerUpsTutorial;
    Ref<SequentialFader> _defaultContainerFader;
    Ref<SequentialFader> _adsContainerFader;
    Ref<SequentialFader> _buyContainerFader;
    Ref<SequentialFader> _circleFader;
    Ref<CanvasGroup> _buyContainer;
    Ref<UISystem> _uiSystem;
    Ref<IPowerUpState> _powerUp;
    Ref<UIStateBase> _allowedState;
    Ref<Resource_HardCurrency> _coinsOwned;
    Ref<UI_InGameCurrencyShop> _currencyShop;
    Ref<CanvasGroup> _lockedGroup;

    int _stateSubscription = 0;
    TimerHandle _delayedFade;
    Tween _buyContainerFade;
};

/// Takes the refill offer off the restart button at once while restarts are not for sale.
///
/// Data: `isRestartsBuyButtonEnabled`, `monetiseRestarts`, `monetiseRestarts_p2e`, `isP2e`,
/// `inGameCurrencyShop`.
class UI_RestartsToggler final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnOfferChanged();
    [[nodiscard]] bool RestartsMonetised() const;

    Ref<BoolVariable> _isRestartsBuyButtonEnabled;
    Ref<BoolVariable> _monetiseRestarts;
    Ref<BoolVariable> _monetiseRestartsP2e;
    Ref<BoolVariable> _isP2e;
    Ref<UI_InGameCurrencyShop> _inGameCurrencyShop;
};

}  // namespace tj

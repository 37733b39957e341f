/*
 * Switches a power-up's offer between the price and the ad sign, and takes down restart offers
 * that are not for sale. Coin changes, offer changes and arrival in the allowed state all lead to
 * one check, which compares coins with cost and plays the faders. Every state change also starts a
 * timer that fades the price tag in or out, while the lock is polled each frame. The restart
 * toggler listens to an offer flag and answers by clearing it and asking the shop for its default
 * look.
 */
#include "progression/refill/ui_currency_toggler.h"

#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "framework/shell/ui_system_field.h"
#include "framework/ui/ui_state.h"
#include "framework/ui/ui_system.h"
#include "framework/variables/variable_kinds.h"
#include "progression/economy/resource.h"
#include "progression/refill/ui_in_game_currency_shop.h"
#include "progression/win/sequential_fader.h"
#include "puzzle/level/power_up_state.h"

namespace tj {

void UI_CurrencyToggler::Describe(Fields& fields) {
    fields("isDisplayingBuyButton", _isDisplayingBuyButton);
    fields("useCoinsForPowerUps", _useCoinsForPowerUps);
    fields("coinsCost", _coinsCost);
    fields("powerUpsTutorial", _powerUpsTutorial);
    fields("defaultContainerFader", _defaultContainerFader);
    fields("adsContainerFader", _adsContainerFader);
    fields("buyContainerFader", _buyContainerFader);
    fields("circleFader", _circleFader);
    fields("buyContainer", _buyContainer);
    UISystemField(fields, _uiSystem);
    fields("powerUp", _powerUp);
    fields("allowedState", _allowedState);
    fields("coinsOwned", _coinsOwned);
    fields.Required("currencyShop", _currencyShop);
    fields("lockedGroup", _lockedGroup);
}

void UI_CurrencyToggler::OnEnable() {
    // References left out of the data are filled in before the subscriptions below, because those
    // subscriptions need them. They stay filled, so OnDisable unsubscribes from the same variable.
    if (!_isDisplayingBuyButton) {
        _isDisplayingBuyButton.Reset(_currencyShop->IsDisplayingBuyButtons());
    }
    if (!_powerUp && GetNode().Parent() != nullptr) {
        _powerUp.Reset(GetNode().Parent()->GetComponent<IPowerUpState>());
    }
    if (!_lockedGroup) {
        _lockedGroup.Reset(GetNode().GetComponent<CanvasGroup>());
    }
    if (_coinsOwned) {
        _coinsOwned->Subscribe(*this, [this] { ToggleCurrencyBuyButtonStatus(); });
    }
    if (_isDisplayingBuyButton) {
        _isDisplayingBuyButton->Subscribe(*this, [this] { ToggleCurrencyBuyButtonStatus(); });
    }
    if (_uiSystem) {
        _stateSubscription = _uiSystem->onStateChanged.Connect(
            *this,
            [this](UIStateBase* state, bool isPopup) { ToggleCurrencyBuyButtonStatus(state, isPopup); });
    }
    ToggleCurrencyBuyButtonStatus();
}

void UI_CurrencyToggler::OnDisable() {
    if (_coinsOwned) {
        _coinsOwned->Unsubscribe(*this);
    }
    if (_isDisplayingBuyButton) {
        _isDisplayingBuyButton->Unsubscribe(*this);
    }
    if (_uiSystem) {
        _uiSystem->onStateChanged.Disconnect(_stateSubscription);
    }
    // A pending timer or a running fade would otherwise still change the price tag after this
    // component is disabled.
    _delayedFade.Stop();
    _buyContainerFade.Kill();
}

void UI_CurrencyToggler::Update(float) {
    // The button has no signal for its lock, so the look follows it each frame.
    if (_lockedGroup && _powerUp) {
        // A power-up that is still initializing counts as unlocked, so its group is already
        // visible then.
        const bool unlocked = _powerUp->IsActive() || _powerUp->IsInitializing();
        _lockedGroup->SetAlpha(unlocked ? 1.0f : 0.0f);
    }
}

int UI_CurrencyToggler::Coins() const {
    return _coinsOwned ? _coinsOwned->Value() : 0;
}

int UI_CurrencyToggler::Cost() const {
    // A missing cost counts as 0, so a player with 0 coins is not short and the ad branch is not
    // taken.
    return _coinsCost ? _coinsCost->Value() : 0;
}

void UI_CurrencyToggler::Fade(const Ref<SequentialFader>& fader, bool in) {
    if (!fader) {
        return;
    }
    if (auto sequence = fader->GetAnimationSequence(false, in ? 1.0f : 0.0f, fader->FadeDuration(),
                                                    fader->ButtonsDelay())) {
        sequence->Play();
    }
}

void UI_CurrencyToggler::ToggleCurrencyBuyButtonStatus() {
    const bool wanted = _isDisplayingBuyButton && _isDisplayingBuyButton->Value();
    const bool coinsAllowed = _useCoinsForPowerUps && _useCoinsForPowerUps->Value();
    // With a cost of 100, 40 coins bring the ad sign, while 100 coins fail this test and go on to
    // the price check. When neither branch applies, the look on screen stays as it is.
    if (wanted && coinsAllowed && Coins() < Cost()) {
        // The player cannot pay: the ad sign stands in for the price.
        ToggleContainers(false);
        Fade(_defaultContainerFader, false);
        Fade(_buyContainerFader, false);
        Fade(_adsContainerFader, true);
        Fade(_circleFader, true);
    } else if (CanShowBuyHolder()) {
        ToggleContainers(true);
        Fade(_adsContainerFader, false);
        Fade(_circleFader, false);
    }
}

void UI_CurrencyToggler::ToggleCurrencyBuyButtonStatus(UIStateBase* newState, bool) {
    // A null state is never allowed, even when no allowed state was set, so the tag fades out for
    // it.
    const bool allowed = newState != nullptr && newState == _allowedState.Get();
    if (allowed) {
        ToggleCurrencyBuyButtonStatus();
    }
    // Each state change replaces the timer of the one before, so of several changes within 0.2
    // seconds only the last decides the fade. Whether the state was allowed is fixed now, but
    // stock and coins are read when the timer fires.
    _delayedFade.Stop();
    _delayedFade = GetWorld().GetScheduler().After(
        *this, FADE_DURATION, [this, allowed] { FadeBuyContainer(allowed && CanShowBuyHolder()); });
}

bool UI_CurrencyToggler::CanShowBuyHolder() const {
    const auto* resource = _currencyShop ? _currencyShop->ResourceOwned() : nullptr;
    if (resource == nullptr || resource->Value() > 0) {
        return false;
    }
    const bool coinsAllowed = _useCoinsForPowerUps && _useCoinsForPowerUps->Value();
    // Only a tutorial flag that is on together with a power-up that is not active holds the price
    // back; a missing flag or power-up counts as taught.
    const bool taught =
        !_powerUpsTutorial || !_powerUpsTutorial->Value() || !_powerUp || _powerUp->IsActive();
    return coinsAllowed && Coins() >= Cost() && taught;
}

void UI_CurrencyToggler::FadeBuyContainer(bool shown) {
    // Only one fade may drive the tag's alpha, and the new one starts from whatever alpha the old
    // one had reached.
    _buyContainerFade.Kill();
    if (!_buyContainer) {
        return;
    }
    Ref<CanvasGroup> group = _buyContainer;
    _buyContainerFade = GetWorld().GetTweens().To(
        *this, [group] { return group ? group->Alpha() : 0.0f; },
        [group](float alpha) {
            if (group) {
                group->SetAlpha(alpha);
            }
        },
        shown ? 1.0f : 0.0f, FADE_DURATION);
}

void UI_CurrencyToggler::ToggleContainers(bool shown) {
    // The running fade has to end first, or its next step would overwrite the alpha set here.
    _buyContainerFade.Kill();
    if (_buyContainer) {
        _buyContainer->SetAlpha(shown ? 1.0f : 0.0f);
    }
}

void UI_RestartsToggler::Describe(Fields& fields) {
    fields.Required("isRestartsBuyButtonEnabled", _isRestartsBuyButtonEnabled);
    fields("monetiseRestarts", _monetiseRestarts);
    fields("monetiseRestarts_p2e", _monetiseRestartsP2e);
    fields("isP2e", _isP2e);
    fields.Required("inGameCurrencyShop", _inGameCurrencyShop);
}

void UI_RestartsToggler::OnEnable() {
    _isRestartsBuyButtonEnabled->Subscribe(*this, [this] { OnOfferChanged(); });
    // The refill component may have asked for the offer before this was listening.
    OnOfferChanged();
}

void UI_RestartsToggler::OnDisable() {
    _isRestartsBuyButtonEnabled->Unsubscribe(*this);
}

bool UI_RestartsToggler::RestartsMonetised() const {
    const bool p2e = _isP2e && _isP2e->Value();
    // One flag is consulted, picked by isP2e; without isP2e it is the plain one. If the chosen
    // flag is missing, restarts count as not for sale.
    const auto& flag = p2e ? _monetiseRestartsP2e : _monetiseRestarts;
    return flag && flag->Value();
}

void UI_RestartsToggler::OnOfferChanged() {
    if (_isRestartsBuyButtonEnabled->Value() && !RestartsMonetised()) {
        // This can run inside the shop's SetBuyUi, which reads the flag again after setting it and
        // stops when it finds false. A repeated call caused by this write ends at the test above.
        _isRestartsBuyButtonEnabled->SetValue(false);
        _inGameCurrencyShop->SetDefaultUi();
    }
}

}  // namespace tj

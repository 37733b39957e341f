/*
 * Runs one power-up's refill offer from empty stock to used purchase. Balance changes choose the
 * wanted look, which is stored in a shared flag at once but faded in only while play is on screen;
 * the re-check event and state changes catch up later. A buy request for this resource pays with
 * coins or goes to a rewarded ad, and both paths end in GiveResource, which adds one, clicks the
 * button and schedules another look. `_popupDisplayed` records whether the offer look was the last
 * one applied, so a re-check can tell if anything is left to do.
 */
#include "progression/refill/ui_in_game_currency_shop.h"

#include <string>

#include "engine/scene/fields.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "framework/events/event_assets.h"
#include "framework/shell/ui_system_field.h"
#include "framework/ui/ui_state.h"
#include "framework/ui/ui_system.h"
#include "framework/variables/variable_kinds.h"
#include "progression/economy/currency_manager.h"
#include "progression/economy/resource.h"
#include "progression/refill/refill_ads.h"
#include "progression/win/sequential_fader.h"
#include "puzzle/level/level_events.h"

namespace tj {

void UI_InGameCurrencyShop::Describe(Fields& fields) {
    UI_CurrencyHolder::Describe(fields);
    fields("defaultContainerFader", _defaultContainerFader);
    fields("adsContainerFader", _adsContainerFader);
    fields("buyContainerFader", _buyContainerFader);
    fields("circleFader", _circleFader);
    fields.Required("isDisplayingBuyButtons", _isDisplayingBuyButtons);
    fields("useCoinsForPowerUps", _useCoinsForPowerUps);
    fields("giveResourceAdNotLoaded", _giveResourceAdNotLoaded);
    fields("emptyPopupState", _emptyPopupState);
    fields("gameplayState", _gameplayState);
    UISystemField(fields, _uiSystem);
    fields("refillAds", _refillAds);
    fields("onCheckBuyUi", _onCheckBuyUi);
    fields("currentButton", _currentButton);
    fields("onBuyResource", _onBuyResource);
    fields("currencyManager", _currencyManager);
    fields("coinsOwned", _coinsOwned);
}

void UI_InGameCurrencyShop::OnEnable() {
    if (_onCheckBuyUi) {
        _onCheckBuyUi->Subscribe(*this, [this] { CheckBuyUi(); });
    }
    if (_onBuyResource) {
        _onBuyResource->Subscribe(*this, [this](IntVariable* resource) { Buy(resource); });
    }
    // Coming back to play (a screen or a popup left) re-applies the look wanted meanwhile.
    if (_uiSystem) {
        _stateSubscription = _uiSystem->onStateChanged.Connect(*this, [this](UIStateBase*, bool) {
            if (PlayOnScreen()) {
                CheckBuyUi();
            }
        });
    }
    UI_CurrencyHolder::OnEnable();
    UpdateUi();
}

void UI_InGameCurrencyShop::OnDisable() {
    if (_onCheckBuyUi) {
        _onCheckBuyUi->Unsubscribe(*this);
    }
    if (_onBuyResource) {
        _onBuyResource->Unsubscribe(*this);
    }
    if (_uiSystem) {
        _uiSystem->onStateChanged.Disconnect(_stateSubscription);
    }
    // Without this the delayed look could still run UpdateUi after the component is disabled.
    _lookAgain.Stop();
    UI_CurrencyHolder::OnDisable();
}

int UI_InGameCurrencyShop::Owned() const {
    return ResourceOwned() != nullptr ? ResourceOwned()->Value() : 0;
}

int UI_InGameCurrencyShop::Price() const {
    const auto* resource = dynamic_cast<const Resource_SoftCurrency*>(ResourceOwned());
    // No manager, or a resource that is not a Resource_SoftCurrency, gives a price of 0.
    return _currencyManager && resource != nullptr ? _currencyManager->GetCostByResource(*resource) : 0;
}

bool UI_InGameCurrencyShop::CoinsAllowed() const {
    return _useCoinsForPowerUps && _useCoinsForPowerUps->Value();
}

bool UI_InGameCurrencyShop::PlayOnScreen() const {
    if (!_uiSystem) {
        return true;
    }
    // Both the last popup and the current state must match; without a UI system play counts as on
    // screen.
    return _uiSystem->GetLastPopup() == _emptyPopupState.Get() &&
           _uiSystem->CurrentState() == _gameplayState.Get();
}

void UI_InGameCurrencyShop::Fade(const Ref<SequentialFader>& fader, bool in) {
    if (!fader) {
        return;
    }
    if (auto sequence = fader->GetAnimationSequence(false, in ? 1.0f : 0.0f, fader->FadeDuration(),
                                                    fader->ButtonsDelay())) {
        sequence->Play();
    }
}

void UI_InGameCurrencyShop::UpdateUi() {
    if (ResourceOwned() == nullptr) {
        return;
    }
    if (Owned() > 0) {
        SetDefaultUi();
    } else {
        SetBuyUi();
    }
}

void UI_InGameCurrencyShop::SetDefaultUi() {
    // The flag is written before the screen test, so a change made behind a popup is remembered
    // and CheckBuyUi can apply it afterwards.
    _isDisplayingBuyButtons->SetValue(false);
    if (!PlayOnScreen()) {
        return;
    }
    ShowDefaultLook();
}

void UI_InGameCurrencyShop::SetBuyUi() {
    _isDisplayingBuyButtons->SetValue(true);
    // A listener may refuse the offer at once (restarts that are not for sale).
    if (!_isDisplayingBuyButtons->Value() || !PlayOnScreen()) {
        return;
    }
    // Set only once the look is really being applied. Had the method returned above, CheckBuyUi
    // would still see the offer as outstanding.
    _popupDisplayed = true;
    if (CoinsAllowed()) {
        PlayBuyFader(true);
    } else {
        Fade(_adsContainerFader, true);
    }
    Fade(_defaultContainerFader, false);
}

void UI_InGameCurrencyShop::CheckBuyUi() {
    if (ResourceOwned() == nullptr) {
        return;
    }
    const bool wanted = _isDisplayingBuyButtons->Value();
    // Fades play only when the wanted look, the applied look and the stock call for a switch, so
    // repeated events do not restart them. With stock 0, the offer wanted and not yet shown, the
    // offer comes in; a second event then does nothing.
    if (wanted && !_popupDisplayed && Owned() <= 0) {
        _popupDisplayed = true;
        if (CoinsAllowed()) {
            PlayBuyFader(true);
        } else {
            Fade(_adsContainerFader, true);
        }
        Fade(_defaultContainerFader, false);
    } else if (!wanted && _popupDisplayed && Owned() > 0) {
        ShowDefaultLook();
    }
}

void UI_InGameCurrencyShop::ShowDefaultLook() {
    // The whole count look comes back, whichever offer showed: the toggler may have put the ad sign in
    // place of the price since.
    _popupDisplayed = false;
    Fade(_defaultContainerFader, true);
    PlayBuyFader(false);
    Fade(_adsContainerFader, false);
}

void UI_InGameCurrencyShop::PlayBuyFader(bool in) {
    Fade(_buyContainerFader, in);
    // The circle runs opposite to the price: it leaves as the price comes in and returns as it
    // goes.
    Fade(_circleFader, !in);
}

bool UI_InGameCurrencyShop::IsBuyHolder() const {
    return CoinsAllowed() && _coinsOwned && _coinsOwned->Value() >= Price();
}

void UI_InGameCurrencyShop::Buy(IntVariable* resource) {
    // The request names its resource by pointer, so a shop ignores requests for another one. Stock
    // above 0 also ends it, as one is sold only when none is left.
    if (resource == nullptr || resource != ResourceOwned() || Owned() > 0) {
        return;
    }
    if (IsBuyHolder()) {
        BuyWithCoins();
    } else {
        BuyWithAds();
    }
}

void UI_InGameCurrencyShop::BuyWithCoins() {
    // Relies on IsBuyHolder having confirmed the coins, as Buy does: 120 coins at a price of 50
    // leave 70.
    _coinsOwned->SetValue(_coinsOwned->Value() - Price());
    GiveResource();
}

void UI_InGameCurrencyShop::BuyWithAds() {
    if (!_refillAds) {
        // Having no ads asset is handled like an ad that did not load, so the give-anyway setting
        // applies here too.
        AdNotLoaded();
        return;
    }
    // The ad's endings come later; they reach this component only while it still exists.
    Ref<UI_InGameCurrencyShop> self(this);
    const auto placement = std::string(kPlacementPrefix) + ResourceOwned()->LocalizationKey();
    _refillAds->ShowRewarded(
        placement,
        [self] {
            if (self) {
                self->GiveResource();
            }
        },
        [self] {
            if (self) {
                self->AdNotLoaded();
            }
        });
}

void UI_InGameCurrencyShop::AdNotLoaded() {
    // With the setting on, the player gets the power-up without an ad; otherwise the notice is
    // shown, if there is an ads asset to show it.
    if (_giveResourceAdNotLoaded) {
        GiveResource();
    } else if (_refillAds) {
        _refillAds->ShowNoAdsAvailable();
    }
}

void UI_InGameCurrencyShop::GiveResource() {
    if (ResourceOwned() == nullptr) {
        return;
    }
    // The stock must rise before the click, so that the press finds one to use: 0 becomes 1, then
    // the button is pressed.
    ResourceOwned()->SetValue(Owned() + 1);
    if (_currentButton) {
        _currentButton->Click();
    }
    // The timer restarts with each gift, so the look is settled from the stock left a quarter of a
    // second after the last one.
    _lookAgain.Stop();
    _lookAgain = GetWorld().GetScheduler().After(*this, kLookAgainDelay, [this] { UpdateUi(); });
}

}  // namespace tj

#pragma once

#include "engine/routine/scheduler.h"
#include "progression/refill/currency_widgets.h"

namespace tj {

class BoolVariable;
class BuyResourceEvent;
class Button;
class CurrencyManager;
class IntVariable;
class RefillAds;
class Resource_HardCurrency;
class SequentialFader;
class SimpleEvent;
class UISystem;
class UIStateBase;

/// The refill offer of one power-up button. While the player owns some of the power-up the button shows
/// its count; with none left it offers one more, for coins when coins may buy power-ups and the player can
/// pay, else for a rewarded ad ("reward_gameplay_" and the resource's name is the placement). The power-up's
/// press then asks for a purchase (the buy event); this component pays, gives one and presses the button
/// again, so the power-up is used at once, and looks again a quarter of a second later.
///
/// The four looks are faded groups: the default content (the count), the ad sign, the price tag and the
/// count badge. They change only while play is on screen without a popup; the wanted look is remembered
/// (`isDisplayingBuyButtons`) and applied when play is back on screen or the re-check event fires.
///
/// Data: `resourceOwned`, `defaultContainerFader`, `adsContainerFader`, `buyContainerFader`, `circleFader`,
/// `isDisplayingBuyButtons`, `useCoinsForPowerUps`, `giveResourceAdNotLoaded`, `emptyPopupState`,
/// `gameplayState`, `uiSystem`, `refillAds`, `onCheckBuyUi`, `currentButton`, `onBuyResource`,
/// `currencyManager`, `coinsOwned`.
class UI_InGameCurrencyShop final : public UI_CurrencyHolder {
public:
    static constexpr double kLookAgainDelay = 0.25;
    static constexpr const char* kPlacementPrefix = "reward_gameplay_";

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    void Buy(IntVariable* resource);
    void UpdateUi();
    void CheckBuyUi();
    void SetDefaultUi();
    void SetBuyUi();
    void PlayBuyFader(bool in);
    /// Coins may buy power-ups and the player has enough for one.
    [[nodiscard]] bool IsBuyHolder() const;
    void BuyWithCoins();
    void BuyWithAds();
    void GiveResource();
    void AdNotLoaded();

    [[nodiscard]] bool PopupDisplayed() const { return _popupDisplayed; }
    [[nodiscard]] BoolVariable* IsDisplayingBuyButtons() const { return _isDisplayingBuyButtons.Get(); }
    [[nodiscard]] BoolVariable* UseCoinsForPowerUps() const { return _useCoinsForPowerUps.Get(); }
    [[nodiscard]] SequentialFader* DefaultContainerFader() const { return _defaultContainerFader.Get(); }
    [[nodiscard]] SequentialFader* AdsContainerFader() const { return _adsContainerFader.Get(); }
    [[nodiscard]] SequentialFader* BuyContainerFader() const { return _buyContainerFader.Get(); }
    [[nodiscard]] SequentialFader* CircleFader() const { return _circleFader.Get(); }

protected:
    void OnCurrencyChanged() override { UpdateUi(); }

private:
    [[nodiscard]] int Owned() const;
    [[nodiscard]] int Price() const;
    [[nodiscard]] bool CoinsAllowed() const;
    /// Play is the current screen and no popup covers it.
    [[nodiscard]] bool PlayOnScreen() const;
    void ShowDefaultLook();
    static void Fade(const Ref<SequentialFader>& fader, bool in);

    Ref<SequentialFader> _defaultContainerFader;
    Ref<SequentialFader> _adsContainerFader;
    Ref<SequentialFader> _buyContainerFader;
    Ref<SequentialFader> _circleFader;
    Ref<BoolVariable> _isDisplayingBuyButtons;
    Ref<BoolVariable> _useCoinsForPowerUps;
    bool _giveResourceAdNotLoaded = false;
    Ref<UIStateBase> _emptyPopupState;
    Ref<UIStateBase> _gameplayState;
    Ref<UISystem> _uiSystem;
    Ref<RefillAds> _refillAds;
    Ref<SimpleEvent> _onCheckBuyUi;
    Ref<Button> _currentButton;
    Ref<BuyResourceEvent> _onBuyResource;
    Ref<CurrencyManager> _currencyManager;
    Ref<Resource_HardCurrency> _coinsOwned;

    bool _popupDisplayed = false;
    int _stateSubscription = 0;
    TimerHandle _lookAgain;
};

}  // namespace tj

/*
 * Listens to UI state changes, turns a step out of the shop into a paused offer, and settles that
 * offer through an ad, a coin animation or a popup. CheckAsk schedules AskFreeCoins,
 * ShowRewardedAd leads on to GiveReward, and ClosePopup ends the pause. Two flags tie the
 * asynchronous steps together: _watching covers an ad in progress, and _rewarded marks that the
 * next end of a coin animation belongs to this offer.
 */
#include "progression/shop/ui_ask_rewarded_ad.h"

#include <algorithm>

#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/label.h"
#include "engine/ui/rect.h"
#include "framework/events/event_assets.h"
#include "framework/shell/back/generic_popup.h"
#include "framework/shell/ui_system_field.h"
#include "framework/ui/pause_handler.h"
#include "framework/ui/ui_state.h"
#include "framework/ui/ui_system.h"
#include "framework/variables/variable_kinds.h"
#include "progression/economy/coin_events.h"
#include "progression/win/win_screen_ads.h"

namespace tj {

void UI_AskRewardedAd::Describe(Fields& fields) {
    UISystemField(fields, _uiSystem);
    fields("shopState", _shopState);
    fields("askRewardedState", _askRewardedState);
    fields("dontAskStates", _dontAskStates);
    fields("pauseHandler", _pauseHandler);
    fields("winScreenAds", _ads);
    fields("freeCoinsAmount", _freeCoinsAmount);
    fields("onCoinsAnimationStarted", _onCoinsAnimationStarted);
    fields("onCoinsAnimationEnded", _onCoinsAnimationEnded);
    fields("popupOpen", _popupOpen);
    fields("popupClose", _popupClose);
    fields("amountText", _amountText);
    fields("startPoint", _startPoint);
    fields.Call("ShowRewardedAd", [this] { ShowRewardedAd(); });
    fields.Call("ClosePopup", [this] { ClosePopup(); });
}

void UI_AskRewardedAd::OnEnable() {
    // With no last state, the first change after enabling cannot count as leaving the shop.
    _lastState.Reset(nullptr);
    if (_uiSystem) {
        _uiSystem->onStateChanged.Connect(*this, [this](UIStateBase* state, bool) { CheckAsk(state); });
    }
    if (_onCoinsAnimationEnded) {
        _onCoinsAnimationEnded->Subscribe(*this, [this] {
            // Ends of coin animations that GiveReward did not start are ignored here.
            if (_rewarded) {
                _rewarded = false;
                ClosePopup();
            }
        });
    }
}

void UI_AskRewardedAd::OnDisable() {
    if (_uiSystem) {
        _uiSystem->onStateChanged.DisconnectOwner(*this);
    }
    if (_onCoinsAnimationEnded) {
        _onCoinsAnimationEnded->Unsubscribe(*this);
    }
}

int UI_AskRewardedAd::FreeCoins() const {
    // An unset amount reads as 0, which CheckAsk takes as nothing to offer.
    return _freeCoinsAmount ? _freeCoinsAmount->Value() : 0;
}

void UI_AskRewardedAd::CheckAsk(UIStateBase* newState) {
    // The null test keeps an unset _shopState from matching an empty last state. Shop to A counts
    // as leaving; A to B, or shop to shop, does not.
    const bool leftShop = _lastState && _lastState.Get() == _shopState.Get() && newState != _shopState.Get();
    const bool allowed =
        std::none_of(_dontAskStates.begin(), _dontAskStates.end(),
                     [newState](const Ref<UIStateBase>& state) { return state.Get() == newState; });
    if (leftShop && allowed && FreeCoins() > 0) {
        GetWorld().GetScheduler().After(*this, kAskDelay, [this] { AskFreeCoins(); });
    }
    // Recorded after the test above, which needs the previous state, and on every change, whether
    // or not an offer follows.
    _lastState.Reset(newState);
}

void UI_AskRewardedAd::AskFreeCoins() {
    if (_amountText) {
        _amountText->SetText("x" + std::to_string(FreeCoins()));
    }
    if (_pauseHandler && _askRewardedState) {
        _pauseHandler->Pause(_askRewardedState.Get());
    }
}

void UI_AskRewardedAd::ShowRewardedAd() {
    if (_watching) {
        return;
    }
    if (!_ads) {
        GiveReward();
        return;
    }
    // Set before the call, so a callback that runs inside ShowRewarded can clear it; set
    // afterwards, it would stay true and block later requests.
    _watching = true;
    _ads->ShowRewarded(
        "reward_shop_close", [this] { GiveReward(); },
        [this] {
            _watching = false;
            ClosePopup();
        },
        [this] {
            _watching = false;
            ShowNoAdsAvailable();
        });
}

void UI_AskRewardedAd::GiveReward() {
    _watching = false;
    // Raised before Invoke, so an animation that ends within the call still closes the offer.
    _rewarded = true;
    if (_onCoinsAnimationStarted) {
        const glm::vec2 from = _startPoint ? _startPoint->GetNode().WorldPosition() : glm::vec2(0, 0);
        _onCoinsAnimationStarted->Invoke(from, FreeCoins(), _onCoinsAnimationEnded.Get());
    } else {
        _rewarded = false;
        ClosePopup();
    }
}

void UI_AskRewardedAd::ShowNoAdsAvailable() {
    if (!_popupOpen) {
        return;
    }
    std::vector<GenericPopupButton> buttons;
    // The button closes this popup alone; the offer beneath stays paused.
    buttons.push_back({GenericButtonColor::Green, "ok", [this] {
                           if (_popupClose) {
                               _popupClose->Invoke();
                           }
                       }});
    _popupOpen->Invoke("no_ads", "ads_unavailable", buttons);
}

void UI_AskRewardedAd::ClosePopup() {
    // A late or repeated close does nothing once another state is current, so it cannot lift a
    // pause that belongs to that state.
    if (_uiSystem && _askRewardedState && _uiSystem->CurrentState() == _askRewardedState.Get() &&
        _pauseHandler) {
        _pauseHandler->Unpause();
    }
}

}  // namespace tj

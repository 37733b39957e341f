/*
 * Shows the starter pack in the shop, counts down its time window, and closes its popup after a
 * purchase. The panel and the countdown both read the shared StarterPackHandler, and the countdown
 * asks the panel to refresh once the window has run out. The popup class stands apart: it waits
 * for either the purchase event or the end of the coin particles, then steps back and tells the
 * win screen to go on.
 */
#include "progression/shop/ui_starter_pack.h"

#include <algorithm>

#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/label.h"
#include "engine/ui/rect.h"
#include "framework/events/event_assets.h"
#include "framework/localization/localization_system.h"
#include "framework/shell/ui_system_field.h"
#include "framework/ui/ui_state.h"
#include "framework/ui/ui_system.h"
#include "framework/variables/variable_kinds.h"
#include "progression/economy/particles_progress.h"
#include "progression/shop/starter_pack.h"
#include "progression/win/next_level_button_animator.h"
#include "progression/win/win_screen_animator.h"

namespace tj {

void UI_StarterPackHandler::Describe(Fields& fields) {
    fields("starterPackHandler", _starterPackHandler);
    fields("purchasesCount", _purchasesCount);
    fields("panel", _panel);
    fields("countdown", _countdown);
    fields("checkPurchasesCount", _checkPurchasesCount);
}

void UI_StarterPackHandler::Awake() {
    _rect.Reset(GetNode().GetComponent<Rect>());
    if (_rect) {
        // Read before SetState can fold the panel; taken later, the height could be 0 and the
        // panel would never unfold.
        _startHeight = _rect->SizeDelta().y;
    }
}

void UI_StarterPackHandler::OnEnable() {
    // With the check switched off, the panel refreshes on opening and when the countdown runs out,
    // not on a purchase.
    if (_checkPurchasesCount && _purchasesCount) {
        _purchasesCount->Subscribe(*this, [this] { UpdateView(); });
    }
}

void UI_StarterPackHandler::OnDisable() {
    if (_purchasesCount) {
        _purchasesCount->Unsubscribe(*this);
    }
}

void UI_StarterPackHandler::Activated() {
    UIBehaviour_Component::Activated();
    UpdateView();
}

void UI_StarterPackHandler::UpdateView() {
    // A missing handler counts as inactive, so the panel folds away.
    _isActive = _starterPackHandler && _starterPackHandler->IsActive();
    SetState();
}

void UI_StarterPackHandler::SetState() {
    if (_countdown) {
        // Depends on the window and not on _isActive: a pack that is active without an end time
        // shows its panel and no countdown.
        _countdown->GetNode().SetActive(_starterPackHandler && _starterPackHandler->WindowEnd().has_value());
    }
    if (_panel) {
        _panel->GetNode().SetActive(_isActive);
    }
    if (_rect) {
        // Folded away, the panel leaves no gap in the shop's list.
        _rect->SetSizeDelta({_rect->SizeDelta().x, _isActive ? _startHeight : 0.0f});
    }
}

void UI_StarterPackCountdownText::Describe(Fields& fields) {
    fields("starterPackHandler", _starterPackHandler);
    fields("localizationSystem", _localizationSystem);
    fields("countdownText", _countdownText);
    fields("panel", _panel);
}

void UI_StarterPackCountdownText::Start() {
    // The timer is not stopped when the screen closes; UpdateView returns early while this part is
    // inactive.
    _timer = GetWorld().GetScheduler().Every(*this, kInterval, [this] { UpdateView(); });
}

void UI_StarterPackCountdownText::Activated() {
    UIBehaviour_Component::Activated();
    // Fills the text at once, so the player does not see an old time until the next tick.
    UpdateView();
}

void UI_StarterPackCountdownText::UpdateView() {
    if (!IsActive() || !_starterPackHandler) {
        return;
    }
    const auto end = _starterPackHandler->WindowEnd();
    if (!end) {
        return;
    }
    const std::int64_t remaining = *end - _starterPackHandler->Now();
    // Exactly 0 is still shown as a time; the panel is refreshed from the first tick below zero.
    if (remaining < 0) {
        if (_panel) {
            _panel->UpdateView();  // the window may have closed, or a new one opened
        }
        return;
    }
    // Each unit is taken from what the larger ones leave over. With 86400 seconds to a day, 93784
    // gives 1 day, 2 hours, 3 minutes and 4 seconds.
    const auto days = static_cast<int>(remaining / StarterPackHandler::kSecondsPerDay);
    const auto hours = static_cast<int>(remaining % StarterPackHandler::kSecondsPerDay / 3600);
    const auto minutes = static_cast<int>(remaining % 3600 / 60);
    const auto seconds = static_cast<int>(remaining % 60);
    if (_countdownText && _localizationSystem) {
        _countdownText->SetText(_localizationSystem->GetLocalizedTime(3, days, hours, minutes, seconds));
    }
}

void IAP_BuyButtonStarterPackPopup::Describe(Fields& fields) {
    fields("purchaseSucceededEvent", _purchaseSucceededEvent);
    fields("starterPack", _starterPack);
    fields("particlesProgress", _particlesProgress);
    fields("nextLevelButtonAnimator", _nextLevelButtonAnimator);
    fields("winScreenAnimator", _winScreenAnimator);
    UISystemField(fields, _uiSystem);
    fields("state", _state);
    fields.Call("ClosePopup", [this] { ClosePopup(); });
}

void IAP_BuyButtonStarterPackPopup::Activated() {
    UIBehaviour_Component::Activated();
    // Rearms ClosePopup, which works once per opening.
    _closed = false;
    // A pack without coins has no landing to wait for, so its success event closes the popup. With
    // coins, or with no starter pack set, the end of the particles does.
    if (_starterPack && _starterPack->CoinsAmount() <= 0) {
        if (_purchaseSucceededEvent) {
            _purchaseSucceededEvent->Subscribe(*this, [this](const std::string& code) {
                // The event reports purchases of other packs as well, and those must not close
                // this popup.
                if (_starterPack && code == _starterPack->Code()) {
                    ClosePopup();
                }
            });
        }
    } else if (_particlesProgress) {
        _particlesProgress->OnProgressFinished.Connect(*this, [this] { ClosePopup(); });
    }
}

void IAP_BuyButtonStarterPackPopup::Deactivated() {
    UIBehaviour_Component::Deactivated();
    // Both are dropped without asking which was connected, since the coin amount that decided it
    // is not remembered.
    if (_purchaseSucceededEvent) {
        _purchaseSucceededEvent->Unsubscribe(*this);
    }
    if (_particlesProgress) {
        _particlesProgress->OnProgressFinished.DisconnectOwner(*this);
    }
}

void IAP_BuyButtonStarterPackPopup::ClosePopup() {
    if (_closed) {
        return;
    }
    // Set before the calls below, so that a close triggered from within them returns at once and
    // the win screen is told to continue only once.
    _closed = true;
    // If another state is current, the step back is skipped so that state is not left by mistake,
    // but the animators are still told.
    if (_uiSystem && _state && _uiSystem->CurrentState() == _state.Get()) {
        _uiSystem->OnBack();  // back to the win screen, which Next then leaves for the next level
    }
    if (_winScreenAnimator) {
        _winScreenAnimator->SetStarterPackPopupClosed();
    }
    if (_nextLevelButtonAnimator) {
        _nextLevelButtonAnimator->ContinueToNextLevel();
    }
}

}  // namespace tj

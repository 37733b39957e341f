/*
 * Runs a button that is either armed or not. OnButtonClick chooses between arming, disarming and
 * offering a purchase. Arming gives the bottle selector the inversion algorithm, and disarming
 * gives it back the default one. When a bottle has been turned over, OnBottleInversionUsed settles
 * the cost and disarms. With a fader, the armed flag drops when the fade-out completes, so until
 * then the button still counts as armed.
 */
#include "board/powerups/inversion_power_up.h"

#include "board/powerups/power_up.h"
#include "board/selection/bottle_selector.h"
#include "board/selection/inversion_bottle_selection.h"
#include "board/tutorial/aid_tweens.h"
#include "engine/scene/fields.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "framework/events/event_assets.h"
#include "framework/variables/variable_kinds.h"
#include "puzzle/level/game_state_variable.h"
#include "puzzle/level/level_events.h"
#include "puzzle/level/level_manager.h"

namespace tj {

void InversionPowerUp::Describe(Fields& fields) {
    fields.Required("inversionSelectionAlgorithm", _inversionSelectionAlgorithm);
    fields("inversionPowerUp", _inversionPowerUp);
    fields("inversions", _inversionsOwned);  // the balance named Inversions unless data says otherwise
    fields("onBuyCurrency", _onBuyCurrency);
    fields("onBottleInverted", _onBottleInverted);
    fields("onInversionStarted", _onInversionStarted);
    fields("onInversionStopped", _onInversionStopped);
    fields("onPowerUpUsageAllowed", _onPowerUpUsageAllowed);
    fields("onHideCurrentPowerUpTutorial", _onHideCurrentPowerUpTutorial);
    fields("powerUpsTutorial", _powerUpsTutorial);
    fields("fader", _fader);
    fields("faderButton", _faderButton);
    fields("button", _button);
    fields("levelManager", _levelManager);
    fields.Required("bottleSelector", _bottleSelector);
    fields("fadeDuration", _fadeDuration);
    fields.Call("OnButtonClick", [this] { OnButtonClick(); });
}

void InversionPowerUp::OnEnable() {
    if (_onBottleInverted) {
        _onBottleInverted->Subscribe(*this, [this] { OnBottleInversionUsed(); });
    }
    // With nothing armed, the dimming layer must be invisible and let taps through, whatever state
    // the scene gave it.
    if (_fader && !_isActive) {
        _fader->SetAlpha(0);
        _fader->SetBlocksRaycasts(false);
    }
}

void InversionPowerUp::OnDisable() {
    if (_onBottleInverted) {
        _onBottleInverted->Unsubscribe(*this);
    }
}

bool InversionPowerUp::Initializing() const {
    return _inversionPowerUp && _inversionPowerUp->IsInitializing();
}

void InversionPowerUp::OnButtonClick() {
    // A button without a PowerUp counts as unlocked. With one, while the tutorial flag is set, a
    // press is ignored unless the power-up is active or is the one being taught.
    const bool active = !_inversionPowerUp || _inversionPowerUp->IsActive();
    if (_powerUpsTutorial && _powerUpsTutorial->Value() && !active && !Initializing()) {
        return;
    }
    const int owned = _inversionsOwned ? _inversionsOwned->Value() : 0;
    // With 3 owned, a first press arms and a second disarms; with 0 owned and nothing armed, the
    // purchase is offered. During the tutorial each press goes to ActivateSelection, which returns
    // at once when already armed, so the free use cannot be cancelled here.
    if ((owned >= 1 && !_isActive) || Initializing()) {
        ActivateSelection();
    } else if (owned > 0 || _isActive) {
        DeactivateSelection();
    } else if (_onBuyCurrency) {
        _onBuyCurrency->Invoke(_inversionsOwned.Get());
    }
}

void InversionPowerUp::SetCancellable(bool cancellable) {
    if (_button) {
        _button->SetInteractable(cancellable);
    }
    if (_faderButton) {
        _faderButton->SetInteractable(cancellable);
    }
}

void InversionPowerUp::ActivateSelection() {
    if (_isActive) {
        return;
    }
    _isActive = true;
    if (Initializing()) {
        // Recorded now because the tutorial state may have changed by the time a bottle is turned
        // over; OnBottleInversionUsed relies on this flag to charge nothing.
        _isFree = true;
        SetCancellable(false);
        _bottleSelector->UnblockAllBottles();
        if (_onHideCurrentPowerUpTutorial) {
            _onHideCurrentPowerUpTutorial->Invoke();
        }
    }
    if (_onInversionStarted) {
        _onInversionStarted->Invoke();
    }
    if (_fader) {
        _fade.Kill();
        // The layer catches taps when it has a button to receive them; otherwise they must pass
        // through to the bottles.
        _fader->SetBlocksRaycasts(_faderButton.Alive());
        _fade = FadeGroup(*_fader, 1, _fadeDuration);
    }
    _bottleSelector->ChangeSelectionAlgorithm(_inversionSelectionAlgorithm.Get());
}

void InversionPowerUp::DeactivateSelection() {
    if (_onInversionStopped) {
        _onInversionStopped->Invoke();
    }
    if (_fader) {
        _fade.Kill();
        _fader->SetBlocksRaycasts(false);
        _fade = FadeGroup(*_fader, 0, _fadeDuration).OnComplete([this] { _isActive = false; });
    } else {
        _isActive = false;
    }
    _bottleSelector->SetDefaultSelectionAlgorithm();
}

void InversionPowerUp::OnBottleInversionUsed() {
    // A free use leaves the balance alone and makes the buttons cancellable again: 3 owned stay 3,
    // where a paid use leaves 2. The event raised here has the same name as the one PowerUp waits
    // for to complete its tutorial.
    if (_isFree) {
        _isFree = false;
        SetCancellable(true);
        if (_onPowerUpUsageAllowed) {
            _onPowerUpUsageAllowed->Invoke();
        }
    } else if (_inversionsOwned) {
        _inversionsOwned->SetValue(_inversionsOwned->Value() - 1);
    }
    if (_levelManager) {
        if (auto* state = _levelManager->CurrentState()) {
            state->SetDirty();
        }
    }
    DeactivateSelection();
}

}  // namespace tj

/*
 * Listens to UI state changes and writes the result into a shared flag, and separately passes a
 * request to hide the board on as two events. The flag is worked out afresh on each change, so
 * nothing is remembered between calls.
 */
#include "board/hud/game_state_setter.h"

#include "engine/scene/fields.h"
#include "framework/events/event_assets.h"
#include "framework/shell/ui_system_field.h"
#include "framework/ui/ui_state.h"
#include "framework/ui/ui_system.h"
#include "framework/variables/variable_kinds.h"

namespace tj {

void GameStateSetter::Describe(Fields& fields) {
    fields("canPause", _canPause);
    fields("isGameOn", _isGameOn);
    fields("onHideTutorial", _onHideTutorial);
    fields("onHideBottles", _onHideBottles);
    fields("emptyPopupState", _emptyPopupState);
    fields("gameplayState", _gameplayState);
    UISystemField(fields, _uiSystem);
    // Registered by name so that authored data can call it.
    fields.Call("HideBottles", [this] { HideBottles(); });
}

void GameStateSetter::OnEnable() {
    if (!_uiSystem) {
        return;
    }
    _stateSubscription = _uiSystem->onStateChanged.Connect(
        *this, [this](UIStateBase* state, bool isPopup) { CheckForGamePlay(state, isPopup); });
}

void GameStateSetter::OnDisable() {
    if (_uiSystem) {
        _uiSystem->onStateChanged.Disconnect(_stateSubscription);
    }
}

void GameStateSetter::CheckForGamePlay(UIStateBase* newState, bool) {
    if (!_isGameOn || !_uiSystem) {
        return;
    }
    // The absence of a popup is itself a state, so it is compared with the configured empty one.
    // The gameplay screen arriving under any other popup gives false.
    const bool gameplay =
        newState == _gameplayState.Get() && _uiSystem->GetLastPopup() == _emptyPopupState.Get();
    _isGameOn->SetValue(gameplay);
}

void GameStateSetter::HideBottles() {
    // A missing pause variable counts as not allowed. When allowed, the tutorial is told to hide
    // before the bottles are.
    if (!_canPause || !_canPause->Value()) {
        return;
    }
    if (_onHideTutorial) {
        _onHideTutorial->Invoke();
    }
    if (_onHideBottles) {
        _onHideBottles->Invoke();
    }
}

}  // namespace tj

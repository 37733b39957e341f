/*
 * Records which state play was paused from, and whether this pause switched the is-game-on flag
 * off, so that closing the popup restores just what was changed. Pause writes the record through
 * InsertState, and both ways of unpausing end in RestorePlay, which reads it.
 */
#include "framework/ui/pause_handler.h"

#include "engine/routine/scheduler.h"
#include "engine/scene/world.h"
#include "framework/ui/ui_state.h"
#include "framework/ui/ui_system.h"
#include "framework/variables/variable_kinds.h"

namespace tj {

void PauseHandler::Describe(Fields& fields) {
    fields("uiSystem", _uiSystem);
    fields("gameState", _gameState);
    fields("emptyPopupState", _emptyPopupState);
    fields("isGameOn", _isGameOn);
    fields("canPause", _canPause);
    // Runs after the fields are read, so a UI system named in the data takes precedence over the
    // world's only one.
    if (fields.GetMode() == Fields::Mode::Bind && !_uiSystem) {
        _uiSystem.Reset(UISystem::TheOnly(fields.GetWorld()));
    }
    fields.Call("Unpause", [this] { Unpause(); });
    fields.Call("UnpauseScreen", [this] { UnpauseScreen(); });
    fields.Call("Pause",
                [this](const std::string& state) { Pause(GetWorld().Assets().Find<UIStateBase>(state)); });
}

void PauseHandler::Pause(UIStateBase* newState) {
    if (!_uiSystem || newState == nullptr || _uiSystem->CurrentState() == newState) {
        return;
    }
    if (_canPause && !_canPause->Value()) {
        return;
    }
    // Must come before Activate, while the current state is still the one being left.
    InsertState(_uiSystem->CurrentState());
    newState->Activate();
}

void PauseHandler::InsertState(UIStateBase* state) {
    // There is one record, and each call replaces it. If the flag was already off, nothing is
    // noted as changed, and a later unpause leaves it off.
    _lastState.Reset(state);
    _changedState = false;
    if (state != nullptr && state == _gameState.Get() && _isGameOn && _isGameOn->Value()) {
        _changedState = true;
        _isGameOn->SetValue(false);
    }
}

void PauseHandler::RestorePlay() {
    if (_lastState && _lastState.Get() == _gameState.Get() && _changedState && _isGameOn) {
        _isGameOn->SetValue(true);
    }
}

void PauseHandler::Unpause() {
    if (_uiSystem) {
        _uiSystem->OnBack();
    }
    RestorePlay();
}

void PauseHandler::UnpauseScreen() {
    if (_uiSystem) {
        UIStateBase* empty = _emptyPopupState ? _emptyPopupState.Get() : _uiSystem->EmptyPopup();
        // With no real popup on top the whole screen goes back a step; otherwise only the popup
        // does.
        if (_uiSystem->GetLastPopup() == empty) {
            _uiSystem->OnBack_Screen();
        } else {
            _uiSystem->OnBack();
        }
    }
    RestorePlay();
}

Task<void> PauseHandler::WaitForUnpause() {
    if (_isGameOn && !_isGameOn->Value()) {
        // The wait holds its own reference to the flag and doesn't touch the handler. It also ends
        // if that reference becomes empty.
        auto isOn = _isGameOn;
        auto wait = Until([isOn] { return !isOn || isOn->Value(); });
        co_await wait;
    }
}

}  // namespace tj

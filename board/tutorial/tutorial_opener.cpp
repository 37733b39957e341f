/*
 * Raises the load event for a configured level, then uses the UI system and pause handler to
 * settle popups and the gameplay state.
 */
#include "board/tutorial/tutorial_opener.h"

#include "engine/scene/fields.h"
#include "framework/ui/pause_handler.h"
#include "framework/ui/ui_state.h"
#include "framework/ui/ui_system.h"
#include "puzzle/level/level_events.h"

namespace tj {

void TutorialOpener::Describe(Fields& fields) {
    fields("levelToOpen", _levelToOpen);
    fields.Required("gameplayState", _gameplayState);
    fields("emptyPopupState", _emptyPopupState);
    fields.Required("uiSystem", _uiSystem);
    fields.Required("onLoadLevel", _onLoadLevel);
    fields.Required("pauseHandler", _pauseHandler);
    fields.Call("OpenTutorialLevel", [this] { OpenTutorialLevel(); });
}

void TutorialOpener::OpenTutorialLevel() {
    _onLoadLevel->Invoke(_levelToOpen);
    // Read after the load event, so popups that its handlers open or close are counted. With
    // `emptyPopupState` unset, any non-null last popup counts as open.
    const bool popupOpen = _uiSystem->GetLastPopup() != _emptyPopupState.Get();
    if (_uiSystem->CurrentState() == _gameplayState.Get()) {
        if (popupOpen) {
            _pauseHandler->Unpause();
        }
        return;
    }
    if (popupOpen) {
        _uiSystem->ClearAllPopups();
    }
    _pauseHandler->Pause(_gameplayState.Get());
}

}  // namespace tj

#pragma once

#include "engine/scene/asset.h"

namespace tj {

class LoadLevelEvent;
class PauseHandler;
class UIStateBase;
class UISystem;

/// Opens a tutorial level from anywhere (a "how to play" control): the level is loaded, and play is
/// brought to the front, closing whatever popups covered it.
///
/// Data: `levelToOpen`, `gameplayState`, `emptyPopupState`, `uiSystem`, `onLoadLevel`, `pauseHandler`. Calls:
/// `OpenTutorialLevel`.
class TutorialOpener final : public Asset {
public:
    void Describe(Fields& fields) override;
    void OpenTutorialLevel();

private:
    int _levelToOpen = 1;
    Ref<UIStateBase> _gameplayState;
    Ref<UIStateBase> _emptyPopupState;
    Ref<UISystem> _uiSystem;
    Ref<LoadLevelEvent> _onLoadLevel;
    Ref<PauseHandler> _pauseHandler;
};

}  // namespace tj

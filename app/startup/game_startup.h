#pragma once

#include "engine/scene/component.h"
#include "engine/scene/fields.h"

namespace tj {

class BoolVariable;
class BoolVariable_Configurable;
class Button;
class IntVariable;
class SecventialFader;
class SimpleEvent;
class StorageSystem;
class UIStateBase;
class UISystem;

/// Starts the game in the main scene: before its first frame it resets the run-time flags and repairs
/// level counters that were never set; on the first "all systems initialised" it fades the start elements
/// out, opens the main menu (or goes straight into play when the remote switch says so) and raises the
/// game-started event. It also writes each screen change to the log, so a script can follow the game.
class GameStartup final : public Component {
public:
    void Describe(Fields& fields) override;
    void Start() override;

private:
    void SetLevels();
    void OnAllSystemsInitialized();

    Ref<IntVariable> _currentLevel;
    Ref<IntVariable> _playingLevel;
    Ref<BoolVariable> _autoRearrangeBottles;
    Ref<BoolVariable> _canShowBanner;
    Ref<BoolVariable> _isCustomPosition;
    Ref<BoolVariable> _isDisplayingCustomPosition;
    Ref<SimpleEvent> _onGameStarted;
    Ref<Button> _playButton;
    Ref<BoolVariable_Configurable> _openInGameplay;
    Ref<UIStateBase> _mainMenuState;
    Ref<StorageSystem> _storageSystem;
    Ref<SecventialFader> _secventialFader;
    Ref<UISystem> _uiSystem;
    bool _started = false;
};

}  // namespace tj

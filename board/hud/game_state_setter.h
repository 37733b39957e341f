#pragma once

#include "engine/scene/component.h"

namespace tj {

class BoolVariable;
class SimpleEvent;
class UISystem;
class UIStateBase;

/// Derives the shared is-game-on flag from the screens: play is on exactly while the gameplay screen is
/// current with no popup over it. On request it also hides the board, when pausing is allowed.
class GameStateSetter final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    void CheckForGamePlay(UIStateBase* newState, bool isPopup);
    void HideBottles();

private:
    Ref<BoolVariable> _canPause;
    Ref<BoolVariable> _isGameOn;
    Ref<SimpleEvent> _onHideTutorial;
    Ref<SimpleEvent> _onHideBottles;
    Ref<UIStateBase> _emptyPopupState;
    Ref<UIStateBase> _gameplayState;
    Ref<UISystem> _uiSystem;
    int _stateSubscription = 0;
};

}  // namespace tj

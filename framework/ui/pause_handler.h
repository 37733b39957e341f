#pragma once

#include "engine/routine/task.h"
#include "engine/scene/asset.h"
#include "engine/scene/fields.h"

namespace tj {

class BoolVariable;
class UIStateBase;
class UISystem;

/// Opens popups over play and restores play when they close: `Pause(state)` records the current state
/// (switching the is-game-on flag off when that is the gameplay state), then opens `state`; `Unpause` goes
/// back one step and switches play on again when the pause had switched it off. Pausing does nothing while
/// a pour forbids it (`canPause`) or when `state` is already current.
///
/// Data: `uiSystem`, `gameState`, `emptyPopupState`, `isGameOn`, `canPause`. Calls: `Unpause`,
/// `UnpauseScreen`, `Pause(StateName)`.
class PauseHandler final : public Asset {
public:
    void Describe(Fields& fields) override;

    void Pause(UIStateBase* newState);
    /// Records `state` as the one paused from, without changing screens.
    void InsertState(UIStateBase* state);
    void Unpause();
    void UnpauseScreen();
    /// Completes once play is on again (at once when it already is).
    Task<void> WaitForUnpause();

    [[nodiscard]] bool ChangedState() const { return _changedState; }
    [[nodiscard]] UIStateBase* LastState() const { return _lastState.Get(); }

private:
    void RestorePlay();

    Ref<UISystem> _uiSystem;
    Ref<UIStateBase> _gameState;
    Ref<UIStateBase> _emptyPopupState;
    Ref<BoolVariable> _isGameOn;
    Ref<BoolVariable> _canPause;
    bool _changedState = false;
    Ref<UIStateBase> _lastState;
};

}  // namespace tj

#pragma once

#include <vector>

#include "engine/core/signal.h"
#include "framework/systems/quorvel_system.h"

namespace tj {

class UIStateBase;
class World;

/// The UI system's configuration (`GameConfig_UI`): states that clear the history when activated, and
/// whether going back first removes loops from the history.
class QuorvelGameConfig_UI final : public Asset {
public:
    void Describe(Fields& fields) override {
        fields("resetHistoryForStates", resetHistoryForStates);
        fields("removeStateLoops", removeStateLoops);
    }
    std::vector<Ref<UIStateBase>> resetHistoryForStates;
    bool removeStateLoops = false;
};

/// The screen-state stack: the current state and the history of visited states, oldest first. Activating a
/// state makes it current and adds it to the history; going back removes the last popup; the empty popup
/// state stands for "no popup". Every change is sent as "screen_change" and told to the screen components
/// (`onStatesWillTransition`) inside the call.
///
/// Data: `emptyPopup`, and the configurable system's fields. Calls: `OnBack`, `OnBack_Screen`, `OnBackAll`,
/// `ClearAllPopups`.
class UISystem final : public QuorvelSystem_Configurable<QuorvelGameConfig_UI> {
public:
    UISystem() : QuorvelSystem_Configurable("GameConfig_UI") {}
    void Describe(Fields& fields) override;
    void Initialize() override;
    void Reset() override;
    /// The world's one UI system, which a reference left out in data binds to; null when there are several.
    [[nodiscard]] static UISystem* TheOnly(const World& world);

    void ChangeState(UIStateBase* newState);
    /// Appends to the history without changing the current state.
    void InsertState(UIStateBase* state);
    void InsertPopupState(UIStateBase* popup) { InsertState(popup); }
    /// Removes the last popup of the history and goes back to what is then last.
    void OnBack();
    /// Removes the last screen of the history and goes back to the screen before it.
    void OnBack_Screen();
    void OnBackAll();
    /// Removes every popup and goes back to the last screen, which takes input again.
    void ClearAllPopups();

    [[nodiscard]] UIStateBase* CurrentState() const { return _currentState.Get(); }
    [[nodiscard]] UIStateBase* EmptyPopup() const { return _emptyPopup.Get(); }
    [[nodiscard]] std::vector<UIStateBase*> States() const;
    /// The last popup in the history, or the empty popup.
    [[nodiscard]] UIStateBase* GetLastPopup() const;
    [[nodiscard]] bool IsFocusedStatePopup() const;
    [[nodiscard]] bool ContainsState(const UIStateBase* state) const;
    void RemoveStateIfExists(const UIStateBase* state);
    void RemoveLastPopupState();
    void RemoveLastState();
    void RemoveStateLoops();

    /// The new state, and whether it is a popup.
    Signal<UIStateBase*, bool> onStateChanged;
    /// The old state (null at first) and the new one.
    Signal<UIStateBase*, UIStateBase*> onStatesWillTransition;

private:
    void HandleStateChange(UIStateBase* newState, bool viaBack);
    [[nodiscard]] bool IsPopup(const UIStateBase* state) const;

    Ref<UIStateBase> _emptyPopup;
    Ref<UIStateBase> _currentState;
    std::vector<Ref<UIStateBase>> _states;
};

}  // namespace tj

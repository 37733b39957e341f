#pragma once

#include <string>
#include <vector>

#include "engine/core/signal.h"
#include "engine/routine/scheduler.h"
#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/tween/tween.h"

namespace tj {

class Node;
class TransitionBase;
class UIBehaviour;
class UIStateBase;
class UISystem;

/// A part of a screen, told when its screen opens and closes.
class UIBehaviour_Component : public Component {
public:
    virtual void Activated() { _activated = true; }
    virtual void Deactivated() { _activated = false; }
    [[nodiscard]] bool IsActive() const { return _activated; }
    /// The screen it belongs to (the nearest above it), or null.
    [[nodiscard]] UIBehaviour* Behaviour() const;

private:
    bool _activated = false;
};

/// A screen or popup: its content (the child node "Content") is shown while the UI system's current state
/// is one of `activeStates`. A screen stays open under a popup but loses focus (`Focused`); a popup screen
/// is one whose first listed state is a popup. Opening and closing play the transition (an override per
/// state when one is given) and tell every screen part below.
///
/// Data: `uiSystem`, `activeStates`, `transition`, `overrideTransitionStates` with `overrideTransitions`
/// (paired by position), `isOpen` (its look at start), `content` (the content child's name).
class UIBehaviour : public Component {
public:
    void Describe(Fields& fields) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    [[nodiscard]] bool IsOpen() const { return _isOpen; }
    [[nodiscard]] bool Focused() const { return _isOpen && _focused; }
    [[nodiscard]] bool IsPopupComponent() const;
    [[nodiscard]] UIStateBase* CurrentActiveState() const { return _currentActiveState.Get(); }
    [[nodiscard]] const std::vector<Ref<UIStateBase>>& GetActiveStates() const { return _activeStates; }
    [[nodiscard]] float TransitionDuration() const;

    void InstantShow();
    void InstantHide();
    /// Keeps the running transition tween, so a new change can stop it.
    void SetTransitionTween(Tween tween) { _transitionTween = tween; }

    Signal<> onOpen;
    Signal<> onClose;
    /// Told false when a popup covers the open screen, true when it is uncovered.
    Signal<bool> onFocusChanged;

protected:
    virtual void OnStateWillTransition(UIStateBase* oldState, UIStateBase* newState);
    virtual void ActivateContent();
    virtual void DeactivateContent();
    virtual void OnOpened();
    virtual void OnClosed();

private:
    [[nodiscard]] TransitionBase* TransitionFor(const UIStateBase* state) const;
    [[nodiscard]] Node* Content() const;
    void SetFocused(bool focused);

    Ref<UISystem> _uiSystem;
    std::vector<Ref<UIStateBase>> _activeStates;
    Ref<TransitionBase> _transition;
    std::vector<Ref<UIStateBase>> _overrideStates;
    std::vector<Ref<TransitionBase>> _overrideTransitions;
    std::string _contentName = "Content";
    bool _isOpen = false;
    bool _focused = true;
    Ref<UIStateBase> _currentActiveState;
    TransitionBase* _currentTransition = nullptr;
    Tween _transitionTween;
    TimerHandle _pendingClose;
};

}  // namespace tj

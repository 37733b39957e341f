/*
 * Opens, closes and refocuses a screen as the UI system's state changes. `OnEnable` connects to
 * the system's signal, and `OnStateWillTransition` compares the new state with `_activeStates` and
 * picks the transition. It then runs `ActivateContent` and `OnOpened`, or `DeactivateContent` and
 * `OnClosed`, in that order. `_isOpen` flips only in the second call of each pair, so screen parts
 * are told of the change while `IsOpen()` still gives the old answer.
 */
#include "framework/ui/ui_behaviour.h"

#include <algorithm>

#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "framework/logging/log.h"
#include "framework/ui/transitions.h"
#include "framework/ui/ui_animatable.h"
#include "framework/ui/ui_state.h"
#include "framework/ui/ui_system.h"

namespace tj {

UIBehaviour* UIBehaviour_Component::Behaviour() const {
    return GetNode().GetComponentInParent<UIBehaviour>();
}

void UIBehaviour::Describe(Fields& fields) {
    fields("uiSystem", _uiSystem);
    // A screen may leave out `uiSystem`: binding then falls back on the world's only one, and
    // loading fails if that gives none. The signal code in `OnEnable` relies on this reference
    // being set.
    if (fields.GetMode() == Fields::Mode::Bind && !_uiSystem) {
        _uiSystem.Reset(UISystem::TheOnly(fields.GetWorld()));
        if (!_uiSystem) {
            throw fields.Error("a screen needs its 'uiSystem'");
        }
    }
    fields("activeStates", _activeStates);
    fields("transition", _transition);
    fields("overrideTransitionStates", _overrideStates);
    fields("overrideTransitions", _overrideTransitions);
    fields("isOpen", _isOpen);
    fields("content", _contentName);
    if (fields.GetMode() == Fields::Mode::Read && _activeStates.empty()) {
        throw fields.Error("a screen needs at least one of its states in 'activeStates'");
    }
}

// Looked up by name on each call and null when no such child exists, so callers check the result.
Node* UIBehaviour::Content() const {
    return GetNode().Find(_contentName);
}

void UIBehaviour::Awake() {
    // A screen that is still sliding or fading in keeps the game busy, so scripts wait for it to settle.
    GetWorld().AddBusyProbe(*this, [this] { return _transitionTween.IsActive(); });
    if (Content() == nullptr) {
        UILogger.Log(GetNode().Path() + " has no content child '" + _contentName + "'", LogSeverity::Error);
        return;
    }
    // `_isOpen` as loaded sets only the starting look: no tween runs, `onOpen` is not emitted and
    // the screen parts are not told.
    if (_isOpen) {
        InstantShow();
    } else {
        InstantHide();
    }
}

void UIBehaviour::OnEnable() {
    _uiSystem->onStatesWillTransition.Connect(*this, [this](UIStateBase* oldState, UIStateBase* newState) {
        OnStateWillTransition(oldState, newState);
    });
}

void UIBehaviour::OnDisable() {
    if (_uiSystem) {
        _uiSystem->onStatesWillTransition.DisconnectOwner(*this);
    }
}

bool UIBehaviour::IsPopupComponent() const {
    return !_activeStates.empty() && _activeStates.front() && _activeStates.front()->IsPopup();
}

float UIBehaviour::TransitionDuration() const {
    return _transition ? _transition->Duration() : 0.0f;
}

TransitionBase* UIBehaviour::TransitionFor(const UIStateBase* state) const {
    // The two lists pair by position, and entries past the end of the shorter one are ignored. A
    // pair with an empty transition is skipped too, so that state uses the default `_transition`.
    for (std::size_t i = 0; i < _overrideStates.size() && i < _overrideTransitions.size(); ++i) {
        if (_overrideStates[i].Get() == state && _overrideTransitions[i]) {
            return _overrideTransitions[i].Get();
        }
    }
    return _transition.Get();
}

void UIBehaviour::SetFocused(bool focused) {
    if (_focused != focused) {
        _focused = focused;
        onFocusChanged.Emit(focused);
    }
}

// Decides in two steps. The popup rules come first and may return early, leaving the screen open
// with at most a focus change. Otherwise membership in `_activeStates` decides: open and unlisted
// closes, closed and listed opens, open and listed regains focus, closed and unlisted does
// nothing. A popup screen that meets the empty popup state falls through to this test, and closes
// unless it lists that state.
void UIBehaviour::OnStateWillTransition(UIStateBase* oldState, UIStateBase* newState) {
    if (newState == nullptr) {
        return;
    }
    if (newState == _uiSystem->EmptyPopup()) {
        // No popup any more: popups close, and the screens beneath take input again.
        if (!IsPopupComponent()) {
            SetFocused(true);
            return;
        }
    } else if (newState->IsPopup() && !IsPopupComponent()) {
        if (_isOpen) {
            SetFocused(false);
            return;
        }
    } else if (newState->IsPassivePopup() && _isOpen) {
        return;
    }
    const bool listed =
        std::any_of(_activeStates.begin(), _activeStates.end(),
                    [newState](const Ref<UIStateBase>& state) { return state.Get() == newState; });
    if (_isOpen && !listed) {
        // Overrides are keyed by the state on the other side of the change: the new one when
        // closing, the old one when opening. An override for state B thus serves both leaving for
        // B and coming back from B. It must be set before `DeactivateContent` and `OnClosed`,
        // which both read it.
        _currentTransition = TransitionFor(newState);
        DeactivateContent();
        OnClosed();
        _currentActiveState.Reset();
    } else if (_isOpen && listed) {
        SetFocused(true);
    } else if (!_isOpen && listed) {
        _currentTransition = TransitionFor(oldState);
        ActivateContent();
        OnOpened();
        _currentActiveState.Reset(newState);
    }
}

void UIBehaviour::ActivateContent() {
    _transitionTween.Kill();
    // A quick reopen can come while the last close is still waiting to switch the content off, so
    // that timer is dropped before the content is shown again.
    _pendingClose.Stop();
    Node* content = Content();
    if (content != nullptr) {
        content->SetActive(true);
        if (_currentTransition != nullptr) {
            _currentTransition->Activate(*this, *content);
        }
    }
    int index = 0;
    for (auto* element : GetNode().GetComponentsInChildren<UIAnimatable>(true)) {
        element->Open(index++, TransitionDuration());
    }
    for (auto* part : GetNode().GetComponentsInChildren<UIBehaviour_Component>(true)) {
        // An exception from one part is logged and the loop goes on, so the remaining parts still
        // hear that the screen opened.
        try {
            part->Activated();
        } catch (const std::exception& error) {
            UILogger.Log(
                "Hierarchy: " + part->GetNode().Path() + ", type: " + part->TypeName() + ": " + error.what(),
                LogSeverity::Error);
        }
    }
}

void UIBehaviour::DeactivateContent() {
    _transitionTween.Kill();
    Node* content = Content();
    if (content != nullptr && _currentTransition != nullptr) {
        _currentTransition->Deactivate(*this, *content);
    }
    int index = 0;
    for (auto* element : GetNode().GetComponentsInChildren<UIAnimatable>(true)) {
        element->Close(index++);
    }
    for (auto* part : GetNode().GetComponentsInChildren<UIBehaviour_Component>(true)) {
        part->Deactivated();
    }
}

void UIBehaviour::OnOpened() {
    _isOpen = true;
    _focused = true;
    GetWorld().MarkChanged();
    onOpen.Emit();
}

void UIBehaviour::OnClosed() {
    _isOpen = false;
    const float duration = _currentTransition != nullptr ? _currentTransition->Duration() : 0.0f;
    _pendingClose.Stop();
    // The content stays active while the closing transition plays and is switched off after its
    // duration, or after 0 s without a transition. The callback checks `_isOpen` again so that a
    // screen opened in the meantime keeps its content.
    _pendingClose = GetWorld().GetScheduler().After(*this, duration, [this] {
        if (Node* content = Content(); content != nullptr && !_isOpen) {
            content->SetActive(false);
        }
    });
    onClose.Emit();
}

void UIBehaviour::InstantShow() {
    if (Node* content = Content()) {
        content->SetActive(true);
        // No state change is involved here, so the default transition is used and overrides play
        // no part.
        if (_transition) {
            _transition->InstantShow(*content);
        }
    }
}

void UIBehaviour::InstantHide() {
    if (Node* content = Content()) {
        if (_transition) {
            _transition->InstantHide(*content);
        }
        content->SetActive(false);
    }
}

}  // namespace tj

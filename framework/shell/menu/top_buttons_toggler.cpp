/*
 * Decides on every state change whether a group of top buttons is visible and which of two button
 * sets is in use. CheckCurrentState makes both decisions, guarded by _buttonsSwapped and
 * _buttonsEnabled so that only a real change starts fades. SwapButtons and ToggleTopButtons carry
 * them out, keeping their tweens in separate lists because the same graphic may belong to both.
 * The initializer at the end adds states to the togglers' lists, which are read afresh at each
 * state change.
 */
#include "framework/shell/menu/top_buttons_toggler.h"

#include <algorithm>

#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "framework/shell/back/back_button_system.h"
#include "framework/shell/ui_system_field.h"
#include "framework/ui/ui_state.h"
#include "framework/ui/ui_system.h"
#include "framework/variables/variable_kinds.h"

namespace tj {

void UI_TopButtonsToggler::FadingElement::Describe(Fields& fields) {
    fields("enableToggling", enableToggling);
    fields.Required("targetElement", targetElement);
}

void UI_TopButtonsToggler::ButtonSwap::Describe(Fields& fields) {
    fields("fromGraphics", fromGraphics);
    fields("toGraphics", toGraphics);
    fields("fromButtons", fromButtons);
    fields("toButtons", toButtons);
}

void UI_TopButtonsToggler::Describe(Fields& fields) {
    UISystemField(fields, _uiSystem);
    fields("duration", _duration);
    fields("fadingElements", _fadingElements);
    fields("swapButtons", _swapButtons);
    fields("allowedPopupStates", _allowedPopupStates);
    fields("states", _states);
    fields("ignoreStates", _ignoreStates);
    fields("backButtonObject", _backButtonObject);
}

void UI_TopButtonsToggler::Awake() {
    // A script waiting for the game to settle waits for these fades too.
    GetWorld().AddBusyProbe(*this, [this] {
        const auto running = [](const std::vector<Tween>& tweens) {
            return std::any_of(tweens.begin(), tweens.end(),
                               [](const Tween& tween) { return tween.IsPlaying(); });
        };
        return running(_buttonFaders) || running(_buttonSwappers);
    });
    for (auto& element : _fadingElements) {
        if (element.targetElement) {
            element.targetElement->SetAlpha(0);
            // Only elements marked for toggling lose their taps here; the others turn invisible
            // but keep the raycast setting they came with.
            if (element.enableToggling) {
                element.targetElement->SetRaycastTarget(false);
            }
        }
    }
    for (auto& graphic : _swapButtons.toGraphics) {
        if (graphic) {
            graphic->SetAlpha(0);
        }
    }
    for (auto& button : _swapButtons.toButtons) {
        if (button) {
            // Taps are switched through the Image on the button's own node, so a button without
            // one is left as it is.
            if (auto* image = button->GetNode().GetComponent<Image>()) {
                image->SetRaycastTarget(false);
            }
        }
    }
}

void UI_TopButtonsToggler::OnEnable() {
    if (!_uiSystem) {
        return;
    }
    _uiSystem->onStateChanged.Connect(
        *this, [this](UIStateBase* state, bool popup) { CheckCurrentState(state, popup); });
    // Applies the state that is already current, since the connection above brings only later
    // changes.
    if (UIStateBase* current = _uiSystem->CurrentState()) {
        CheckCurrentState(current, current->IsPopup());
    }
}

void UI_TopButtonsToggler::OnDisable() {
    if (_uiSystem) {
        _uiSystem->onStateChanged.DisconnectOwner(*this);
    }
}

bool UI_TopButtonsToggler::Contains(const std::vector<Ref<UIStateBase>>& states, const UIStateBase* state) {
    return std::any_of(states.begin(), states.end(),
                       [state](const Ref<UIStateBase>& entry) { return entry.Get() == state; });
}

void UI_TopButtonsToggler::CheckCurrentState(UIStateBase* state, bool isPopup) {
    // Leaves before both decisions, so an ignored state changes neither the swap nor the
    // visibility.
    if (Contains(_ignoreStates, state)) {
        return;
    }
    // An allowed popup brings in the second set once. Any other state that gets this far, be it a
    // screen or a popup not on the list, brings the first set back.
    if (isPopup && Contains(_allowedPopupStates, state)) {
        if (!_buttonsSwapped) {
            SwapButtons(false);
        }
    } else if (_buttonsSwapped) {
        SwapButtons(true);
    }
    // Popups are judged by this list too: one that is neither listed here nor ignored fades the
    // group out. This must come after the swap, because SwapButtons kills the group's fades and
    // would stop those started here.
    const bool shown = Contains(_states, state);
    if (shown && !_buttonsEnabled) {
        ToggleTopButtons(true);
    } else if (!shown && _buttonsEnabled) {
        ToggleTopButtons(false);
    }
}

// The tween starts from the present alpha and belongs to this component. The caller has to keep
// the returned handle, as it is the means to kill the fade before another one takes over the
// graphic.
Tween UI_TopButtonsToggler::Fade(Graphic& graphic, float alpha) {
    Ref<Graphic> target(graphic);
    return GetWorld().GetTweens().To(
        *this, [target] { return target ? target->Alpha() : 0.0f; },
        [target](float value) {
            if (target) {
                target->SetAlpha(value);
            }
        },
        alpha, _duration);
}

void UI_TopButtonsToggler::ToggleTopButtons(bool isActive) {
    // The back button is bound exactly while the group is meant to be visible, from the start of
    // the fade-in to the start of the fade-out.
    if (_backButtonObject) {
        if (isActive) {
            _backButtonObject->Bind();
        } else {
            _backButtonObject->Unbind();
        }
    }
    _buttonsEnabled = isActive;
    // Each fade sits at the index of its element, so the list needs the same length before the
    // loop. Elements without a target keep an empty tween.
    if (_buttonFaders.size() != _fadingElements.size()) {
        _buttonFaders.assign(_fadingElements.size(), Tween());
    }
    for (std::size_t i = 0; i < _fadingElements.size(); ++i) {
        auto& element = _fadingElements[i];
        if (!element.targetElement) {
            continue;
        }
        if (element.enableToggling) {
            // Taps change over when the fade begins, so a group that is fading out no longer takes
            // them.
            element.targetElement->SetRaycastTarget(isActive);
        }
        _buttonFaders[i].Kill();
        _buttonFaders[i] = Fade(*element.targetElement, isActive ? 1.0f : 0.0f);
    }
}

bool UI_TopButtonsToggler::IsFadingTarget(const Graphic* graphic) const {
    return std::any_of(
        _fadingElements.begin(), _fadingElements.end(),
        [graphic](const FadingElement& element) { return element.targetElement.Get() == graphic; });
}

void UI_TopButtonsToggler::SwapButtons(bool isReversed) {
    // Set first because the raycast and alpha choices below read it. A call with isReversed false
    // sends the from-graphics to 0 and the to-graphics to 1; true does the opposite.
    _buttonsSwapped = !isReversed;
    // The group's fades are killed along with the swap's own, since both may be writing the alpha
    // of the same graphic.
    for (auto& fade : _buttonFaders) {
        fade.Kill();
    }
    for (auto& fade : _buttonSwappers) {
        fade.Kill();
    }
    _buttonSwappers.clear();
    // While no allowed popup is on top, the group's own fades own the from-graphics that they also fade.
    const bool popupAllowed = _uiSystem && Contains(_allowedPopupStates, _uiSystem->GetLastPopup());
    for (auto& button : _swapButtons.fromButtons) {
        if (!button) {
            continue;
        }
        auto* image = button->GetNode().GetComponent<Image>();
        // An image that is also a fading element keeps its raycast setting unless an allowed popup
        // is on top; there ToggleTopButtons decides. An image outside that list always follows the
        // swap.
        if (image != nullptr && (popupAllowed || !IsFadingTarget(image))) {
            image->SetRaycastTarget(!_buttonsSwapped);
        }
    }
    for (auto& button : _swapButtons.toButtons) {
        if (auto* image = button ? button->GetNode().GetComponent<Image>() : nullptr) {
            image->SetRaycastTarget(_buttonsSwapped);
        }
    }
    for (auto& graphic : _swapButtons.fromGraphics) {
        // The same test as for the buttons above: a from-graphic shared with the fading elements
        // gets a swap fade only while popupAllowed is true, so the two kinds of fade do not
        // compete for it.
        if (graphic && (popupAllowed || !IsFadingTarget(graphic.Get()))) {
            _buttonSwappers.push_back(Fade(*graphic, _buttonsSwapped ? 0.0f : 1.0f));
        }
    }
    for (auto& graphic : _swapButtons.toGraphics) {
        if (graphic) {
            _buttonSwappers.push_back(Fade(*graphic, _buttonsSwapped ? 1.0f : 0.0f));
        }
    }
}

void UI_ButtonsContextInitializer::Describe(Fields& fields) {
    fields.Required("showRewardsInWinScreen", _showRewardsInWinScreen);
    fields("togglers", _togglers);
    fields("states", _states);
}

// The switch is read once, here, so a later change of the variable does not move the states to the
// other list.
void UI_ButtonsContextInitializer::Awake() {
    for (auto& toggler : _togglers) {
        if (!toggler) {
            continue;
        }
        auto& list =
            _showRewardsInWinScreen->Value() ? toggler->IgnoreStates() : toggler->AllowedPopupStates();
        // Appends, keeping what the toggler's own data listed. A state that is then listed twice
        // does no harm, as the lists are only asked whether they contain it. In the allowed list a
        // state has an effect only when it is reported as a popup.
        list.insert(list.end(), _states.begin(), _states.end());
    }
}

}  // namespace tj

/*
 * Connects a button's click to UI state changes. `ButtonElement` subscribes while enabled and
 * calls the virtual `OnButtonClick`, where the derived buttons activate a state or ask the UI
 * system to go back.
 */
#include "framework/ui/ui_buttons.h"

#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "framework/ui/ui_state.h"
#include "framework/ui/ui_system.h"

namespace tj {

Button* ButtonElement::ThisButton() {
    if (!_button) {
        _button.Reset(GetNode().GetComponentInChildren<Button>(true));
    }
    return _button.Get();
}

void ButtonElement::OnEnable() {
    if (Button* button = ThisButton()) {
        button->OnClick.Connect(*this, [this] { OnButtonClick(); });
    }
}

void ButtonElement::OnDisable() {
    // Uses the cached reference rather than `ThisButton()`, so disabling never starts a new
    // search; if no button was found, there is nothing to disconnect.
    if (Button* button = _button.Get()) {
        button->OnClick.DisconnectOwner(*this);
    }
}

void UIStateButton::OnButtonClick() {
    ButtonElement::OnButtonClick();
    _state->Activate();
}

void UIButton_Back::Describe(Fields& fields) {
    fields("uiSystem", _uiSystem);
    fields("screen", _screen);
    if (fields.GetMode() == Fields::Mode::Bind && !_uiSystem) {
        _uiSystem.Reset(UISystem::TheOnly(fields.GetWorld()));
    }
}

void UIButton_Back::OnButtonClick() {
    ButtonElement::OnButtonClick();
    // Unlike a screen, a back button may bind without a UI system; its click then does nothing.
    if (!_uiSystem) {
        return;
    }
    if (_screen) {
        _uiSystem->OnBack_Screen();
    } else {
        _uiSystem->OnBack();
    }
}

}  // namespace tj

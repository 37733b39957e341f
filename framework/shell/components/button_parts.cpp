/*
 * Changes what a button does or shows, and ties buttons and toggles to boolean variables. One
 * component swaps a button's click action and can put the first one back; the other two write a
 * variable on input and read it back for display, listening only while enabled or active.
 */
#include "framework/shell/components/button_parts.h"

#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/toggle.h"
#include "framework/ui/ui_state.h"
#include "framework/variables/variable_kinds.h"

namespace tj {

void ButtonActionReplacer::Awake() {
    _button.Reset(GetNode().GetComponent<Button>());
}

void ButtonActionReplacer::ReplaceWithNewActions(std::function<void()> action) {
    if (!_button) {
        return;
    }
    // Only the first replacement saves the action. Replacing with A and then B still restores the
    // button's own calls, not A.
    if (!_remembered) {
        _remembered = _button->OnClickAction();
    }
    Action only;
    only.Add(*this, std::move(action));
    _button->OnClickAction() = only;
}

void ButtonActionReplacer::ReplaceWithOldActions() {
    if (_button && _remembered) {
        _button->OnClickAction() = *_remembered;
        // Emptying the saved copy lets the next replacement take a fresh one, and makes a second
        // restore do nothing.
        _remembered.reset();
    }
}

void UI_ToggleButton::Describe(Fields& fields) {
    fields.Required("variable", _variable);
    fields("iconImage", _iconImage);
    fields("offIcon", _offIcon);
    fields("onSprite", _onSprite);
    fields("offSprite", _offSprite);
}

void UI_ToggleButton::OnEnable() {
    ButtonElement::OnEnable();
    _variable->Subscribe(*this, [this] { Refresh(); });
    // The variable may have changed while this was disabled and unsubscribed, so the look is
    // brought up to date at once.
    Refresh();
}

void UI_ToggleButton::OnDisable() {
    ButtonElement::OnDisable();
    if (_variable) {
        _variable->Unsubscribe(*this);
    }
}

void UI_ToggleButton::Refresh() {
    const bool on = _variable->Value();
    if (_iconImage) {
        _iconImage->SetSprite(on ? _onSprite.Get() : _offSprite.Get());
    }
    if (_offIcon) {
        // The mark is hidden by alpha alone; its node stays active.
        _offIcon->SetAlpha(on ? 0.0f : 1.0f);
    }
}

void UI_ToggleButton::OnButtonClick() {
    ButtonElement::OnButtonClick();
    _variable->SetValue(!_variable->Value());
    // The look follows at once; the variable's subscribers hear it at the next drain.
    Refresh();
}

void UIToggle_Setting::Describe(Fields& fields) {
    fields.Required("toggle", _toggle);
    fields.Required("settingVariable", _settingVariable);
}

void UIToggle_Setting::Activated() {
    UIBehaviour_Component::Activated();
    // Set silently and before connecting, so opening the screen only reads the variable and never
    // writes it.
    _toggle->SetOnWithoutNotify(_settingVariable->Value());
    _toggle->OnValueChanged.Connect(*this, [this](bool on) { _settingVariable->SetValue(on); });
}

void UIToggle_Setting::Deactivated() {
    UIBehaviour_Component::Deactivated();
    if (_toggle) {
        _toggle->OnValueChanged.DisconnectOwner(*this);
    }
}

}  // namespace tj

/*
 * Keeps an on/off value, shows it through an optional look object and tells listeners when it is
 * set.
 */
#include "progression/collection/ui_toggle.h"

#include "engine/scene/node.h"
#include "engine/ui/rect.h"

namespace tj {

void UI_Toggle::Describe(Fields& fields) {
    fields("activeObject", _activeObject);
    fields("lockUncheck", _lockUncheck);
    fields("isOn", _isOn);
}

void UI_Toggle::Awake() {
    Show();
}

void UI_Toggle::Show() {
    if (_activeObject) {
        _activeObject->GetNode().SetActive(_isOn);
    }
}

void UI_Toggle::SetIsOn(bool value) {
    // Stored before the signal, so a listener that reads IsOn sees the new value. Setting the same
    // value again still notifies.
    _isOn = value;
    Show();
    onValueChanged.Emit(value);
}

void UI_Toggle::UpdateView(bool value) {
    if (!_activeObject) {
        return;
    }
    _isOn = value;
    Show();
}

void UI_Toggle::OnButtonClick() {
    ButtonElement::OnButtonClick();
    // The lock stops taps only; SetIsOn(false) still switches it off.
    if (_isOn && _lockUncheck) {
        return;
    }
    SetIsOn(!_isOn);
}

}  // namespace tj

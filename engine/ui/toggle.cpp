/*
 * Flips a stored state on a tap and shows one of two graphics to match. Taps and SetOn notify
 * listeners, and ShowState brings the nodes in line with the flag.
 */
#include "engine/ui/toggle.h"

#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/rect.h"

namespace tj {

void Toggle::Describe(Fields& fields) {
    Selectable::Describe(fields);
    fields("isOn", _isOn);
    fields("onGraphic", _onGraphic);
    fields("offGraphic", _offGraphic);
    fields("onValueChanged", _onValueChanged);
}

// The loaded state is shown without notifying anyone.
void Toggle::Start() {
    ShowState();
}

void Toggle::SetOn(bool on) {
    // Setting the present value again notifies nobody.
    if (on == _isOn) {
        return;
    }
    SetOnWithoutNotify(on);
    _onValueChanged.Invoke();
    OnValueChanged.Emit(on);
}

void Toggle::SetOnWithoutNotify(bool on) {
    _isOn = on;
    ShowState();
}

void Toggle::OnTap() {
    SetOn(!_isOn);
}

void Toggle::ShowState() {
    if (Rect* on = _onGraphic.Get()) {
        on->GetNode().SetActive(_isOn);
    }
    if (Rect* off = _offGraphic.Get()) {
        off->GetNode().SetActive(!_isOn);
    }
    GetWorld().MarkChanged();
}

}  // namespace tj

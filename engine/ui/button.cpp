/*
 * Works out a button's look from its state and passes a tap on, first to the calls bound in data
 * and then to code listeners.
 */
#include "engine/ui/button.h"

#include "engine/scene/fields.h"

namespace tj {

void Button::Describe(Fields& fields) {
    Selectable::Describe(fields);
    fields("onClick", _onClick);
    fields("pressOnDown", _pressOnDown);
    fields("pressedSink", _pressedSink);
    fields("pressedTint", _pressedTint);
    fields("disabledTint", _disabledTint);
}

Color Button::CurrentTint() const {
    if (!_interactable) {
        return _disabledTint;
    }
    return _pressed ? _pressedTint : Color::White();
}

glm::vec2 Button::CurrentOffset() const {
    // A press shows only while interactable, matching CurrentTint, where the disabled tint wins
    // over the pressed one. A sink of 6 gives (0, -6).
    return _pressed && _interactable ? glm::vec2(0, -_pressedSink) : glm::vec2(0, 0);
}

void Button::OnTap() {
    _onClick.Invoke();
    OnClick.Emit();
}

}  // namespace tj

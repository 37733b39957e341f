/*
 * Keeps the pressed and interactable state shared by tappable controls and gates their action.
 * Input calls set the pressed flag and mark the world changed, while Tap checks IsInteractable,
 * plays the sound and hands over to the derived class's OnTap.
 */
#include "engine/ui/selectable.h"

#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect.h"

namespace tj {

void Selectable::Describe(Fields& fields) {
    fields("interactable", _interactable);
    fields("sound", _sound);
}

void Selectable::OnDisable() {
    _pressed = false;
}

void Selectable::SetInteractable(bool interactable) {
    if (interactable != _interactable) {
        _interactable = interactable;
        if (!interactable) {
            // A control switched off in mid-press must not stay pressed.
            _pressed = false;
        }
        GetWorld().MarkChanged();
    }
}

bool Selectable::IsInteractable() const {
    return _interactable && IsActiveAndEnabled() && CanvasGroup::At(GetNode()).interactable;
}

Rect* Selectable::GetRect() const {
    return GetNode().GetComponent<Rect>();
}

void Selectable::PointerPressed() {
    _pressed = true;
    GetWorld().MarkChanged();
}

void Selectable::PointerReleased() {
    _pressed = false;
    GetWorld().MarkChanged();
}

void Selectable::Tap() {
    if (!IsInteractable()) {
        return;
    }
    PlaySound();
    OnTap();
}

void Selectable::PlaySound() const {
    // Without a sound or an Audio module the tap stays silent and its action still runs.
    if (const Sound* sound = _sound.Get()) {
        if (auto* audio = GetWorld().Find<Audio>()) {
            audio->Play(*sound);
        }
    }
}

}  // namespace tj

#pragma once

#include "engine/audio/audio.h"
#include "engine/scene/component.h"

namespace tj {

class Rect;

/// A control a tap can press: the base of Button and Toggle. It reacts to taps that land on a graphic of
/// its node or of a node below it (the topmost graphic under the pointer decides, so a covered control is
/// not pressed). `interactable` off, or a canvas group above that is not interactable, makes it ignore
/// taps while still covering what lies below. `sound` names a sound the Audio module plays on a press.
class Selectable : public Component {
public:
    void Describe(Fields& fields) override;
    void OnDisable() override;

    [[nodiscard]] bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable);
    /// Interactable here and in every canvas group above, and active in the tree.
    [[nodiscard]] bool IsInteractable() const;
    [[nodiscard]] bool IsPressed() const { return _pressed; }
    /// Whether the press happens on pointer down rather than on pointer up inside.
    [[nodiscard]] virtual bool PressOnDown() const { return false; }
    [[nodiscard]] const SoundRef& GetSound() const { return _sound; }
    void SetSound(SoundRef sound) { _sound = std::move(sound); }

    /// The node's Rect, or none.
    [[nodiscard]] Rect* GetRect() const;

    // Called by the Input module.
    void PointerPressed();
    void PointerReleased();
    /// The tap: plays the sound and runs the control's action, when interactable.
    void Tap();

protected:
    virtual void OnTap() = 0;
    void PlaySound() const;

    bool _interactable = true;
    SoundRef _sound;
    bool _pressed = false;
};

}  // namespace tj

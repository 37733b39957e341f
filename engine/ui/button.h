#pragma once

#include "engine/core/signal.h"
#include "engine/scene/fields.h"
#include "engine/ui/selectable.h"

namespace tj {

/// A control that does something when tapped: `onClick` runs the calls bound in data, then `OnClick` tells
/// code. It presses when the pointer is released over it, or at once on pointer down with `pressOnDown`.
/// While held it sinks by `pressedSink` units and darkens by `pressedTint`; while not interactable its
/// look takes `disabledTint`. Both apply to its whole subtree as the canvas draws it.
class Button final : public Selectable {
public:
    void Describe(Fields& fields) override;

    [[nodiscard]] bool PressOnDown() const override { return _pressOnDown; }
    void SetPressOnDown(bool onDown) { _pressOnDown = onDown; }
    [[nodiscard]] Action& OnClickAction() { return _onClick; }
    /// Does what a tap does, from code.
    void Click() { OnTap(); }

    /// The tint and offset the canvas applies to this button's subtree in its current state.
    [[nodiscard]] Color CurrentTint() const;
    [[nodiscard]] glm::vec2 CurrentOffset() const;

    Signal<> OnClick;

protected:
    void OnTap() override;

private:
    Action _onClick;
    bool _pressOnDown = false;
    float _pressedSink = 6;
    Color _pressedTint = Color::Rgb(0xD0D0D0);
    Color _disabledTint = Color::Rgb(0xC8C8C8);
};

}  // namespace tj

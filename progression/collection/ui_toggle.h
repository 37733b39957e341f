#pragma once

#include "engine/core/signal.h"
#include "framework/ui/ui_buttons.h"
#include "framework/ui/ui_state.h"

namespace tj {

class Rect;

/// An on/off switch over a button: a tap flips it (a switch that may not be unchecked ignores taps while
/// on) and tells `onValueChanged`; the look object shows while it is on. `UpdateView` changes only the look,
/// for a caller that already knows the value.
///
/// Data: `activeObject`, `lockUncheck`, `isOn`.
class UI_Toggle final : public ButtonElement {
public:
    void Describe(Fields& fields) override;
    void Awake() override;

    [[nodiscard]] bool IsOn() const { return _isOn; }
    /// Stores, shows and notifies.
    void SetIsOn(bool value);
    /// Stores and shows without notifying; nothing at all without a look object.
    void UpdateView(bool value);

    Signal<bool> onValueChanged;

protected:
    void OnButtonClick() override;

private:
    void Show();

    Ref<Rect> _activeObject;
    bool _lockUncheck = false;
    bool _isOn = false;
};

}  // namespace tj

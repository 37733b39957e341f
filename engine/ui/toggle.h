#pragma once

#include "engine/core/signal.h"
#include "engine/scene/fields.h"
#include "engine/ui/selectable.h"

namespace tj {

class Rect;

/// A switch: a tap flips `isOn`. The node of `onGraphic` shows while on and that of `offGraphic` while off
/// (either may be left out). A change made by a tap or by `SetOn` runs `onValueChanged` (calls bound in
/// data) and tells `OnValueChanged`; `SetOnWithoutNotify` only changes the look.
class Toggle final : public Selectable {
public:
    void Describe(Fields& fields) override;
    void Start() override;

    [[nodiscard]] bool IsOn() const { return _isOn; }
    void SetOn(bool on);
    void SetOnWithoutNotify(bool on);

    Signal<bool> OnValueChanged;

protected:
    void OnTap() override;

private:
    void ShowState();

    bool _isOn = false;
    Ref<Rect> _onGraphic;
    Ref<Rect> _offGraphic;
    Action _onValueChanged;
};

}  // namespace tj

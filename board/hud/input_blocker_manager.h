#pragma once

#include "engine/ui/selectable.h"

namespace tj {

class BoolEvent;
class Graphic;
class BoolVariable_Configurable;
class SimpleEvent;

/// The full-screen blocker that a power-up's first-use tutorial puts up, so that a tap anywhere ends the
/// tutorial; it works only while the automatic-hints switch is on. The blocker is a child that covers the
/// screen; a tap on it reaches this component.
class InputBlockerManager final : public Selectable {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    void OnBlockInputsActiveEventHandler(bool isEnabled);
    void ResetState();
    [[nodiscard]] bool IsBlocking() const { return _isBlocking; }

protected:
    void OnTap() override;

private:
    [[nodiscard]] bool AutoMoveOn() const;
    void ShowBlocker(bool shown);

    Ref<BoolVariable_Configurable> _hintsAutoMoveEnabled;
    Ref<BoolEvent> _onBlockInputsActiveEvent;
    Ref<SimpleEvent> _onBlockerClickedEvent;
    Ref<Graphic> _goBlocker;
    bool _isBlocking = false;
};

}  // namespace tj

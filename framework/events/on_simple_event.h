#pragma once

#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "framework/events/event_assets.h"

namespace tj {

/// Relays one SimpleEvent into calls bound in the scene while the component is enabled.
class OnSimpleEvent final : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Required("simpleEvent", _simpleEvent);
        fields("onSimpleEvent", _onSimpleEvent);
    }
    void OnEnable() override {
        _simpleEvent->Subscribe(*this, [this] { _onSimpleEvent.Invoke(); });
    }
    void OnDisable() override {
        if (_simpleEvent) {
            _simpleEvent->Unsubscribe(*this);
        }
    }

private:
    Ref<SimpleEvent> _simpleEvent;
    Action _onSimpleEvent;
};

}  // namespace tj

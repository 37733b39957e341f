#pragma once

#include "engine/scene/world.h"
#include "framework/shell/time/time_updater.h"
#include "framework/variables/persistent_variable.h"
#include "framework/variables/serializers.h"

namespace tj {

/// A persistent variable whose value is a timer's record, stored as JSON. While it runs, the world's time
/// updater ticks it once a second; the kinds say what a tick does.
template <typename T>
class TimerVariableBase : public ReactiveVariable_CustomSerialized<T, CustomSerializer_JSON_Rich<T>>,
                          public ITimerUpdater {
public:
    virtual void Start() {
        auto& updater = TimeUpdater::Instance(this->GetWorld());
        _updater = &updater;
        updater.Subscribe(*this);
        _isRunning = true;
    }
    virtual void Stop() {
        if (_updater) {
            _updater->Unsubscribe(*this);
        }
        _isRunning = false;
    }
    [[nodiscard]] bool IsRunning() const { return _isRunning; }

    void OnDisable() override {
        if (_updater) {
            _updater->Unsubscribe(*this);
        }
        _isRunning = false;
    }
    [[nodiscard]] const Trackable& Lifetime() const override { return *this; }

protected:
    /// Subscribes again without the start's other effects (a timer coming back from a pause).
    void SubscribeToUpdater() {
        if (_updater) {
            _updater->Subscribe(*this);
        }
    }
    void UnsubscribeFromUpdater() {
        if (_updater) {
            _updater->Unsubscribe(*this);
        }
    }

private:
    Ref<TimeUpdater> _updater;
    bool _isRunning = false;
};

}  // namespace tj

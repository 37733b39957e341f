#pragma once

#include <functional>

#include "engine/core/signal.h"
#include "engine/scene/asset.h"
#include "engine/scene/fields.h"

namespace tj {

/// An in-memory variable asset, never stored: writing `SetValue` stores the value and calls the change
/// callbacks at once, on every write, with no equality test.
template <typename T>
class ReactiveVariable : public Asset {
public:
    [[nodiscard]] const T& Value() const { return _value; }
    void SetValue(T value) {
        _value = std::move(value);
        _onValueChanged.Emit();
    }
    operator const T&() const { return _value; }

    int Subscribe(const Trackable& owner, std::function<void()> callback) {
        return _onValueChanged.Connect(owner, std::move(callback));
    }
    void Unsubscribe(int id) { _onValueChanged.Disconnect(id); }
    void Unsubscribe(const Trackable& owner) { _onValueChanged.DisconnectOwner(owner); }

private:
    T _value{};
    Signal<> _onValueChanged;
};

}  // namespace tj

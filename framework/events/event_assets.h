#pragma once

#include <functional>
#include <span>

#include "engine/core/signal.h"
#include "engine/scene/asset.h"
#include "engine/scene/fields.h"

namespace tj {

/// A shared, named signal kept in data. Whoever holds the asset may `Invoke` it; the callbacks subscribed
/// when the invoke began run at once, in subscription order, on the caller's thread. A callback added during
/// an invoke first runs at the next one; one removed during an invoke still runs in it unless its owner is
/// gone. An exception from a callback leaves `Invoke` and the callbacks after it do not run. Data may also
/// bind listeners (`listeners: [HomeState.Activate]`), which run after the subscribed callbacks and ignore
/// the event's values, and may raise the event from a button (`onClick: [PlayPressed.Invoke]`).
template <typename... Args>
class EventAsset : public Asset {
public:
    using Callback = std::function<void(Args...)>;

    void Describe(Fields& fields) override {
        fields("listeners", _listeners);
        if constexpr (sizeof...(Args) == 0) {
            fields.Call("Invoke", [this] { Invoke(); });
        }
    }

    /// Subscribes for as long as `owner` lives; the id unsubscribes this one registration.
    int Subscribe(const Trackable& owner, Callback callback) {
        return _signal.Connect(owner, std::move(callback));
    }
    void Unsubscribe(int id) { _signal.Disconnect(id); }
    /// Removes every registration of `owner`.
    void Unsubscribe(const Trackable& owner) { _signal.DisconnectOwner(owner); }

    void Invoke(Args... values) {
        _signal.Emit(values...);
        _listeners.Invoke();
    }
    [[nodiscard]] bool HasListeners() const { return _signal.HasListeners() || !_listeners.Empty(); }

private:
    Signal<Args...> _signal;
    Action _listeners;
};

/// An event without data.
class SimpleEvent : public EventAsset<> {};

/// An event with one value, and the kinds used everywhere.
template <typename T>
class GenericEvent : public EventAsset<T> {};
class BoolEvent final : public GenericEvent<bool> {};
class IntEvent final : public GenericEvent<int> {};
class FloatEvent final : public GenericEvent<float> {};
class StringEvent final : public GenericEvent<std::string> {};

/// Events with two and three values.
template <typename T, typename U>
class Event_T2 : public EventAsset<T, U> {};
template <typename T, typename U, typename V>
class Event_T3 : public EventAsset<T, U, V> {};

/// A text and a callback to run when whoever hears it is done.
class StringActionEvent final : public Event_T2<std::string, std::function<void()>> {};

/// Operations over several events at once, in sequence order.
template <typename E, typename... Args>
void SubscribeAll(std::span<E* const> events, const Trackable& owner, std::function<void(Args...)> callback) {
    for (E* event : events) {
        event->Subscribe(owner, callback);
    }
}
template <typename E>
void UnsubscribeAll(std::span<E* const> events, const Trackable& owner) {
    for (E* event : events) {
        event->Unsubscribe(owner);
    }
}
template <typename E, typename... Args>
void FireAll(std::span<E* const> events, const Args&... values) {
    for (E* event : events) {
        event->Invoke(values...);
    }
}

}  // namespace tj

#pragma once

#include <functional>

#include "engine/core/signal.h"
#include "engine/scene/asset.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "framework/logging/log.h"

namespace tj {

/// A shared slot holding a reference to some object, which one component fills and others read; told the
/// old and the new value before each change.
template <typename T>
class ObjectReference : public Asset {
public:
    [[nodiscard]] T* Get() const { return _reference.Get(); }
    virtual void SetReference(T* value) {
        onReferenceChanged.Emit(_reference.Get(), value);
        _reference.Reset(value);
    }
    Signal<T*, T*> onReferenceChanged;

private:
    Ref<T> _reference;
};

/// A shared slot holding a scene node (a screen's anchor, a highlight target).
class SceneObjectReference final : public ObjectReference<Node> {};

/// A shared slot through which one component lends a function that others call.
template <typename T>
class GenericPromise : public Asset {
public:
    void Set(std::function<T()> func) {
        if (_func) {
            CoreLogger.Log("The func was already initialized", LogSeverity::Error);
        }
        _func = std::move(func);
    }
    /// The function's answer; without one it logs and answers the default.
    T Get() const {
        if (!_func) {
            CoreLogger.Log("The func is not initialized", LogSeverity::Error);
            return T{};
        }
        return _func();
    }
    [[nodiscard]] bool IsInitialized() const { return static_cast<bool>(_func); }

private:
    std::function<T()> _func;
};

/// The one component of type T in the loaded scenes, found when asked; never made on demand.
template <typename T>
struct Singleton {
    [[nodiscard]] static T* Instance(const World& world) { return world.FindFirst<T>(); }
};

}  // namespace tj

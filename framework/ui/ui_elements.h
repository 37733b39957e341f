#pragma once

#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"

namespace tj {

/// A component that works on a sibling of type T, found once when it wakes.
template <typename T>
class GenericElement : public Component {
public:
    void Awake() override { TargetElement = GetNode().template GetComponent<T>(); }
    T* TargetElement = nullptr;
};

/// A component that finds, once, the nearest T at or above its node.
template <typename T>
class ParentGetter : public Component {
public:
    [[nodiscard]] T* Parent() {
        if (!_parent) {
            _parent.Reset(GetNode().template GetComponentInParent<T>());
        }
        return _parent.Get();
    }

private:
    Ref<T> _parent;
};

/// A component driven by one variable V: `Behave` runs when it is enabled and after every change of the
/// variable while it is enabled.
///
/// Data: `variable`.
template <typename V>
class VariableBehaviour : public Component {
public:
    void Describe(Fields& fields) override { fields.Required("variable", _variable); }
    void OnEnable() override {
        _variable->Subscribe(*this, [this] { Behave(); });
        Behave();
    }
    void OnDisable() override {
        if (_variable) {
            _variable->Unsubscribe(*this);
        }
    }

protected:
    virtual void Behave() {}
    Ref<V> _variable;
};

}  // namespace tj

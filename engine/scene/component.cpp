/*
 * Implements the parts of a component that need its node or the world, passing changes of state on
 * to the world.
 */
#include "engine/scene/component.h"

#include "engine/scene/fields.h"
#include "engine/scene/types.h"
#include "engine/scene/world.h"

namespace tj {

void Component::Describe(Fields&) {}

World& Component::GetWorld() const {
    return _node->GetWorld();
}

const std::string& Component::TypeName() const {
    return Types::Global().NameOf(typeid(*this));
}

void Component::SetEnabled(bool enabled) {
    if (_enabled == enabled) {
        return;
    }
    _enabled = enabled;
    // A component not yet on a node only stores the flag; otherwise the world is told after the
    // flag has changed.
    if (_node != nullptr) {
        _node->GetWorld().Refresh(*this);
    }
}

bool Component::IsActiveAndEnabled() const {
    return _enabled && !_destroying && _node != nullptr && _node->ActiveInHierarchy();
}

void Component::Destroy() {
    GetWorld().QueueDestroy(*this);
}

}  // namespace tj

#pragma once

#include <glm/vec2.hpp>

#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/tween/tweens.h"

namespace tj {

/// A tween of a node's local position, owned by `owner`; it does nothing once the node is gone.
inline Tween MoveNode(const Component& owner, Ref<Node> node, glm::vec2 target, float durationOrSpeed) {
    return owner.GetWorld().GetTweens().To(
        owner, [node] { return node ? node->LocalPosition() : glm::vec2(0); },
        [node](glm::vec2 value) {
            if (node) {
                node->SetLocalPosition(value);
            }
        },
        target, durationOrSpeed);
}

/// The scale of a squashed ball: flattened to `k` of its height, and as much wider, never narrower.
inline glm::vec2 SquashedScale(glm::vec2 rest, float k) {
    return {rest.x * (2 - k) > rest.x ? rest.x * (2 - k) : rest.x, k * rest.y};
}

}  // namespace tj

#pragma once

#include <glm/vec2.hpp>
#include <vector>

#include "engine/scene/component.h"

namespace tj {

/// A rectangle that points can hit: `size` units large, centred `offset` from its node, turning and
/// scaling with the node. Taps on the board find bottles through it; particles can bounce off it or end
/// on it.
class BoxCollider final : public Component {
public:
    void Describe(Fields& fields) override;

    [[nodiscard]] glm::vec2 Size() const { return _size; }
    void SetSize(glm::vec2 size) { _size = size; }
    [[nodiscard]] glm::vec2 Offset() const { return _offset; }
    void SetOffset(glm::vec2 offset) { _offset = offset; }

    /// Whether a point in the node's world frame lies inside (edges included).
    [[nodiscard]] bool Contains(glm::vec2 worldPoint) const;
    /// The centre in the node's world frame.
    [[nodiscard]] glm::vec2 WorldCenter() const;
    /// The four corners in the world frame (bottom left, bottom right, top right, top left).
    void WorldCorners(glm::vec2 corners[4]) const;

private:
    glm::vec2 _size{100, 100};
    glm::vec2 _offset{0, 0};
};

/// Point queries against every active collider of a world. The topmost collider is the one drawn last:
/// the highest sorting order of a renderable on its node (0 when it has none), ties going to the later one
/// in tree order.
struct Physics {
    [[nodiscard]] static BoxCollider* Raycast(const World& world, glm::vec2 worldPoint);
    /// Every collider under the point, topmost first.
    [[nodiscard]] static std::vector<BoxCollider*> RaycastAll(const World& world, glm::vec2 worldPoint);
};

}  // namespace tj

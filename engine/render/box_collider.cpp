/*
 * Tests points against rectangles that follow their node's transform and ranks the colliders hit
 * by drawing order. A query asks each active collider in the world, with no spatial index, so its
 * cost grows with their number. Raycast is simply the first entry of RaycastAll.
 */
#include "engine/render/box_collider.h"

#include <algorithm>
#include <cmath>

#include "engine/render/renderable.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"

namespace tj {

void BoxCollider::Describe(Fields& fields) {
    fields("size", _size);
    fields("offset", _offset);
}

bool BoxCollider::Contains(glm::vec2 worldPoint) const {
    // In the node's own frame the box is upright, however the node is turned or scaled. With size
    // 100 and offset 20, a local x of 70 becomes 50 and still counts as inside.
    const glm::vec2 local = GetNode().InverseTransformPoint(worldPoint) - _offset;
    // The absolute value lets a negative size still be hit.
    const glm::vec2 half = glm::abs(_size) * 0.5f;
    return std::abs(local.x) <= half.x && std::abs(local.y) <= half.y;
}

glm::vec2 BoxCollider::WorldCenter() const {
    return GetNode().TransformPoint(_offset);
}

void BoxCollider::WorldCorners(glm::vec2 corners[4]) const {
    const glm::vec2 half = _size * 0.5f;
    const Node& node = GetNode();
    // For size (100, 100) and no offset, the local corners run (-50, -50), (50, -50), (50, 50),
    // (-50, 50) before the node transforms them.
    corners[0] = node.TransformPoint(_offset + glm::vec2(-half.x, -half.y));
    corners[1] = node.TransformPoint(_offset + glm::vec2(half.x, -half.y));
    corners[2] = node.TransformPoint(_offset + glm::vec2(half.x, half.y));
    corners[3] = node.TransformPoint(_offset + glm::vec2(-half.x, half.y));
}

std::vector<BoxCollider*> Physics::RaycastAll(const World& world, glm::vec2 worldPoint) {
    struct Hit {
        BoxCollider* collider;
        int order;
        std::size_t treeIndex;
    };
    std::vector<Hit> hits;
    const auto colliders = world.FindAll<BoxCollider>(false);
    for (std::size_t i = 0; i < colliders.size(); ++i) {
        BoxCollider* collider = colliders[i];
        if (!collider->IsActiveAndEnabled() || !collider->Contains(worldPoint)) {
            continue;
        }
        const auto* renderable = collider->GetNode().GetComponent<Renderable>();
        hits.push_back({collider, renderable != nullptr ? renderable->SortingOrder() : 0, i});
    }
    // No two hits share a treeIndex, so the order is fully determined without a stable sort. As
    // order/index pairs, 0/3, 2/0 and 0/5 sort to 2/0, 0/5, 0/3.
    std::sort(hits.begin(), hits.end(), [](const Hit& a, const Hit& b) {
        return a.order != b.order ? a.order > b.order : a.treeIndex > b.treeIndex;
    });
    std::vector<BoxCollider*> out;
    out.reserve(hits.size());
    for (const auto& hit : hits) {
        out.push_back(hit.collider);
    }
    return out;
}

BoxCollider* Physics::Raycast(const World& world, glm::vec2 worldPoint) {
    auto hits = RaycastAll(world, worldPoint);
    return hits.empty() ? nullptr : hits.front();
}

}  // namespace tj

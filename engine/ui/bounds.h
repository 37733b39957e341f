#pragma once

#include <glm/common.hpp>
#include <glm/vec2.hpp>

namespace tj {

/// An axis-aligned rectangle given by its corners, in whatever space its owner says (a node's local space,
/// or screen units).
struct Bounds {
    glm::vec2 min{0, 0};
    glm::vec2 max{0, 0};

    static Bounds FromSize(glm::vec2 origin, glm::vec2 size) { return {origin, origin + size}; }
    [[nodiscard]] glm::vec2 Size() const { return max - min; }
    [[nodiscard]] float Width() const { return max.x - min.x; }
    [[nodiscard]] float Height() const { return max.y - min.y; }
    [[nodiscard]] glm::vec2 Center() const { return (min + max) * 0.5f; }
    /// Edges included.
    [[nodiscard]] bool Contains(glm::vec2 point) const {
        return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
    }
    [[nodiscard]] Bounds Intersect(const Bounds& other) const {
        Bounds out{glm::max(min, other.min), glm::min(max, other.max)};
        out.max = glm::max(out.max, out.min);
        return out;
    }
    bool operator==(const Bounds&) const = default;
};

}  // namespace tj

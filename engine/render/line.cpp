/*
 * Builds a mitred stroke from a list of points and draws it as plain triangles. The setters store
 * a value and mark the world changed; no outline is cached, so each draw computes the strip again
 * from the current points, width and node transform. Drawing then maps the strip through the
 * camera and joins neighbouring vertex pairs into two triangles per segment.
 */
#include "engine/render/line.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

#include "engine/render/camera.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"

namespace tj {

namespace {

// A mitre longer than this many half-widths is cut off, so a hairpin corner does not shoot a spike.
constexpr float kMitreLimit = 4;

glm::vec2 Perpendicular(glm::vec2 direction) {
    return {-direction.y, direction.x};
}

glm::vec2 Direction(glm::vec2 from, glm::vec2 to) {
    const glm::vec2 delta = to - from;
    const float length = glm::length(delta);
    // Points that nearly coincide have no usable direction; the fixed one avoids a division by
    // zero.
    return length > 1e-6f ? delta / length : glm::vec2(1, 0);
}

}  // namespace

void Line::Describe(Fields& fields) {
    fields("points", _points);
    fields("width", _width);
    fields("color", _color);
    fields("loop", _loop);
    fields("worldSpace", _worldSpace);
    fields("sortingOrder", _sortingOrder);
}

void Line::Changed() {
    GetWorld().MarkChanged();
}

void Line::SetPoints(std::vector<glm::vec2> points) {
    _points = std::move(points);
    Changed();
}

void Line::SetPoint(int index, glm::vec2 point) {
    // An index outside the list throws std::out_of_range before anything is marked changed.
    _points.at(index) = point;
    Changed();
}

void Line::SetPointCount(int count) {
    // New points repeat the last one, or the origin in an empty list, so growing the line shows
    // nothing until they are moved. A negative count empties it.
    _points.resize(std::max(0, count), _points.empty() ? glm::vec2(0) : _points.back());
    Changed();
}

void Line::SetWidth(float width) {
    _width = width;
    Changed();
}

void Line::SetColor(Color color) {
    _color = color;
    Changed();
}

void Line::SetLoop(bool loop) {
    _loop = loop;
    Changed();
}

void Line::SetWorldSpace(bool worldSpace) {
    _worldSpace = worldSpace;
    Changed();
}

std::vector<glm::vec2> Line::StripVertices() const {
    std::vector<glm::vec2> points;
    points.reserve(_points.size());
    for (const auto& point : _points) {
        // Points are transformed before the stroke is widened, so the width is in world units and
        // the node's scale does not affect it.
        points.push_back(_worldSpace ? point : GetNode().TransformPoint(point));
    }
    // Repeated points would give no direction; drop them.
    points.erase(std::unique(points.begin(), points.end(),
                             [](glm::vec2 a, glm::vec2 b) { return glm::length(a - b) < 1e-4f; }),
                 points.end());
    const bool loop = _loop && points.size() > 2;
    // A loop written with its first point repeated at the end would have a closing segment of no
    // length.
    if (loop && glm::length(points.front() - points.back()) < 1e-4f) {
        points.pop_back();
    }
    const std::size_t count = points.size();
    std::vector<glm::vec2> strip;
    if (count < 2) {
        return strip;
    }
    const float half = _width * 0.5f;
    strip.reserve(count * 2 + 2);
    for (std::size_t i = 0; i < count; ++i) {
        const bool hasPrevious = loop || i > 0;
        const bool hasNext = loop || i + 1 < count;
        const glm::vec2 point = points[i];
        // Adding `count` before subtracting keeps the unsigned index from wrapping below zero: in
        // a loop of 4, point 0 looks back to point 3. An end of an open line uses its one
        // direction for both sides, which squares it off.
        const glm::vec2 in = hasPrevious ? Direction(points[(i + count - 1) % count], point) : glm::vec2(0);
        const glm::vec2 out = hasNext ? Direction(point, points[(i + 1) % count]) : in;
        const glm::vec2 incoming = hasPrevious ? in : out;
        const glm::vec2 normal = Perpendicular(incoming);
        glm::vec2 mitre = Perpendicular(glm::normalize(incoming + out));
        if (!std::isfinite(mitre.x) || glm::length(incoming + out) < 1e-4f) {
            mitre = normal;  // a full turn back: square the end
        }
        // Scale the mitre so the stroke keeps its width across both segments.
        const float cosine = std::max(glm::dot(mitre, normal), 1.0f / kMitreLimit);
        // For a right angle the cosine is 0.707, so a half-width of 5 is stretched to 7.07, which
        // reaches the outer corner. The floor of 0.25 on the cosine limits the stretch to four
        // half-widths.
        const glm::vec2 offset = mitre * (half / cosine);
        strip.push_back(point + offset);
        strip.push_back(point - offset);
    }
    if (loop) {
        // Repeating the first pair closes the loop: 4 points give 10 vertices, and so 4 segments.
        strip.push_back(strip[0]);
        strip.push_back(strip[1]);
    }
    return strip;
}

void Line::Draw(DrawContext& context) {
    const auto strip = StripVertices();
    if (strip.size() < 4) {
        return;
    }
    const Color color = _color.WithAlpha(_color.a * context.alpha);
    std::vector<Vertex> vertices;
    vertices.reserve(strip.size());
    for (const auto& point : strip) {
        vertices.push_back({WorldToScreen(context.camera, point), color, {0, 0}});
    }
    std::vector<int> indices;
    const int segments = static_cast<int>(strip.size() / 2) - 1;
    indices.reserve(static_cast<std::size_t>(segments) * 6);
    for (int i = 0; i < segments; ++i) {
        const int a = i * 2;
        // Vertices a and a + 1 are the two sides at one point, a + 2 and a + 3 those at the next.
        // Segment 1 gives 2, 3, 5 and 2, 5, 4, sharing the diagonal.
        indices.insert(indices.end(), {a, a + 1, a + 3, a, a + 3, a + 2});
    }
    context.list.Add(TextureId{}, vertices, indices);
}

}  // namespace tj

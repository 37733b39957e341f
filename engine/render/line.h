#pragma once

#include <glm/vec2.hpp>
#include <vector>

#include "engine/core/color.h"
#include "engine/render/renderable.h"

namespace tj {

/// A stroked polyline through `points` (in the node's frame, or in world units with `worldSpace`), drawn in
/// world space through the main camera. Corners are mitred so the stroke keeps its width around them (a
/// very sharp corner is cut, not spiked); `loop` joins the last point back to the first.
class Line : public Renderable {
public:
    void Describe(Fields& fields) override;
    void Draw(DrawContext& context) override;

    [[nodiscard]] const std::vector<glm::vec2>& Points() const { return _points; }
    void SetPoints(std::vector<glm::vec2> points);
    void SetPoint(int index, glm::vec2 point);
    [[nodiscard]] int PointCount() const { return static_cast<int>(_points.size()); }
    void SetPointCount(int count);
    [[nodiscard]] float Width() const { return _width; }
    void SetWidth(float width);
    [[nodiscard]] Color GetColor() const { return _color; }
    void SetColor(Color color);
    [[nodiscard]] bool Loop() const { return _loop; }
    void SetLoop(bool loop);
    [[nodiscard]] bool WorldSpace() const { return _worldSpace; }
    void SetWorldSpace(bool worldSpace);

    /// The outline as a triangle strip in world units: two vertices per point (left, right of the path).
    [[nodiscard]] std::vector<glm::vec2> StripVertices() const;

private:
    void Changed();

    std::vector<glm::vec2> _points;
    float _width = 10;
    Color _color = Color::White();
    bool _loop = false;
    bool _worldSpace = false;
};

}  // namespace tj

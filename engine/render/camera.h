#pragma once

#include <glm/mat3x3.hpp>
#include <glm/vec2.hpp>

#include "engine/scene/component.h"

namespace tj {

/// An orthographic view of the world. The camera's node position is the world point shown at the centre of
/// the design screen (1080 x 1920 units), and `orthographicSize` is half the visible height in world
/// units, so the default of 960 maps one world unit to one design unit. The main camera is the first
/// active camera marked `main` in tree order; renderers in world space draw through it.
class Camera final : public Component {
public:
    static constexpr float kDefaultOrthographicSize = 960;

    void Describe(Fields& fields) override;

    [[nodiscard]] float OrthographicSize() const { return _orthographicSize; }
    void SetOrthographicSize(float size);
    [[nodiscard]] bool IsMain() const { return _main; }
    void SetMain(bool main) { _main = main; }

    /// Design units per world unit.
    [[nodiscard]] float Zoom() const;
    [[nodiscard]] glm::vec2 WorldToScreen(glm::vec2 world) const;
    [[nodiscard]] glm::vec2 ScreenToWorld(glm::vec2 screen) const;
    [[nodiscard]] glm::mat3 WorldToScreenMatrix() const;
    /// The visible width and height in world units.
    [[nodiscard]] glm::vec2 VisibleSize() const;

    /// The world's main camera, or none.
    [[nodiscard]] static Camera* Main(const World& world);

private:
    float _orthographicSize = kDefaultOrthographicSize;
    bool _main = true;
};

/// A world point on the design screen through `camera`; without a camera world units are design units.
[[nodiscard]] inline glm::vec2 WorldToScreen(const Camera* camera, glm::vec2 world) {
    return camera != nullptr ? camera->WorldToScreen(world) : world;
}

}  // namespace tj

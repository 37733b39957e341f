/*
 * Maps between world units and the 1080 x 1920 design screen, using the node's world position and
 * a zoom derived from the orthographic size. The node's rotation and scale play no part.
 */
#include "engine/render/camera.h"

#include <algorithm>

#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"

namespace tj {

namespace {
constexpr glm::vec2 kScreenCentre{540, 960};
constexpr float kHalfScreenHeight = 960;
constexpr float kSmallestSize = 1e-3f;
}  // namespace

void Camera::Describe(Fields& fields) {
    fields("orthographicSize", _orthographicSize);
    fields("main", _main);
}

void Camera::SetOrthographicSize(float size) {
    _orthographicSize = std::max(size, kSmallestSize);
    GetWorld().MarkChanged();
}

float Camera::Zoom() const {
    // The size is half the visible height: 960 gives zoom 1, 480 gives 2. The floor is repeated
    // because Describe exposes the field directly, bypassing the setter, and zero would divide by
    // zero.
    return kHalfScreenHeight / std::max(_orthographicSize, kSmallestSize);
}

glm::vec2 Camera::WorldToScreen(glm::vec2 world) const {
    return (world - GetNode().WorldPosition()) * Zoom() + kScreenCentre;
}

glm::vec2 Camera::ScreenToWorld(glm::vec2 screen) const {
    return (screen - kScreenCentre) / Zoom() + GetNode().WorldPosition();
}

glm::mat3 Camera::WorldToScreenMatrix() const {
    const float zoom = Zoom();
    // WorldToScreen multiplied out, with the translation in glm's third column. At position (100,
    // 0) and zoom 2 the shift is (340, 960), so the camera's own position lands on (540, 960).
    const glm::vec2 shift = kScreenCentre - GetNode().WorldPosition() * zoom;
    glm::mat3 matrix(1);
    matrix[0][0] = zoom;
    matrix[1][1] = zoom;
    matrix[2][0] = shift.x;
    matrix[2][1] = shift.y;
    return matrix;
}

glm::vec2 Camera::VisibleSize() const {
    return glm::vec2(1080, 1920) / Zoom();
}

// If several active cameras are marked main, the first one FindAll returns wins.
Camera* Camera::Main(const World& world) {
    for (auto* camera : world.FindAll<Camera>(false)) {
        if (camera->_main && camera->IsActiveAndEnabled()) {
            return camera;
        }
    }
    return nullptr;
}

}  // namespace tj

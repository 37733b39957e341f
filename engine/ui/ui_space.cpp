/*
 * Converts points between world and UI units through the main camera, looked up on each call, and
 * returns the point unchanged when there is none.
 */
#include "engine/ui/ui_space.h"

#include "engine/render/camera.h"
#include "engine/scene/world.h"

namespace tj {

glm::vec2 WorldToUi(const World& world, glm::vec2 worldPoint) {
    const Camera* camera = Camera::Main(world);
    return camera != nullptr ? camera->WorldToScreen(worldPoint) : worldPoint;
}

glm::vec2 UiToWorld(const World& world, glm::vec2 uiPoint) {
    const Camera* camera = Camera::Main(world);
    return camera != nullptr ? camera->ScreenToWorld(uiPoint) : uiPoint;
}

}  // namespace tj

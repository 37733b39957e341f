#pragma once

#include <glm/vec2.hpp>

namespace tj {

class World;

/// UI units are design screen units (1080 x 1920, y up, origin bottom left). These map between them and
/// the world through the main camera; without a camera, world and screen coincide.
[[nodiscard]] glm::vec2 WorldToUi(const World& world, glm::vec2 worldPoint);
[[nodiscard]] glm::vec2 UiToWorld(const World& world, glm::vec2 uiPoint);

}  // namespace tj

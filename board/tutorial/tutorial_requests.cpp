#include "board/tutorial/tutorial_requests.h"

#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "engine/ui/rect.h"

namespace tj {

glm::vec2 MaskSize(const HighlightMaskData& mask) {
    if (const auto* box = std::get_if<HighlightMaskDataRect>(&mask)) {
        return {box->width, box->height};
    }
    const float diameter = 2 * std::get<HighlightMaskDataCircle>(mask).radius;
    return {diameter, diameter};
}

glm::vec2 MaskPosition(const HighlightMaskData& mask) {
    return std::visit([](const HighlightMaskDataBase& base) { return base.position; }, mask);
}

glm::vec2 ScreenPointOf(const Node& node) {
    // A root canvas lays UI out in screen units, so a UI node's world position already is its screen point.
    if (node.GetComponent<Rect>() != nullptr) {
        return node.WorldPosition();
    }
    return WorldToScreen(Camera::Main(node.GetWorld()), node.WorldPosition());
}

}  // namespace tj

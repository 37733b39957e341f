/*
 * Takes the clip box from the Rect on the same node, or a default Bounds without one.
 */
#include "engine/ui/mask.h"

#include "engine/scene/node.h"
#include "engine/ui/rect.h"

namespace tj {

void RectMask::Describe(Fields&) {}

Bounds RectMask::ClipBounds() const {
    const auto* rect = GetNode().GetComponent<Rect>();
    return rect != nullptr ? rect->ScreenBounds() : Bounds{};
}

}  // namespace tj

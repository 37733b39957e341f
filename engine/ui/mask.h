#pragma once

#include "engine/scene/component.h"
#include "engine/ui/bounds.h"

namespace tj {

/// Clips the drawing of everything below its node to its Rect (the screen-aligned box around it), and
/// stops taps outside it from reaching what it clips. Masks nest: the clip is the overlap of all of them.
class RectMask final : public Component {
public:
    void Describe(Fields& fields) override;
    /// The clip box in screen units.
    [[nodiscard]] Bounds ClipBounds() const;
};

}  // namespace tj

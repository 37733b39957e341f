#pragma once

#include <vector>

#include "engine/ui/graphic.h"

namespace tj {

class Rect;

/// A full-screen veil of its colour that darkens what lies below, with holes: the rectangles of other
/// Rects (their screen-aligned boxes), through which the screen shows and taps pass. A tap on the veil
/// itself is caught (a Button on the dimmer's node hears it), so only what the holes show can be
/// reached. The veil covers the whole screen whatever its own Rect.
class Dimmer final : public Graphic {
public:
    void Describe(Fields& fields) override;
    void DrawUi(UiDrawContext& context) override;
    [[nodiscard]] bool HitTest(glm::vec2 screenPoint) const override;

    void AddHole(Rect& hole);
    void RemoveHole(const Rect& hole);
    void ClearHoles();
    [[nodiscard]] const std::vector<Ref<Rect>>& Holes() const { return _holes; }

private:
    /// The holes' boxes in screen units, clipped to the screen, without overlaps between them.
    [[nodiscard]] std::vector<Bounds> HoleBoxes() const;

    std::vector<Ref<Rect>> _holes;
};

}  // namespace tj

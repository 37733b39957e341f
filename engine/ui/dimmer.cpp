/*
 * Darkens the screen around holes and lets taps through those same holes. HoleBoxes works out the
 * open rectangles anew on each call, and both drawing and hit testing rely on it, so what shows
 * through and what can be tapped agree. Every change to the list asks for a redraw through
 * Changed.
 */
#include "engine/ui/dimmer.h"

#include <algorithm>

#include "engine/scene/fields.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect.h"

namespace tj {
namespace {

const Bounds kScreen{{0, 0}, Canvas::kScreenSize};

}  // namespace

void Dimmer::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields("holes", _holes);
}

void Dimmer::AddHole(Rect& hole) {
    _holes.emplace_back(&hole);
    Changed();
}

// Erases every entry for this Rect, so one call undoes repeated AddHole calls.
void Dimmer::RemoveHole(const Rect& hole) {
    std::erase_if(_holes, [&](const Ref<Rect>& held) { return held.Get() == &hole; });
    Changed();
}

void Dimmer::ClearHoles() {
    _holes.clear();
    Changed();
}

std::vector<Bounds> Dimmer::HoleBoxes() const {
    std::vector<Bounds> boxes;
    for (const auto& hole : _holes) {
        if (const Rect* rect = hole.Get(); rect != nullptr && rect->GetNode().ActiveInHierarchy()) {
            // Clipping keeps the grid cuts inside the screen; a hole wholly outside it is left
            // without area and dropped.
            const Bounds box = rect->ScreenBounds().Intersect(kScreen);
            if (box.Width() > 0 && box.Height() > 0) {
                boxes.push_back(box);
            }
        }
    }
    return boxes;
}

bool Dimmer::HitTest(glm::vec2 screenPoint) const {
    const auto boxes = HoleBoxes();
    return std::none_of(boxes.begin(), boxes.end(),
                        [&](const Bounds& box) { return box.Contains(screenPoint); });
}

void Dimmer::DrawUi(UiDrawContext& context) {
    // Cut the screen into a grid along every hole edge and fill the cells that no hole covers, so that
    // overlapping holes never darken twice and the veil is a handful of quads.
    const auto boxes = HoleBoxes();
    std::vector<float> xs{kScreen.min.x, kScreen.max.x};
    std::vector<float> ys{kScreen.min.y, kScreen.max.y};
    for (const auto& box : boxes) {
        xs.insert(xs.end(), {box.min.x, box.max.x});
        ys.insert(ys.end(), {box.min.y, box.max.y});
    }
    // The sort must come first, since unique drops only neighbouring repeats. Edges shared by two
    // holes would otherwise leave cells of no area.
    std::sort(xs.begin(), xs.end());
    std::sort(ys.begin(), ys.end());
    xs.erase(std::unique(xs.begin(), xs.end()), xs.end());
    ys.erase(std::unique(ys.begin(), ys.end()), ys.end());
    for (std::size_t j = 0; j + 1 < ys.size(); ++j) {
        for (std::size_t i = 0; i + 1 < xs.size(); ++i) {
            // No hole edge runs through a cell, so its middle decides for all of it. One hole over
            // x 100..300 and y 200..400 makes 3 x 3 cells, of which 8 are drawn.
            const glm::vec2 middle{(xs[i] + xs[i + 1]) * 0.5f, (ys[j] + ys[j + 1]) * 0.5f};
            if (std::any_of(boxes.begin(), boxes.end(),
                            [&](const Bounds& box) { return box.Contains(middle); })) {
                continue;
            }
            const glm::vec2 corners[4] = {
                {xs[i], ys[j]}, {xs[i + 1], ys[j]}, {xs[i + 1], ys[j + 1]}, {xs[i], ys[j + 1]}};
            context.Quad(TextureId{}, corners, {0, 0, 1, 1}, _color);
        }
    }
}

}  // namespace tj

/*
 * Holds what all graphics share: colour and offset for drawing, the visibility and tap tests, and
 * the request to redraw. A UiDrawContext carries the effects gathered on the way down the tree,
 * and Apply and Quad add them to each colour and corner at the last moment. IsShown instead asks
 * the tree itself, so it needs no context.
 */
#include "engine/ui/graphic.h"

#include <cmath>

#include "engine/render/graphics.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/mask.h"
#include "engine/ui/rect.h"

namespace tj {

Color UiDrawContext::Apply(Color color) const {
    Color out = color * tint;
    out.a *= alpha;
    return out;
}

void UiDrawContext::Quad(TextureId texture, const glm::vec2 corners[4], glm::vec4 uv, Color color) const {
    const glm::vec2 moved[4] = {corners[0] + offset, corners[1] + offset, corners[2] + offset,
                                corners[3] + offset};
    list.AddQuad(texture, moved, uv, Apply(color));
}

// Returns a shift, not a position. Rounding comes after `offset` is added, so text on a moved
// button lands on whole pixels too; without graphics the shift is zero.
glm::vec2 UiDrawContext::PixelSnap(glm::vec2 screen) const {
    if (graphics == nullptr) {
        return {0, 0};
    }
    const glm::vec2 moved = screen + offset;
    const glm::vec2 pixel = graphics->DesignToPixel(moved);
    return graphics->PixelToDesign({std::round(pixel.x), std::round(pixel.y)}) - moved;
}

void Graphic::Describe(Fields& fields) {
    fields("color", _color);
    fields("raycastTarget", _raycastTarget);
}

void Graphic::SetColor(Color color) {
    if (!(color == _color)) {
        _color = color;
        Changed();
    }
}

void Graphic::SetAlpha(float alpha) {
    SetColor(_color.WithAlpha(alpha));
}

Rect* Graphic::GetRect() const {
    return GetNode().GetComponent<Rect>();
}

bool Graphic::IsShown() const {
    if (!IsActiveAndEnabled() || _color.a <= 0) {
        return false;
    }
    const auto* canvas = GetNode().GetComponentInParent<Canvas>();
    if (canvas == nullptr || !canvas->Shows() || CanvasGroup::At(GetNode()).alpha <= 0) {
        return false;
    }
    const Rect* rect = GetRect();
    // With no Rect there is no box to hold against the masks, so the graphic counts as shown,
    // while HitTest treats the same case as a miss.
    if (rect == nullptr) {
        return true;
    }
    const Bounds box = rect->ScreenBounds();
    // Starts at the parent, so a mask on the graphic's own node is not considered.
    for (const Node* at = GetNode().Parent(); at != nullptr; at = at->Parent()) {
        const auto* mask = at->GetComponent<RectMask>();
        if (mask == nullptr || !mask->Enabled()) {
            continue;
        }
        const Bounds clip = box.Intersect(mask->ClipBounds());
        if (clip.Width() <= 0 || clip.Height() <= 0) {
            return false;
        }
    }
    return true;
}

bool Graphic::HitTest(glm::vec2 screenPoint) const {
    const Rect* rect = GetRect();
    return rect != nullptr && rect->ContainsScreenPoint(screenPoint);
}

void Graphic::Changed() {
    GetWorld().MarkChanged();
}

}  // namespace tj

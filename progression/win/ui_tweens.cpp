/*
 * Builds tweens for single properties, each from a getter, a setter, an end value and a duration,
 * and each bound to the object it changes. Both callbacks hold a Ref rather than the reference
 * passed in, as the object may be destroyed while the tween runs.
 */
#include "progression/win/ui_tweens.h"

#include "engine/scene/world.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect.h"

namespace tj {

Tween ScaleTo(Node& node, float scale, float duration) {
    Ref<Node> target(node);
    // Reads x alone as the start, since one number sets the scale; a node with unequal axes begins
    // from its x.
    return node.GetWorld().GetTweens().To(
        node, [target] { return target ? target->LocalScale().x : 0.0f; },
        [target](float value) {
            if (target) {
                target->SetLocalScale(value);
            }
        },
        scale, duration);
}

Tween AlphaTo(CanvasGroup& group, float alpha, float duration) {
    Ref<CanvasGroup> target(group);
    return group.GetWorld().GetTweens().To(
        group, [target] { return target ? target->Alpha() : 0.0f; },
        [target](float value) {
            if (target) {
                target->SetAlpha(value);
            }
        },
        alpha, duration);
}

// Serves the label and the image of StripAnimator, while a CanvasGroup takes the overload above.
Tween AlphaTo(Graphic& graphic, float alpha, float duration) {
    Ref<Graphic> target(graphic);
    return graphic.GetWorld().GetTweens().To(
        graphic, [target] { return target ? target->Alpha() : 0.0f; },
        [target](float value) {
            if (target) {
                target->SetAlpha(value);
            }
        },
        alpha, duration);
}

Tween AnchoredTo(Rect& rect, glm::vec2 position, float duration) {
    Ref<Rect> target(rect);
    // Both coordinates are tweened together, so a caller that moves along one axis passes the
    // resting value of the other.
    return rect.GetWorld().GetTweens().To(
        rect, [target] { return target ? target->AnchoredPosition() : glm::vec2(0); },
        [target](glm::vec2 value) {
            if (target) {
                target->SetAnchoredPosition(value);
            }
        },
        position, duration);
}

Tween WidthTo(Rect& rect, float width, float duration) {
    Ref<Rect> target(rect);
    return rect.GetWorld().GetTweens().To(
        rect, [target] { return target ? target->Width() : 0.0f; },
        [target](float value) {
            if (target) {
                target->SetWidth(value);
            }
        },
        width, duration);
}

}  // namespace tj

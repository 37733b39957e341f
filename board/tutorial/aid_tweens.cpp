/*
 * Builds each motion from a getter and a setter on its target, run by the tween system of the
 * target's own world with the target as owner. Callers give only the end value and the time.
 */
#include "board/tutorial/aid_tweens.h"

#include "engine/render/sprite_renderer.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"

namespace tj {

Tween FadeGroup(CanvasGroup& group, float alpha, float seconds) {
    CanvasGroup* target = &group;
    return group.GetWorld().GetTweens().To(
        group, [target] { return target->Alpha(); }, [target](float value) { target->SetAlpha(value); },
        alpha, seconds);
}

Tween FadeSprite(SpriteRenderer& sprite, float alpha, float seconds) {
    SpriteRenderer* target = &sprite;
    return sprite.GetWorld().GetTweens().To(
        sprite, [target] { return target->GetColor().a; },
        [target](float value) {
            // Alpha is one channel of the colour, so the colour is read anew on each step and only
            // `a` replaced; a tint changed during the fade survives.
            Color color = target->GetColor();
            color.a = value;
            target->SetColor(color);
        },
        alpha, seconds);
}

Tween FadeGraphic(Graphic& graphic, float alpha, float seconds) {
    Graphic* target = &graphic;
    return graphic.GetWorld().GetTweens().To(
        graphic, [target] { return target->Alpha(); }, [target](float value) { target->SetAlpha(value); },
        alpha, seconds);
}

Tween MoveLocal(Node& node, glm::vec2 to, float seconds) {
    Node* target = &node;
    return node.GetWorld().GetTweens().To(
        node, [target] { return target->LocalPosition(); },
        [target](glm::vec2 value) { target->SetLocalPosition(value); }, to, seconds);
}

Tween ScaleTo(Node& node, glm::vec2 to, float seconds) {
    Node* target = &node;
    return node.GetWorld().GetTweens().To(
        node, [target] { return target->LocalScale(); },
        [target](glm::vec2 value) { target->SetLocalScale(value); }, to, seconds);
}

Tween Bob(Node& node, glm::vec2 to, float seconds) {
    // `seconds` is the time one way: with 0.5, there and back takes one second. The loop does not
    // finish by itself, so an OnComplete on it would wait in vain.
    return MoveLocal(node, to, seconds).SetLoops(kEndless, LoopType::Yoyo).SetEase(Ease::Linear);
}

}  // namespace tj

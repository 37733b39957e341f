/*
 * Puts a screen's content in its shown or hidden pose, either at once or through a tween.
 * `Activate` and `Deactivate` start the tween, where the kind has one, and hand it to the screen
 * with `SetTransitionTween`, so the screen can stop it when the next change comes. The instant
 * forms set the pose directly. None of them switches the content node on or off; `UIBehaviour`
 * does that around these calls.
 */
#include "framework/ui/transitions.h"

#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas_group.h"
#include "framework/logging/log.h"
#include "framework/ui/ui_behaviour.h"

namespace tj {
namespace {

constexpr glm::vec2 kScreen{1080, 1920};
constexpr float kBeyond = 100;

Tweens& TweensOf(Node& node) {
    return node.GetWorld().GetTweens();
}

}  // namespace

void TransitionBase::InstantShow(Node& content) {
    content.SetLocalPosition({0, 0});
}

// No pose is needed here, since `UIBehaviour::InstantHide` switches the content off right after
// this call.
void TransitionBase::InstantHide(Node&) {}

void InstantToggleTransition::Activate(UIBehaviour& screen, Node& content) {
    (void)screen;
    content.SetLocalPosition({0, 0});
}

// Nothing moves during the close: the content stays as it is until the timer set in
// `UIBehaviour::OnClosed` runs out after `Duration()`.
void InstantToggleTransition::Deactivate(UIBehaviour&, Node&) {}

void MoveTransition::Describe(Fields& fields) {
    TransitionBase::Describe(fields);
    fields.Enum("direction", _direction,
                {{"Top", Direction::Top},
                 {"Right", Direction::Right},
                 {"Bottom", Direction::Bottom},
                 {"Left", Direction::Left}});
}

// The offset from the shown position {0, 0} is a full screen plus the margin: Bottom gives {0,
// -2020} and Right gives {1180, 0}.
glm::vec2 MoveTransition::InactivePoint() const {
    switch (_direction) {
        case Direction::Top:
            return {0, kScreen.y + kBeyond};
        case Direction::Right:
            return {kScreen.x + kBeyond, 0};
        case Direction::Bottom:
            return {0, -(kScreen.y + kBeyond)};
        case Direction::Left:
            return {-(kScreen.x + kBeyond), 0};
    }
    return {0, 0};
}

void MoveTransition::Activate(UIBehaviour& screen, Node& content) {
    Node* node = &content;
    // The tween reads its start from the node's current position, so a screen reopened halfway
    // through its close slides back from there instead of jumping to the edge.
    screen.SetTransitionTween(TweensOf(content)
                                  .To(
                                      content, [node] { return node->LocalPosition(); },
                                      [node](glm::vec2 at) { node->SetLocalPosition(at); }, glm::vec2(0, 0),
                                      Duration())
                                  .SetEase(Ease::Linear));
}

void MoveTransition::Deactivate(UIBehaviour& screen, Node& content) {
    Node* node = &content;
    screen.SetTransitionTween(TweensOf(content)
                                  .To(
                                      content, [node] { return node->LocalPosition(); },
                                      [node](glm::vec2 at) { node->SetLocalPosition(at); }, InactivePoint(),
                                      Duration())
                                  .SetEase(Ease::Linear));
}

void MoveTransition::InstantHide(Node& content) {
    content.SetLocalPosition(InactivePoint());
}

namespace {

void FadeGroup(UIBehaviour& screen, float alpha, float duration) {
    auto* group = screen.GetNode().GetComponent<CanvasGroup>();
    // Without a group no tween is set; the screen still opens and closes, only without the fade.
    if (group == nullptr) {
        UILogger.Log(screen.GetNode().Path() + " fades without a CanvasGroup", LogSeverity::Error);
        return;
    }
    screen.SetTransitionTween(screen.GetWorld()
                                  .GetTweens()
                                  .To(
                                      *group, [group] { return group->Alpha(); },
                                      [group](float a) { group->SetAlpha(a); }, alpha, duration)
                                  .SetEase(Ease::Linear));
}

}  // namespace

void FadeTransition::Activate(UIBehaviour& screen, Node& content) {
    // The fade changes alpha only, so the content must first return to the origin in case another
    // transition, such as an override slide, left it off screen.
    content.SetLocalPosition({0, 0});
    FadeGroup(screen, 1.0f, Duration());
}

void FadeTransition::Deactivate(UIBehaviour& screen, Node&) {
    FadeGroup(screen, 0.0f, Duration());
}

void ScaleTransition::Activate(UIBehaviour& screen, Node& content) {
    Node* node = &content;
    content.SetLocalPosition({0, 0});
    screen.SetTransitionTween(TweensOf(content)
                                  .To(
                                      content, [node] { return node->LocalScale().x; },
                                      [node](float scale) { node->SetLocalScale(scale); }, 1.0f, Duration())
                                  .SetEase(Ease::OutBack));
}

void ScaleTransition::Deactivate(UIBehaviour& screen, Node& content) {
    Node* node = &content;
    screen.SetTransitionTween(TweensOf(content)
                                  .To(
                                      content, [node] { return node->LocalScale().x; },
                                      [node](float scale) { node->SetLocalScale(scale); }, 0.0f, Duration())
                                  .SetEase(Ease::InBack));
}

// The base sets only the position, so the scale is restored too; content left at 0 by a hide would
// otherwise have no size.
void ScaleTransition::InstantShow(Node& content) {
    content.SetLocalPosition({0, 0});
    content.SetLocalScale(1.0f);
}

void ScaleTransition::InstantHide(Node& content) {
    content.SetLocalScale(0.0f);
}

}  // namespace tj

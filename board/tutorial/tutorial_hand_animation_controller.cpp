/*
 * Turns show and hide events into pointing hands on the UI, listening only between enable and
 * disable. A show request reaches PlayHint, which clones the template for each target that still
 * exists and records the copy in `_hands`; a hide request reaches KillAnimation, which works
 * through that record and empties it.
 */
#include "board/tutorial/tutorial_hand_animation_controller.h"

#include <glm/geometric.hpp>

#include "board/tutorial/aid_tweens.h"
#include "board/tutorial/tutorial_requests.h"
#include "engine/scene/fields.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect.h"

namespace tj {
namespace {

// Compares squared lengths, so a direction matches within about 0.00001 of the axis and small
// rounding errors still count.
bool Matches(glm::vec2 direction, glm::vec2 axis) {
    const glm::vec2 difference = direction - axis;
    return glm::dot(difference, difference) < 1e-10f;
}

}  // namespace

void TutorialHandAnimationController::Describe(Fields& fields) {
    fields.Required("handTemplate", _handTemplate);
    fields.Required("handsParent", _handsParent);
    fields("onShowTutorialHand", _onShowTutorialHand);
    fields("onHideTutorialHand", _onHideTutorialHand);
    fields("moveDistance", _moveDistance);
    fields("moveDuration", _moveDuration);
    fields("fadeDuration", _fadeDuration);
    fields("handFadeInDuration", _handFadeInDuration);
}

void TutorialHandAnimationController::OnEnable() {
    if (_onShowTutorialHand) {
        _onShowTutorialHand->Subscribe(*this, [this](const ShowTutorialHandData& data) { PlayHint(data); });
    }
    if (_onHideTutorialHand) {
        _onHideTutorialHand->Subscribe(*this, [this] { KillAnimation(); });
    }
}

void TutorialHandAnimationController::OnDisable() {
    if (_onShowTutorialHand) {
        _onShowTutorialHand->Unsubscribe(*this);
    }
    if (_onHideTutorialHand) {
        _onHideTutorialHand->Unsubscribe(*this);
    }
}

// Only the four unit axes are told apart: (0, -1) gives 180 and (1, 0) gives -90. Anything else,
// diagonals and unnormalised vectors included, falls through to 90, the angle for left.
float TutorialHandAnimationController::GetRotation(glm::vec2 direction) {
    if (Matches(direction, {0, 1})) {
        return 0;
    }
    if (Matches(direction, {0, -1})) {
        return 180;
    }
    if (Matches(direction, {1, 0})) {
        return -90;
    }
    return 90;
}

void TutorialHandAnimationController::PlayHint(const ShowTutorialHandData& data) {
    if (!_handTemplate || !_handsParent) {
        return;
    }
    for (const auto& target : data.targets) {
        if (!target) {
            continue;
        }
        Node& hand = GetWorld().Clone(_handTemplate->GetNode(), _handsParent->GetNode());
        hand.SetActive(true);
        auto* group = hand.GetComponent<CanvasGroup>();
        group->SetAlpha(0);
        FadeGroup(*group, 1, _handFadeInDuration);
        _hands.emplace_back(Ref<Node>(hand), target);

        // The world position goes first because the offset is added in the parent's local units,
        // to the local position that results.
        hand.SetWorldPosition(ScreenPointOf(*target));
        const glm::vec2 start = hand.LocalPosition() + data.offset;
        hand.SetLocalPosition(start);
        hand.SetLocalRotation(GetRotation(data.direction));
        hand.SetLocalScale(data.scale);
        // The far end lies against the pointing direction: with direction (0, -1), distance 30 and
        // scale 1 it is start + (0, 30).
        Bob(hand, start - data.direction * _moveDistance * data.scale, _moveDuration);
    }
}

void TutorialHandAnimationController::KillAnimation() {
    for (auto& [hand, target] : _hands) {
        if (auto* node = hand.Get()) {
            if (auto* group = node->GetComponent<CanvasGroup>()) {
                FadeGroup(*group, 0, _fadeDuration).OnComplete([node] { node->Destroy(); });
            } else {
                node->Destroy();
            }
        }
    }
    // Emptied at once, while the fades still run, so HandCount drops to 0 immediately and a second
    // hide does not fade the same hands again.
    _hands.clear();
}

}  // namespace tj

#pragma once

#include <utility>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/scene/component.h"

namespace tj {

class CanvasGroup;
class Rect;
class ShowTutorialHandEvent;
class SimpleEvent;
struct ShowTutorialHandData;

/// The pointing hand of the screens' tutorials: each show request puts one hand over each of its targets,
/// fading in and bobbing towards the target, and a hide request fades every hand out and removes it. Hands
/// are copies of a hidden template; several requests add hands without removing earlier ones.
///
/// Data: `handTemplate` (a hidden hand with a canvas group), `handsParent`, `onShowTutorialHand`,
/// `onHideTutorialHand`, `moveDistance`, `moveDuration`, `fadeDuration`, `handFadeInDuration`.
class TutorialHandAnimationController final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    void PlayHint(const ShowTutorialHandData& data);
    void KillAnimation();
    /// Degrees to turn the hand (drawn pointing up) so that it points along `direction`.
    [[nodiscard]] static float GetRotation(glm::vec2 direction);
    [[nodiscard]] int HandCount() const { return static_cast<int>(_hands.size()); }

private:
    Ref<CanvasGroup> _handTemplate;
    Ref<Rect> _handsParent;
    Ref<ShowTutorialHandEvent> _onShowTutorialHand;
    Ref<SimpleEvent> _onHideTutorialHand;
    float _moveDistance = 30;
    float _moveDuration = 0.5f;
    float _fadeDuration = 0.2f;
    float _handFadeInDuration = 0.3f;

    std::vector<std::pair<Ref<Node>, Ref<Node>>> _hands;  // hand, target
};

}  // namespace tj

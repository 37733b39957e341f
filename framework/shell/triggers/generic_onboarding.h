#pragma once

#include <glm/vec2.hpp>
#include <string>
#include <vector>

#include "engine/routine/scheduler.h"
#include "engine/tween/tween.h"
#include "framework/shell/triggers/onboarding.h"
#include "framework/ui/ui_behaviour.h"

namespace tj {

class AnimationController;
class Button;
class Canvas;
class Label;
class Rect;

/// The onboarding overlay: it darkens the screen, lifts the target above the veil, points a bobbing hand at
/// it with a line of text above, and lays a tap area over it that presses the target (clearing the popups
/// first, unless the target says not to). Closing it puts the target back as it was and tells analytics the
/// tutorial is done. Without an answering localisation, nothing is shown.
///
/// Data: the screen fields, `genericOnboardingEvent`, `delay`, `textOffset`, `handOffset`, `handMoveOffset`,
/// `handMoveDuration`, `onboardingChecker`, `onboardingTargets`, `text`, `textPanel`, `hand`, `animator`,
/// `button`.
class UIBehaviour_GenericOnboarding final : public UIBehaviour {
public:
    static constexpr int kTargetSortingOrder = 97;
    static constexpr float kMoveSeconds = 0.1f;

    void Describe(Fields& fields) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void OnboardTarget(const std::string& onboardingText, OnboardingTarget& target, float delay);
    [[nodiscard]] OnboardingTarget* CurrentTarget() const { return _currentTarget.Get(); }

protected:
    void OnClosed() override;

private:
    void StartOnboarding(const std::string& onboardingText, OnboardingTarget& target);
    void OnboardingAction(const OnboardingVariable_Checker::OnboardingObject& onboarding);
    Tween MoveTo(Node& node, glm::vec2 world, float seconds);

    Ref<GenericOnboardingEvent> _genericOnboardingEvent;
    float _delay = 0.33f;
    float _textOffset = 260;
    float _handOffset = 120;
    glm::vec2 _handMoveOffset{0, -30};
    float _handMoveDuration = 0.5f;
    Ref<OnboardingVariable_Checker> _onboardingChecker;
    std::vector<Ref<OnboardingTarget>> _onboardingTargets;
    Ref<Label> _text;
    Ref<Rect> _textPanel;
    Ref<Rect> _hand;
    Ref<AnimationController> _animator;
    Ref<Button> _button;

    Ref<OnboardingTarget> _currentTarget;
    Ref<Canvas> _targetCanvas;
    Tween _handMoveTween;
    bool _keepCanvas = false;
    TimerHandle _pendingStart;
};

}  // namespace tj

#pragma once

#include <functional>

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace tj {

class Button;
class PauseHandler;
class ParticleSystem;
class SimpleEvent;

/// The Next button: hidden at every level start, it pops in at the end of the win screen (grow, squash,
/// settle, with a burst of sparkles), becomes usable when the win screen has ended, and on a press leaves
/// the win screen for the next level.
///
/// Data: `firstScaleDuration`, `secondScaleDuration`, `thirdScaleDuration`, `nextLevelButton`,
/// `particles`, `onStartLevelPress`, `onNextLevelButtonPress`, `onWinScreenAnimationEnded`,
/// `onLevelStarted`, `pauseHandler`. Calls: `ContinueToNextLevel`.
class NextLevelButtonAnimator final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    [[nodiscard]] Sequence CreateNextLevelButtonSequence(std::function<void()> onComplete);
    void EnableNextLevelButton();
    void ContinueToNextLevel();
    void Hide();

private:
    float _firstScaleDuration = 0.18f;
    float _secondScaleDuration = 0.08f;
    float _thirdScaleDuration = 0.1f;
    Ref<Button> _nextLevelButton;
    Ref<ParticleSystem> _particles;
    Ref<SimpleEvent> _onStartLevelPress;
    Ref<SimpleEvent> _onNextLevelButtonPress;
    Ref<SimpleEvent> _onWinScreenAnimationEnded;
    Ref<SimpleEvent> _onLevelStarted;
    Ref<PauseHandler> _pauseHandler;
};

}  // namespace tj

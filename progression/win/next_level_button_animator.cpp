/*
 * Drives the Next button through one win screen. `Hide` shrinks it to nothing and blocks presses
 * when the component is enabled and at each level start. The sequence built here only makes the
 * button visible; presses are accepted once the win-screen-ended event or a direct call reaches
 * `EnableNextLevelButton`. A press then goes through `ContinueToNextLevel`.
 */
#include "progression/win/next_level_button_animator.h"

#include "engine/render/particle_system.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "framework/events/event_assets.h"
#include "framework/ui/pause_handler.h"
#include "progression/win/ui_tweens.h"

namespace tj {

void NextLevelButtonAnimator::Describe(Fields& fields) {
    fields("firstScaleDuration", _firstScaleDuration);
    fields("secondScaleDuration", _secondScaleDuration);
    fields("thirdScaleDuration", _thirdScaleDuration);
    fields("nextLevelButton", _nextLevelButton);
    fields("particles", _particles);
    fields("onStartLevelPress", _onStartLevelPress);
    fields("onNextLevelButtonPress", _onNextLevelButtonPress);
    fields("onWinScreenAnimationEnded", _onWinScreenAnimationEnded);
    fields("onLevelStarted", _onLevelStarted);
    fields("pauseHandler", _pauseHandler);
    fields.Call("ContinueToNextLevel", [this] { ContinueToNextLevel(); });
}

void NextLevelButtonAnimator::OnEnable() {
    if (_onWinScreenAnimationEnded) {
        _onWinScreenAnimationEnded->Subscribe(*this, [this] { EnableNextLevelButton(); });
    }
    if (_onLevelStarted) {
        _onLevelStarted->Subscribe(*this, [this] { Hide(); });
    }
    // Starts from the hidden state without waiting for the first level start event.
    Hide();
}

void NextLevelButtonAnimator::OnDisable() {
    if (_onWinScreenAnimationEnded) {
        _onWinScreenAnimationEnded->Unsubscribe(*this);
    }
    if (_onLevelStarted) {
        _onLevelStarted->Unsubscribe(*this);
    }
}

// Returns the sequence paused, so the caller has to play it or add it to its own. With the default
// durations the button grows from 0 to 1 in 0.18 s, shrinks to 0.75 in 0.08 s and settles at 1 in
// 0.1 s, 0.36 s in all.
Sequence NextLevelButtonAnimator::CreateNextLevelButtonSequence(std::function<void()> onComplete) {
    auto sequence = GetWorld().GetTweens().NewSequence(*this).Pause();
    if (_nextLevelButton) {
        auto& node = _nextLevelButton->GetNode();
        sequence.Append(ScaleTo(node, 1, _firstScaleDuration).SetEase(Ease::Linear));
        Ref<ParticleSystem> particles = _particles;
        sequence.AppendCallback([particles] {
            if (particles) {
                particles->Play();
            }
        });
        sequence.Append(ScaleTo(node, 0.75f, _secondScaleDuration).SetEase(Ease::Linear));
        sequence.Append(ScaleTo(node, 1, _thirdScaleDuration).SetEase(Ease::Linear));
    }
    // Appended outside the button check, so `onComplete` is still reached when no button is set
    // and a caller waiting on it is not held up.
    sequence.AppendCallback(std::move(onComplete));
    return sequence;
}

void NextLevelButtonAnimator::EnableNextLevelButton() {
    if (_nextLevelButton) {
        _nextLevelButton->SetInteractable(true);
    }
}

// The order is fixed: the start-level event goes out first, then the pause is lifted, then the
// next-level event, so listeners of the last one run after `Unpause` has been called.
void NextLevelButtonAnimator::ContinueToNextLevel() {
    if (_nextLevelButton) {
        _nextLevelButton->SetInteractable(false);  // one press leaves once
    }
    if (_onStartLevelPress) {
        _onStartLevelPress->Invoke();
    }
    if (_pauseHandler) {
        _pauseHandler->Unpause();
    }
    if (_onNextLevelButtonPress) {
        _onNextLevelButtonPress->Invoke();
    }
}

void NextLevelButtonAnimator::Hide() {
    if (_nextLevelButton) {
        _nextLevelButton->SetInteractable(false);
        _nextLevelButton->GetNode().SetLocalScale(0);
    }
    if (_particles) {
        _particles->Stop(true);
    }
}

}  // namespace tj

/*
 * Builds one sequence out of authored steps and keeps a handle to it, which the transport calls
 * then act on. `Play` makes a new sequence, lets each step add itself in list order, and stores
 * the result in `_sequence`. `PlayButton` resumes that sequence while it is active and otherwise
 * starts a build through `SimplePlay`. Because the result is an ordinary `Tween`, a controller can
 * also be a step of another controller.
 */
#include "framework/shell/animation/animation_controller.h"

#include <cmath>

#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "framework/logging/log.h"

namespace tj {

void AnimationStep::Describe(Fields& fields) {
    fields.Enum(
        "step", step,
        {{"Add", Kind::Add}, {"Insert", Kind::Insert}, {"Callback", Kind::Callback}, {"Delay", Kind::Delay}});
    fields.Enum("operation", operation,
                {{"Append", OperationType::Append},
                 {"Join", OperationType::Join},
                 {"Prepend", OperationType::Prepend}});
    fields("animation", animation);
    fields("parameters", parameters);
    fields("time", time);
    fields("delay", delay);
    fields("stepEvent", stepEvent);
}

// List order matters, since `Append` and `Join` depend on what was added before. With A (0.3 s)
// appended, B (0.5 s) joined and C appended, A and B start together and C starts at 0.5 s.
void AnimationStep::Play(Sequence& sequence, const Anim_Base& controller) const {
    switch (step) {
        case Kind::Add:
        case Kind::Insert: {
            if (!animation) {
                return;
            }
            // The controller's `Play` runs this method for each step, so a step naming its own
            // controller would recurse without end.
            if (animation.Get() == &controller) {
                AnimationLogger.Log(controller.GetNode().Path() + ": a step cannot play its own controller",
                                    LogSeverity::Error);
                return;
            }
            // Runs while the sequence is being built, not when the step's turn comes. An element
            // that moves late is therefore already at its start when the first step plays.
            animation->ResetAnimation(parameters.Get());
            const Tween tween = animation->Play(parameters.Get());
            if (!tween.IsActive()) {
                return;  // nothing to animate: the other steps still play
            }
            if (step == Kind::Insert) {
                sequence.Insert(time, tween);
            } else if (operation == OperationType::Append) {
                sequence.Append(tween);
            } else if (operation == OperationType::Join) {
                sequence.Join(tween);
            } else {
                sequence.Prepend(tween);
            }
            return;
        }
        case Kind::Callback: {
            // The lambda takes a copy, so it does not depend on this step still being in place
            // when the sequence reaches it.
            const Action calls = stepEvent;
            sequence.AppendCallback([calls] { calls.Invoke(); });
            return;
        }
        case Kind::Delay:
            // Only `Prepend` is told apart: a delay marked `Join` is added at the end like
            // `Append`.
            if (operation == OperationType::Prepend) {
                sequence.PrependInterval(delay);
            } else {
                sequence.AppendInterval(delay);
            }
            return;
    }
}

void AnimationController::Describe(Fields& fields) {
    fields("loops", _loops);
    fields.Enum(
        "loopType", _loopType,
        {{"Restart", LoopType::Restart}, {"Yoyo", LoopType::Yoyo}, {"Incremental", LoopType::Incremental}});
    fields("onStart", _onStart);
    fields("onComplete", _onComplete);
    fields("animation", _animation);
    fields("playOnEnable", _playOnEnable);
    fields.Call("Play", [this] { PlayButton(); });
    fields.Call("Pause", [this] { Pause(); });
    fields.Call("Stop", [this] { Stop(); });
    fields.Call("StopAtCurrentPosition", [this] { StopAtCurrentPosition(); });
}

void AnimationController::OnEnable() {
    if (_playOnEnable) {
        PlayButton();
    }
}

// Keeps the handle, so `PlayButton` later resumes from the same position instead of building
// again.
void AnimationController::OnDisable() {
    if (_sequence.IsActive()) {
        _sequence.Pause();
    }
}

Tween AnimationController::Play(const Param_Base*) {
    Sequence sequence = GetWorld().GetTweens().NewSequence(*this);
    for (const auto& step : _animation) {
        step.Play(sequence, *this);
    }
    sequence.SetLoops(_loops, _loopType).OnStart([this] { _onStart.Invoke(); }).OnComplete([this] {
        _onComplete.Invoke();
    });
    // Stored as well as returned, so that pausing or seeking here acts on the very sequence the
    // caller received.
    _sequence = sequence;
    return _sequence;
}

void AnimationController::PlayButton() {
    if (_sequence.IsActive()) {
        _sequence.Play();
        return;
    }
    (void)SimplePlay(nullptr);
}

void AnimationController::Pause() {
    _sequence.Pause();
}

void AnimationController::Stop() {
    if (_sequence.IsActive()) {
        _sequence.Goto(0);
        _sequence.Kill(true);
    }
    // Dropping the handle makes the next `PlayButton` build a fresh sequence from the steps.
    _sequence = {};
}

void AnimationController::StopAtCurrentPosition() {
    if (_sequence.IsActive()) {
        _sequence.Kill(true);
    }
    _sequence = {};
}

float AnimationController::Time() const {
    const float loop = _sequence.Duration(false);
    // The length test also guards the division below against an empty sequence.
    if (!_sequence.IsActive() || loop <= 0) {
        return 0;
    }
    // Keeps only the part within the current loop: position 3 with a loop of 2 gives 1.5, and so
    // 0.5. A position exactly at the end of a loop gives 0, not 1.
    return std::fmod(_sequence.Position() / loop, 1.0f);
}

void AnimationController::SetTime(float fraction) {
    if (!_sequence.IsActive()) {
        return;
    }
    if (_sequence.IsPlaying()) {
        _sequence.Pause();
    }
    // Counts from the start of the first loop: a fraction of 0.25 with a loop of 2 seconds goes to
    // 0.5. The fraction is not clamped here.
    _sequence.Goto(_sequence.Duration(false) * fraction);
}

}  // namespace tj

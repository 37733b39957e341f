#pragma once

#include <vector>

#include "engine/scene/fields.h"
#include "engine/tween/loop_type.h"
#include "engine/tween/tween.h"
#include "framework/shell/animation/anim_base.h"

namespace tj {

/// One step of an authored animation. `Add` places an animation's tween at the end (`Append`), starting with
/// the item added before it (`Join`) or at the start (`Prepend`); `Insert` places it at `time` seconds;
/// `Callback` runs calls bound in data at the point the sequence has reached; `Delay` adds an empty interval
/// at the end or the start.
///
/// Data: `step` (Add, Insert, Callback, Delay), `operation` (Append, Join, Prepend), `animation` (the node of
/// an animation component), `parameters`, `time`, `delay`, `stepEvent`.
struct AnimationStep {
    enum class Kind { Add, Insert, Callback, Delay };
    enum class OperationType { Append = 0, Join = 1, Prepend = 2 };

    Kind step = Kind::Add;
    OperationType operation = OperationType::Append;
    Ref<Anim_Base> animation;
    Ref<Param_Base> parameters;
    float time = 0;
    float delay = 0;
    Action stepEvent;

    void Describe(Fields& fields);
    /// Adds this step to the sequence being built by `controller`.
    void Play(Sequence& sequence, const Anim_Base& controller) const;
};

/// A screen's authored animation: a list of steps built into one sequence at every play, so a designer can
/// stage a popup's entrance (the panel grows, the ribbon drops, the button punches) in data. Building resets
/// every step's animation first; the sequence then plays by itself unless it sits inside another
/// controller's sequence. `Stop` rewinds and ends it with every value at its end, and so does
/// `StopAtCurrentPosition`.
///
/// Data: `loops` (-1 for endless), `loopType`, `onStart`, `onComplete`, `animation` (the steps), and
/// `playOnEnable`. Calls: `Play`, `Pause`, `Stop`, `StopAtCurrentPosition`.
class AnimationController final : public Anim_Base {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;
    /// A hidden animation waits where it is: a loop off screen would redraw every frame for nothing.
    void OnDisable() override;

    [[nodiscard]] bool CheckParameter(const Param_Base* parameters) const override {
        return parameters == nullptr;
    }
    /// Builds and returns a new sequence (the parameters are not used).
    Tween Play(const Param_Base* parameters) override;
    /// Resumes a paused sequence, or builds and plays a new one.
    void PlayButton();
    void Pause();
    void Stop();
    void StopAtCurrentPosition();
    [[nodiscard]] bool IsPlaying() const { return _sequence.IsPlaying(); }
    /// How far through one loop the sequence is, 0..1.
    [[nodiscard]] float Time() const;
    /// Pauses the sequence at that fraction of one loop.
    void SetTime(float fraction);
    [[nodiscard]] const Tween& CurrentSequence() const { return _sequence; }

private:
    int _loops = 1;
    LoopType _loopType = LoopType::Restart;
    Action _onStart;
    Action _onComplete;
    std::vector<AnimationStep> _animation;
    bool _playOnEnable = false;
    Tween _sequence;
};

}  // namespace tj

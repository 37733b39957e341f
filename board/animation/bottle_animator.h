#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/routine/task.h"
#include "engine/scene/component.h"
#include "engine/tween/curve.h"
#include "engine/tween/tween.h"

namespace tj {

class Ball;
class BallsController;
class BoolVariable;
class BottleController;

/// Plays the pours out of one bottle. When its bottle controller sets a pour up, the animator takes the
/// moving balls off the bottle's list and flies them: each rises to the bottle's lift height, flies in an
/// arc to the target's lift height and falls into its slot with a squash and a bouncing ease; a run of
/// several balls first stacks above the target and then falls ball by ball, the highest first. When the
/// last ball has landed it ends the pour in the rules. Pours of different bottles play side by side.
class BottleAnimator final : public Component {
public:
    static constexpr float SCALE_DURATION = 0.2f;
    /// How far up the drawing order a flying ball goes, so it passes in front of every bottle.
    static constexpr int kFlightOrderShift = 10;
    /// A flight shorter than this would hide its arc; one longer would keep the player waiting.
    static constexpr float kMinFlightSeconds = 0.18f;
    static constexpr float kMaxFlightSeconds = 0.34f;

    /// One pour in flight.
    struct AnimationData {
        Ref<BottleController> otherBottle;
        std::vector<Ref<Ball>> balls;  // entry 0 was the source's top ball
        std::function<void()> onComplete;
        bool isPlayingAudio = false;
        int ballsAdded = 0;
        int ballsAddedOnFirstStep = 0;
        int ballsAddedOnSecondStep = 0;
        int ballsAddedOnThirdStep = 0;
        int thisIndex = 0;
        bool cancelled = false;
        AnimationData(Ref<BottleController> target, int count)
            : otherBottle(target),
              ballsAdded(count),
              ballsAddedOnFirstStep(count),
              ballsAddedOnSecondStep(count),
              ballsAddedOnThirdStep(count),
              thisIndex(count - 1) {}
    };

    /// The side a bottle pouring liquid tilts to; the liquid look reads it.
    enum class TiltSide { Left, Right };
    TiltSide ChosenRotationPoint = TiltSide::Right;

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    void MoveBallToNextBottle(BottleController* target, int count, int code,
                              std::function<void()> onComplete);
    [[nodiscard]] AnimationData* GetAnimationData(const BottleController* otherBottle) const;
    /// Pours of this bottle still in flight.
    [[nodiscard]] int PoursInFlight() const { return static_cast<int>(_animationData.size()); }
    /// Ends every pour in flight without finishing it (a new level is being built): flying balls that
    /// have not reached a bottle are destroyed, nothing is reported.
    void CancelAll();

    void SetAnimationCurves(AnimationCurve scaleMultiplier, AnimationCurve fillAmount);
    [[nodiscard]] const AnimationCurve& ScaleMultiplierCurve() const { return _scaleMultiplierCurve; }
    [[nodiscard]] const AnimationCurve& FillAmountCurve() const { return _fillAmountCurve; }

private:
    using Data = std::shared_ptr<AnimationData>;
    void Rise(const Data& data, int index);
    void PlayTransferAnimation(const Data& data, int index);
    void Arrive(const Data& data, int index);
    Routine DoFakeUnhighlightAnimation(Data data, int index, int alreadyIn, glm::vec2 restScale);
    void Fall(const Data& data, Ball& ball, float y, int speedIndex);
    void Land(const Data& data);
    void Squash(Ball& ball, glm::vec2 restScale);
    [[nodiscard]] BallsController* OwnBalls() const;
    [[nodiscard]] bool OneBall(const Data& data) const;
    void Track(Tween tween);

    AnimationCurve _scaleMultiplierCurve;
    AnimationCurve _fillAmountCurve;
    std::vector<AnimationCurve> _bounceAnimationCurves;
    AnimationCurve _scaleCurve;
    Ref<BottleController> _bottleController;
    Ref<BoolVariable> _moveBallsOneByOne;
    SoundRef _bounceAudio;
    SoundRef _bouncesAudio;
    float _arcHeight = 0.35f;  // bottle widths of rise per bottle width of travel

    std::vector<Data> _animationData;
    std::vector<Tween> _tweens;
    std::vector<Routine> _routines;
    int _transferSubscription = 0;
};

}  // namespace tj

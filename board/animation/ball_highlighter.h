#pragma once

#include <array>
#include <glm/vec2.hpp>
#include <set>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/scene/component.h"
#include "engine/tween/curve.h"
#include "engine/tween/tween.h"

namespace tj {

class Ball;
class BallsController;
class BoolVariable;
class BottleClickEvent;
class BottleController;
class BottleControllerVariable;
class BottleManager;
class BottleSelectedEvent;
class FloatEvent;
class SimpleEvent;
class UnHighlightBallsControllerEvent;

/// The board's one lift-and-drop animator. Selecting a bottle raises its top run to the lift height, the
/// balls keeping their spacing; deselecting lets the run fall back with a squash and a bouncing landing,
/// faster the deeper it falls; undo and the inversion put a run down at once. It keeps the set of bottles
/// whose lifted run has arrived, and tells whether a lift is still rising, which the pour consults before
/// it waits for one. Every lift, drop and put-down of a bottle first stops what still moves its balls.
class BallHighlighter final : public Component {
public:
    static constexpr int kPositions = 16;
    static constexpr int kBalls = 4;
    static constexpr float MIN_SCALE_DURATION = 0.2f;
    /// A lift never snaps: it takes at least this long, however short the way up.
    static constexpr float kMinLiftSeconds = 0.12f;

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    void Highlight(BallsController& ballsController);
    void UnHighlight(BallsController& ballsController);
    void UnHighlightWithOffset(BallsController& ballsController, int offset);
    void UnhighlightInstant(BottleController& bottleController);
    /// Ends every lift and drop at once, balls at their end positions and at rest scale.
    void StopHighlight();
    /// Like `StopHighlight`, for a new level: nothing is reported, and the set of lifted bottles empties.
    void Reset();
    void SetDefaultScale(float scale) { _defaultScale = glm::vec2(scale, scale); }

    /// Whether any lift or drop still moves balls.
    [[nodiscard]] bool IsMoving() const;
    /// Whether the lift of this bottle is still rising.
    [[nodiscard]] bool IsLifting(const BallsController& ballsController) const;
    [[nodiscard]] bool IsLifted(const BallsController& ballsController) const;
    [[nodiscard]] const std::set<const BallsController*>& SelectedBottles() const { return _selectedBottles; }
    /// The bottle's place in the board's pool; throws "Controller index not found." when it is not there.
    [[nodiscard]] int GetIndex(const BallsController& ballsController) const;

private:
    [[nodiscard]] int RunLength(const BallsController& ballsController) const;
    void KillPosition(int position, bool completeScales, bool completeMoves);
    void Lift(BallsController& ballsController, int& step, int& ballIndex);
    void PlaySound(const SoundRef& sound);
    void StopSounds();
    void Squash(int position, int index, Ball& ball, float seconds);

    std::vector<AnimationCurve> _bounceAnimationCurves;
    AnimationCurve _scaleCurve;
    Ref<BoolVariable> _moveBallsOneByOne;
    Ref<BottleControllerVariable> _selectedBottleController;
    Ref<SimpleEvent> _onBottleDeselected;
    Ref<BottleSelectedEvent> _onBottleHighlighted;
    Ref<BottleSelectedEvent> _onBottleUnHighlighted;
    Ref<BottleClickEvent> _onUnhighlightBottleInstant;
    Ref<UnHighlightBallsControllerEvent> _onUnhighlightBottle;
    Ref<FloatEvent> _onScaleChanged;
    SoundRef _bounceAudio;
    SoundRef _bouncesAudio;
    SoundRef _liftAudio;
    Ref<BottleManager> _bottleManager;

    std::array<std::array<Tween, kBalls>, kPositions> _scaleTweens;
    std::array<std::array<Tween, kBalls>, kPositions> _highlightTweens;
    std::array<std::array<bool, kBalls>, kPositions> _lifting{};
    std::array<std::array<Ref<Ball>, kBalls>, kPositions> _scalingBalls;
    glm::vec2 _defaultScale{0.27f, 0.27f};
    std::set<const BallsController*> _selectedBottles;
    SoundHandle _bounceHandle;
    SoundHandle _bouncesHandle;
};

}  // namespace tj

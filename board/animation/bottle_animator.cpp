/*
 * Carries one pour from the moment the bottle controller announces it until its last ball lands.
 * Each ball passes through Rise, PlayTransferAnimation and Arrive, every stage started by the
 * completion of the tween before it. A single ball then falls straight away, while a run stacks up
 * first and waits in DoFakeUnhighlightAnimation for its turn. The stages share one AnimationData,
 * whose counters say how many balls still have to pass each step, and Land ends the pour when
 * ballsAdded reaches zero. Callbacks hold that data by shared pointer and check its cancelled
 * flag, so CancelAll can drop a pour while they still refer to it.
 */
#include "board/animation/bottle_animator.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <stdexcept>

#include "board/animation/motion.h"
#include "board/views/ball.h"
#include "board/views/balls_controller.h"
#include "board/views/bottle_view.h"
#include "engine/routine/scheduler.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "framework/shell/animation/animation_parameters.h"
#include "framework/variables/variable_kinds.h"
#include "puzzle/bottle/bottle.h"
#include "puzzle/bottle/bottle_controller.h"
#include "puzzle/model/bottle_settings.h"

namespace tj {

namespace {

// The index is clamped to 0 through 3 because callers compute it from ball counts and can go past
// either end: an empty receiver gives 4 - 0 = 4, which becomes 3.
float FallSpeed(int speedIndex) {
    return BottleSettings::BALL_UNHIGHLIGHT_SPEEDS[static_cast<std::size_t>(std::clamp(speedIndex, 0, 3))];
}

}  // namespace

void BottleAnimator::Describe(Fields& fields) {
    fields("scaleMultiplierCurve", _scaleMultiplierCurve);
    fields("fillAmountCurve", _fillAmountCurve);
    fields("bounceAnimationCurves", _bounceAnimationCurves);
    fields("scaleCurve", _scaleCurve);
    fields("moveBallsOneByOne", _moveBallsOneByOne);
    fields("bounceAudio", _bounceAudio);
    fields("bouncesAudio", _bouncesAudio);
    fields("arcHeight", _arcHeight);
}

void BottleAnimator::OnEnable() {
    // Fall clamps its index to 0 through 3 and then reads this list unchecked, so exactly four
    // curves must be there before any pour can start.
    if (_bounceAnimationCurves.size() != 4) {
        throw std::logic_error("BottleAnimator needs four bounce curves: " + GetNode().Path());
    }
    _bottleController.Reset(GetNode().GetComponent<BottleController>());
    if (!_bottleController) {
        throw std::logic_error("a BottleAnimator belongs beside a BottleController: " + GetNode().Path());
    }
    _transferSubscription = _bottleController->OnTransferStarted.Connect(
        *this, [this](BottleController* target, int count, int code, std::function<void()> end) {
            MoveBallToNextBottle(target, count, code, std::move(end));
        });
}

// This only stops new pours from being heard. CancelAll is the call that drops the ones already in
// flight.
void BottleAnimator::OnDisable() {
    if (_bottleController) {
        _bottleController->OnTransferStarted.Disconnect(_transferSubscription);
    }
}

void BottleAnimator::SetAnimationCurves(AnimationCurve scaleMultiplier, AnimationCurve fillAmount) {
    _scaleMultiplierCurve = std::move(scaleMultiplier);
    _fillAmountCurve = std::move(fillAmount);
}

BallsController* BottleAnimator::OwnBalls() const {
    return BallsOf(_bottleController.Get());
}

// Chooses the path in Arrive: true lets a ball fall as soon as it arrives, false makes it stack
// and wait for the others. The switch forces the first path even for a longer run.
bool BottleAnimator::OneBall(const Data& data) const {
    return (_moveBallsOneByOne && _moveBallsOneByOne->Value()) || data->balls.size() == 1;
}

// Finished tweens are swept out on each addition, so the list stays short and CancelAll finds the
// ones still running.
void BottleAnimator::Track(Tween tween) {
    std::erase_if(_tweens, [](const Tween& old) { return !old.IsActive(); });
    _tweens.push_back(std::move(tween));
}

// Pours are appended as they start, so with two pours into the same bottle the older one is
// returned; the result is null when none is heading there.
BottleAnimator::AnimationData* BottleAnimator::GetAnimationData(const BottleController* otherBottle) const {
    for (const auto& data : _animationData) {
        if (data->otherBottle.Get() == otherBottle) {
            return data.get();
        }
    }
    return nullptr;
}

void BottleAnimator::MoveBallToNextBottle(BottleController* target, int count, int /*code*/,
                                          std::function<void()> onComplete) {
    BallsController* own = OwnBalls();
    // A pour with nothing to move still reports its end, so whoever started it is not left
    // waiting.
    if (own == nullptr || target == nullptr || count <= 0) {
        if (onComplete) {
            onComplete();
        }
        return;
    }
    auto data = std::make_shared<AnimationData>(Ref<BottleController>(target), count);
    // The moving balls are kept with the move, so a later pour out of this bottle cannot overwrite them.
    data->balls = own->RemoveTopBalls(count);
    data->onComplete = std::move(onComplete);
    // The counters follow the number of balls actually handed over rather than the requested
    // count, since each is counted down once per ball.
    data->ballsAdded = data->ballsAddedOnFirstStep = data->ballsAddedOnSecondStep =
        data->ballsAddedOnThirdStep = static_cast<int>(data->balls.size());
    data->thisIndex = data->ballsAdded - 1;
    if (data->balls.empty()) {
        data->onComplete();
        return;
    }
    _animationData.push_back(data);
    Rise(data, 0);
    if (_bottleController->GetBottle().MoveBallsOneByOne()) {
        return;
    }
    for (int i = 1; i < static_cast<int>(data->balls.size()); ++i) {
        Rise(data, i);
    }
}

// Lifts one ball straight up inside its own bottle. A ball that no longer exists is counted as
// landed, because Land reports the pour only after every ball has been counted.
void BottleAnimator::Rise(const Data& data, int index) {
    Ball* ball = data->balls[static_cast<std::size_t>(index)].Get();
    BallsController* own = OwnBalls();
    if (ball == nullptr || own == nullptr) {
        Land(data);
        return;
    }
    ball->SetSortingLayer(kFlightOrderShift);
    Ref<Node> node(ball->GetNode());
    Track(MoveNode(*this, node, {0, own->BallLiftPosition()}, BottleSettings::BALL_MOVE_SPEED)
              .SetSpeedBased()
              .OnComplete([this, data, index] {
                  if (!data->cancelled) {
                      PlayTransferAnimation(data, index);
                  }
              }));
}

void BottleAnimator::PlayTransferAnimation(const Data& data, int index) {
    Ball* ball = data->balls[static_cast<std::size_t>(index)].Get();
    BallsController* target = BallsOf(data->otherBottle.Get());
    if (ball == nullptr || target == nullptr) {
        Land(data);
        return;
    }
    Node& node = ball->GetNode();
    // The start is read after the change of parent, so both ends of the arc are in the target's
    // coordinates, where the bottle's axis is x = 0.
    node.SetParent(target->BallsParent(), true);
    const glm::vec2 start = node.LocalPosition();
    const glm::vec2 end{0, target->BallLiftPosition()};
    const float travel = std::abs(end.x - start.x);
    // The arc rises with the distance covered, so a pour to the far side of the board curves higher.
    const float peak = std::max(end.y, start.y) + _arcHeight * travel;
    // The path is estimated as straight legs across, up and down. With start (-2, 1), end (0, 1)
    // and an arc height of 0.35, the peak is 1.7 and the length 2 + 0.7 + 0.7 = 3.4; the resulting
    // time is then held between the two flight limits.
    const float length = travel + std::abs(peak - start.y) + std::abs(peak - end.y);
    const float seconds =
        std::clamp(length / BottleSettings::BALL_MOVE_SPEED, kMinFlightSeconds, kMaxFlightSeconds);
    Ref<Node> ballNode(node);
    Track(GetWorld()
              .GetTweens()
              .Value(*this, 0.0f, 1.0f, seconds,
                     [ballNode, start, end, peak](float t) {
                         if (!ballNode) {
                             return;
                         }
                         // A quadratic curve through the peak: x goes straight across, y over the top.
                         const float control = 2 * peak - (start.y + end.y) / 2;
                         const float u = 1 - t;
                         ballNode->SetLocalPosition({start.x + (end.x - start.x) * t,
                                                     u * u * start.y + 2 * u * t * control + t * t * end.y});
                     })
              .SetEase(Ease::InOutSine)
              .OnComplete([this, data, index] {
                  if (!data->cancelled) {
                      Arrive(data, index);
                  }
              }));
}

// Runs beside the fall on the same node, touching only its scale. The curve is read through a
// pointer to the member, so it must outlive the tween. The last step restores the rest scale
// exactly, whatever value the curve ends on.
void BottleAnimator::Squash(Ball& ball, glm::vec2 restScale) {
    Ref<Node> node(ball.GetNode());
    const AnimationCurve* curve = &_scaleCurve;
    Track(GetWorld()
              .GetTweens()
              .Value(*this, 0.0f, 1.0f, SCALE_DURATION,
                     [node, restScale, curve](float t) {
                         if (node) {
                             node->SetLocalScale(SquashedScale(restScale, curve->Evaluate(t)));
                         }
                     })
              .SetEase(Ease::Linear)
              .OnComplete([node, restScale] {
                  if (node) {
                      node->SetLocalScale(restScale);
                  }
              }));
}

// Speed and bounce curve come from the same index, so they change together. Being speed-based, the
// tween lasts longer for a longer drop, and its end counts the ball as landed.
void BottleAnimator::Fall(const Data& data, Ball& ball, float y, int speedIndex) {
    Ref<Node> node(ball.GetNode());
    const auto curve = _bounceAnimationCurves[static_cast<std::size_t>(std::clamp(speedIndex, 0, 3))];
    Track(MoveNode(*this, node, {0, y}, FallSpeed(speedIndex))
              .SetSpeedBased()
              .SetEase(curve)
              .OnComplete([this, data] {
                  if (!data->cancelled) {
                      Land(data);
                  }
              }));
}

void BottleAnimator::Arrive(const Data& data, int index) {
    Ball* ball = data->balls[static_cast<std::size_t>(index)].Get();
    BottleController* targetController = data->otherBottle.Get();
    BallsController* target = BallsOf(targetController);
    if (ball == nullptr || target == nullptr) {
        Land(data);
        return;
    }
    // From here the ball is in the target's list, which is how CancelAll knows not to destroy it.
    target->AddBallOnTop(*ball);
    ball->SetSortingLayer(-kFlightOrderShift);
    // Taken before any squash starts, so the scale restored later is the undistorted one.
    const glm::vec2 restScale = ball->GetNode().LocalScale();
    // The flag lets only the first ball to arrive play a sound, so a run is heard once, with the
    // sound for several balls.
    if (!data->isPlayingAudio) {
        data->isPlayingAudio = true;
        if (auto* audio = GetWorld().Find<Audio>()) {
            const SoundRef& sound = data->balls.size() >= 2 ? _bouncesAudio : _bounceAudio;
            if (sound) {
                audio->Play(*sound.Get());
            }
        }
    }
    Bottle& source = _bottleController->GetBottle();
    Bottle& receiver = targetController->GetBottle();
    if (OneBall(data)) {
        Squash(*ball, restScale);
        const int count = receiver.State().NumberOfColorsInBottle;
        // A fuller receiver gives a lower index: a count of 1 gives 3 and a count of 4 gives 0.
        Fall(data, *ball, target->GetBottomBallPosition(), 4 - count);
        // The visible colour counts move from source to receiver when the fall begins, not when
        // the ball lands.
        source.CurrentColorsInBottle -= 1;
        receiver.CurrentColorsInBottle += 1;
        receiver.BottlesDroppingLiquid += 1;
        return;
    }
    // Each arrival takes the next place up. For three balls the first stops two spacings below the
    // lift height, the second one spacing below, and the last at the lift height itself.
    const float stack = target->BallLiftPosition() - target->BallsPositionDifference() *
                                                         static_cast<float>(data->ballsAddedOnFirstStep - 1);
    data->ballsAddedOnFirstStep -= 1;
    Ref<Node> node(ball->GetNode());
    Ref<BottleController> targetRef(targetController);
    Track(MoveNode(*this, node, {0, stack}, BottleSettings::BALL_MOVE_SPEED)
              .SetSpeedBased()
              .SetEase(Ease::Linear)
              .OnComplete([this, data, index, targetRef, restScale] {
                  if (data->cancelled || !targetRef) {
                      return;
                  }
                  // The receiver's count is read before this ball is ticked off the second step.
                  // No ball of this pour can fall until that step reaches zero, so every ball of
                  // the run gets a count without the run's own additions.
                  _routines.push_back(DoFakeUnhighlightAnimation(
                      data, index, targetRef->GetBottle().CurrentColorsInBottle, restScale));
                  data->ballsAddedOnSecondStep -= 1;
              }));
}

// The data is taken by value because the routine outlives the callback that starts it; a reference
// would dangle after the first wait.
Routine BottleAnimator::DoFakeUnhighlightAnimation(Data data, int index, int alreadyIn, glm::vec2 restScale) {
    // Two conditions hold a ball back: the whole run must be stacked, and it must be this ball's
    // turn. Turns go from the last index down to 0.
    auto ready = Until([data, index] {
        return data->cancelled || (data->ballsAddedOnSecondStep == 0 && index == data->thisIndex);
    });
    co_await ready;
    // Looked up only after the wait, since the ball or the target may have gone in the meantime.
    Ball* ball = data->balls[static_cast<std::size_t>(index)].Get();
    BallsController* target = BallsOf(data->otherBottle.Get());
    if (data->cancelled) {
        co_return;
    }
    if (ball == nullptr || target == nullptr) {
        Land(data);
        co_return;
    }
    Squash(*ball, restScale);
    Bottle& receiver = data->otherBottle->GetBottle();
    const int count = receiver.State().NumberOfColorsInBottle;
    const int m = static_cast<int>(data->balls.size());
    // With two balls joining one, count is 3 and alreadyIn is 1, so the first to fall asks for
    // position 3 - 1 - 2 = 0 and the next for 1. The speed index for both is 2 - 3 + 3 = 2.
    const float y = target->GetTopBallPosition(count - alreadyIn - data->ballsAddedOnThirdStep);
    Fall(data, *ball, y, m - count + 3);
    // Both steps come after the slot is worked out, as they move the slot on by one and give the
    // next ball its turn.
    data->ballsAddedOnThirdStep -= 1;
    data->thisIndex -= 1;
    _bottleController->GetBottle().CurrentColorsInBottle -= 1;
    receiver.CurrentColorsInBottle += 1;
    receiver.BottlesDroppingLiquid += 1;
}

void BottleAnimator::Land(const Data& data) {
    data->ballsAdded -= 1;
    if (data->ballsAdded > 0) {
        return;
    }
    // The pour leaves the list before its callback runs, so PoursInFlight no longer counts it if
    // the callback asks.
    std::erase(_animationData, data);
    std::erase_if(_routines, [](const Routine& routine) { return !routine.IsRunning(); });
    if (data->onComplete) {
        auto complete = std::move(data->onComplete);
        complete();
    }
}

void BottleAnimator::CancelAll() {
    for (const auto& data : _animationData) {
        // Set before the tweens and routines are stopped, so a callback that still runs does not
        // move the pour on.
        data->cancelled = true;
        BallsController* target = BallsOf(data->otherBottle.Get());
        for (const auto& ball : data->balls) {
            // A ball that reached its target belongs to that bottle's list, which the new level rebuilds.
            if (ball && (target == nullptr || target->IndexOf(*ball) < 0)) {
                ball->GetNode().Destroy();
            }
        }
    }
    _animationData.clear();
    for (auto& tween : _tweens) {
        tween.Kill();
    }
    _tweens.clear();
    for (auto& routine : _routines) {
        routine.Stop();
    }
    _routines.clear();
}

}  // namespace tj

/*
 * Lifts the top run of balls in a bottle and lowers it again with a bounce and a squash, raising
 * events as balls arrive. The tween tables have a row for each bottle, its index in the manager's
 * pool, and a column for each ball counted from the top. A lift or drop first kills what still
 * runs in its row, so old and new tweens do not pull at the same ball. _selectedBottles changes
 * mostly when tweens complete, so it lags behind the calls that start them.
 */
#include "board/animation/ball_highlighter.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "board/animation/motion.h"
#include "board/manager/bottle_manager.h"
#include "board/views/ball.h"
#include "board/views/balls_controller.h"
#include "board/views/bottle_view.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "framework/logging/game_log.h"
#include "framework/shell/animation/animation_parameters.h"
#include "framework/variables/variable_kinds.h"
#include "puzzle/bottle/bottle.h"
#include "puzzle/bottle/bottle_controller.h"
#include "puzzle/bottle/bottle_events.h"
#include "puzzle/model/bottle_settings.h"

namespace tj {

namespace {

// A ball closer than this to its resting height is not animated on a drop.
constexpr float kInPlace = 0.01f;

// With 4 resting and a run of 1 the index is 0; with 3 resting and a run of 2 it is 2. With 1
// resting and a run of 2 the sum is 4, which the clamp brings back to 3, the last speed and curve.
int SpeedIndex(int run, int resting) {
    // Three minus the balls below the run; clamped, since balls of an incoming move that have arrived but
    // not yet dropped make the resting count lag behind the run.
    return std::clamp(3 + run - resting, 0, 3);
}

}  // namespace

void BallHighlighter::Describe(Fields& fields) {
    fields("bounceAnimationCurves", _bounceAnimationCurves);
    fields("scaleCurve", _scaleCurve);
    fields("moveBallsOneByOne", _moveBallsOneByOne);
    fields("selectedBottleController", _selectedBottleController);
    fields("onBottleDeselected", _onBottleDeselected);
    fields("onBottleHighlighted", _onBottleHighlighted);
    fields("onBottleUnHighlighted", _onBottleUnHighlighted);
    fields("onUnhighlightBottleInstant", _onUnhighlightBottleInstant);
    fields("onUnhighlightBottle", _onUnhighlightBottle);
    fields("onScaleChanged", _onScaleChanged);
    fields("bounceAudio", _bounceAudio);
    fields("bouncesAudio", _bouncesAudio);
    fields("liftAudio", _liftAudio);
    // GetIndex uses the manager without a null test, hence required.
    fields.Required("bottleManager", _bottleManager);
}

void BallHighlighter::OnEnable() {
    // SpeedIndex yields 0 to 3 and indexes this list directly, so any other size is refused before
    // a ball can drop.
    if (_bounceAnimationCurves.size() != 4) {
        throw std::logic_error("BallHighlighter needs four bounce curves, one per fall speed");
    }
    if (_onUnhighlightBottleInstant) {
        _onUnhighlightBottleInstant->Subscribe(*this, [this](BottleController* bottle) {
            if (bottle != nullptr) {
                UnhighlightInstant(*bottle);
            }
        });
    }
    if (_onUnhighlightBottle) {
        _onUnhighlightBottle->Subscribe(*this, [this](BottleController* bottle, int offset) {
            if (auto* balls = BallsOf(bottle)) {
                UnHighlightWithOffset(*balls, offset);
            }
        });
    }
    if (_onScaleChanged) {
        _onScaleChanged->Subscribe(*this, [this](float scale) { SetDefaultScale(scale); });
    }
}

// Mirrors the subscriptions made in OnEnable, so enabling again does not leave two handlers for
// one event.
void BallHighlighter::OnDisable() {
    if (_onUnhighlightBottleInstant) {
        _onUnhighlightBottleInstant->Unsubscribe(*this);
    }
    if (_onUnhighlightBottle) {
        _onUnhighlightBottle->Unsubscribe(*this);
    }
    if (_onScaleChanged) {
        _onScaleChanged->Unsubscribe(*this);
    }
}

// Finds the row by comparing addresses. The kPositions bound keeps the result inside the tween
// tables; a bottle beyond it is treated as not found and throws.
int BallHighlighter::GetIndex(const BallsController& ballsController) const {
    const auto pool = _bottleManager->BottleControllers();
    for (int i = 0; i < static_cast<int>(pool.size()) && i < kPositions; ++i) {
        if (BallsOf(pool[static_cast<std::size_t>(i)].Get()) == &ballsController) {
            return i;
        }
    }
    throw std::runtime_error("Controller index not found.");
}

int BallHighlighter::RunLength(const BallsController& ballsController) const {
    // One-by-one mode answers 1 without looking at the bottle, even an empty one, so callers must
    // cope with a missing top ball.
    if (_moveBallsOneByOne && _moveBallsOneByOne->Value()) {
        return 1;
    }
    const Bottle* bottle = ballsController.GetBottle();
    return bottle != nullptr ? bottle->CountTopColors() : 0;
}

// Scales and moves are ended separately: completing a scale lets the ball regain its resting size,
// while a move cut short leaves the ball where it is, and the next move starts from there. The
// lifting flag is cleared by hand because a move cut short does not reach the callback that would
// clear it.
void BallHighlighter::KillPosition(int position, bool completeScales, bool completeMoves) {
    for (int i = 0; i < kBalls; ++i) {
        _scaleTweens[position][i].Kill(completeScales);
        _lifting[position][i] = false;
        _highlightTweens[position][i].Kill(completeMoves);
    }
}

bool BallHighlighter::IsLifting(const BallsController& ballsController) const {
    int position = 0;
    try {
        position = GetIndex(ballsController);
    } catch (const std::runtime_error&) {
        // A bottle outside the pool is simply not lifting; this query does not pass the error on.
        return false;
    }
    for (int i = 0; i < kBalls; ++i) {
        // Lifts and drops share _highlightTweens, so an active tween alone does not prove a lift;
        // the flag tells them apart.
        if (_lifting[position][i] && _highlightTweens[position][i].IsActive()) {
            return true;
        }
    }
    return false;
}

// Covers lifts and drops in all rows, but not the squash tweens.
bool BallHighlighter::IsMoving() const {
    for (const auto& position : _highlightTweens) {
        for (const auto& tween : position) {
            if (tween.IsActive()) {
                return true;
            }
        }
    }
    return false;
}

// True once the first ball of a lift has arrived, and still true during a drop until a ball has
// landed.
bool BallHighlighter::IsLifted(const BallsController& ballsController) const {
    return _selectedBottles.contains(&ballsController);
}

void BallHighlighter::PlaySound(const SoundRef& sound) {
    auto* audio = GetWorld().Find<Audio>();
    if (audio == nullptr || !sound) {
        return;
    }
    auto handle = audio->Play(*sound.Get());
    // The handle is picked by the address of the member, so callers must pass the member itself; a
    // copy would play but could not be stopped. The lift sound keeps no handle and plays to its
    // end.
    if (&sound == &_bounceAudio) {
        _bounceHandle = handle;
    } else if (&sound == &_bouncesAudio) {
        _bouncesHandle = handle;
    }
}

void BallHighlighter::StopSounds() {
    _bounceHandle.Stop();
    _bouncesHandle.Stop();
}

void BallHighlighter::Highlight(BallsController& ballsController) {
    // Lift updates both values as it goes, so the log shows how far it got: step 1 with ball -1
    // means the bottle was not in the pool, step 4 with ball 1 that the second ball from the top
    // was missing. Balls started before the error keep rising.
    int step = 0;
    int ballIndex = -1;
    try {
        Lift(ballsController, step, ballIndex);
    } catch (const std::exception& error) {
        Log::Error("CustomError -> " + std::string(error.what()) + " -> BallHighlighter.Highlight on line:" +
                   std::to_string(step) + " for:" + std::to_string(ballIndex));
    }
}

void BallHighlighter::Lift(BallsController& ballsController, int& step, int& ballIndex) {
    step = 1;
    const int position = GetIndex(ballsController);
    step = 2;
    KillPosition(position, true, false);
    step = 3;
    StopSounds();
    PlaySound(_liftAudio);
    step = 4;
    const int run = RunLength(ballsController);
    // The callbacks run later, when the bottle may be gone, so they hold Refs and test them.
    Ref<BallsController> balls(ballsController);
    BottleController* controller = ballsController.GetBottleController();
    Ref<BottleController> bottle(controller);
    for (int i = 0; i < run && i < kBalls; ++i) {
        ballIndex = i;
        Ball* ball = ballsController.GetTopBallByIndex(i);
        if (ball == nullptr) {
            throw std::runtime_error("no ball " + std::to_string(i) + " from the top");
        }
        Node& node = ball->GetNode();
        Ref<Node> ballNode(node);
        // Balls keep their spacing in the air: with a lift position of 5 and a difference of 1,
        // the top ball goes to 5 and the third to 3.
        const glm::vec2 target{0, ballsController.BallLiftPosition() -
                                      ballsController.BallsPositionDifference() * static_cast<float>(i)};
        const float distance = std::abs(node.LocalPosition().y - target.y);
        // The time follows the distance, so the speed is constant, but a ball already at its
        // target still takes kMinLiftSeconds.
        const float seconds = std::max(distance / BottleSettings::BALL_HIGHLIGHT_SPEED, kMinLiftSeconds);
        _lifting[position][i] = true;
        // The callback belongs to a single ball, so a run of three raises the highlighted event
        // three times; inserting into the set again changes nothing.
        _highlightTweens[position][i] =
            MoveNode(*this, ballNode, target, seconds).OnComplete([this, balls, bottle, position, i] {
                _lifting[position][i] = false;
                if (balls) {
                    _selectedBottles.insert(balls.Get());
                }
                if (_onBottleHighlighted && bottle) {
                    _onBottleHighlighted->Invoke(bottle.Get());
                }
            });
    }
}

// The transferred count serves as the offset: with a count of 2, the top ball drops to the
// position of index 2 and the next to index 3.
void BallHighlighter::UnHighlight(BallsController& ballsController) {
    const Bottle* bottle = ballsController.GetBottle();
    UnHighlightWithOffset(ballsController,
                          bottle != nullptr ? bottle->State().NumberOfTotalTransferredColors : 0);
}

void BallHighlighter::Squash(int position, int index, Ball& ball, float seconds) {
    Ref<Node> ballNode(ball.GetNode());
    // The resting scale is copied, so the whole squash, including its last step, works with the
    // value it began with.
    const glm::vec2 rest = _defaultScale;
    const AnimationCurve* curve = &_scaleCurve;
    _scaleTweens[position][index] =
        GetWorld()
            .GetTweens()
            .Value(*this, 0.0f, 1.0f, seconds,
                   [ballNode, rest, curve](float t) {
                       if (ballNode) {
                           ballNode->SetLocalScale(SquashedScale(rest, curve->Evaluate(t)));
                       }
                   })
            .SetEase(Ease::Linear)
            .OnComplete([ballNode, rest] {
                // Sets the exact resting scale, whatever value the curve ends on.
                if (ballNode) {
                    ballNode->SetLocalScale(rest);
                }
            });
}

void BallHighlighter::UnHighlightWithOffset(BallsController& ballsController, int offset) {
    const int position = GetIndex(ballsController);
    KillPosition(position, true, false);
    const int run = RunLength(ballsController);
    const Bottle* bottle = ballsController.GetBottle();
    const int resting = bottle != nullptr ? bottle->CurrentColorsInBottle : 0;
    if (run >= 2) {
        PlaySound(_bouncesAudio);
    } else {
        PlaySound(_bounceAudio);
        // A run of 0 ends here, after the single bounce sound.
        if (run != 1) {
            return;
        }
    }
    // One index serves the whole run, so its balls share a speed and a bounce curve.
    const int speedIndex = SpeedIndex(run, resting);
    const float speed = BottleSettings::BALL_UNHIGHLIGHT_SPEEDS[static_cast<std::size_t>(speedIndex)];
    Ref<BallsController> balls(ballsController);
    Ref<BottleController> controller(ballsController.GetBottleController());
    for (int i = 0; i < run && i < kBalls; ++i) {
        Ball* ball = ballsController.GetTopBallByIndex(i);
        // Stored before the null test, so a missing ball also clears the old entry; Reset later
        // uses these entries to restore scales.
        _scalingBalls[position][i].Reset(ball);
        if (ball == nullptr) {
            continue;
        }
        Node& node = ball->GetNode();
        const float y = ballsController.GetTopBallPosition(offset + i);
        const float distance = std::abs(node.LocalPosition().y - y);
        // Such a ball gets no tween and therefore no completion callback: it neither changes
        // _selectedBottles nor raises the event.
        if (distance < kInPlace) {
            continue;
        }
        // The squash lasts as long as the fall: 3 units at speed 10 take 0.3 seconds, unless
        // MIN_SCALE_DURATION is longer.
        Squash(position, i, *ball, std::max(distance / speed, MIN_SCALE_DURATION));
        Ref<Node> ballNode(node);
        // SetSpeedBased makes the last argument of MoveNode a speed; in Lift the same argument is
        // a time in seconds.
        _highlightTweens[position][i] =
            MoveNode(*this, ballNode, glm::vec2(0, y), speed)
                .SetSpeedBased()
                .SetEase(_bounceAnimationCurves[static_cast<std::size_t>(speedIndex)])
                .OnComplete([this, balls, controller] {
                    if (balls) {
                        _selectedBottles.erase(balls.Get());
                    }
                    if (_onBottleUnHighlighted && controller) {
                        _onBottleUnHighlighted->Invoke(controller.Get());
                    }
                });
    }
}

void BallHighlighter::UnhighlightInstant(BottleController& bottleController) {
    BallsController* balls = BallsOf(&bottleController);
    if (balls == nullptr) {
        return;
    }
    const int position = GetIndex(*balls);
    // Nothing needs completing, because position and scale are set directly below.
    KillPosition(position, false, false);
    const int run = RunLength(*balls);
    bool placed = false;
    for (int i = 0; i < run && i < kBalls; ++i) {
        Ball* ball = balls->GetTopBallByIndex(i);
        if (ball == nullptr) {
            continue;
        }
        // No offset is added here, unlike in UnHighlightWithOffset: ball i goes to the position of
        // index i.
        ball->GetNode().SetLocalPosition({0, balls->GetTopBallPosition(i)});
        ball->GetNode().SetLocalScale(_defaultScale);
        _selectedBottles.erase(balls);
        if (_onBottleUnHighlighted) {
            _onBottleUnHighlighted->Invoke(&bottleController);
        }
        placed = true;
    }
    // The selection is dropped only if a ball was placed and this bottle holds it, so another
    // bottle's selection survives.
    if (placed && _selectedBottleController && _selectedBottleController->Value() == &bottleController) {
        _selectedBottleController->SetValue(Ref<BottleController>());
        if (_onBottleDeselected) {
            _onBottleDeselected->Invoke();
        }
    }
}

// Completes the tweens instead of cutting them, so balls end at their targets.
void BallHighlighter::StopHighlight() {
    for (int position = 0; position < kPositions; ++position) {
        KillPosition(position, true, true);
    }
}

void BallHighlighter::Reset() {
    for (int position = 0; position < kPositions; ++position) {
        for (int i = 0; i < kBalls; ++i) {
            _scaleTweens[position][i].Kill();
            _highlightTweens[position][i].Kill();
            _lifting[position][i] = false;
            // Only balls that a drop has recorded are restored, and only in scale; their positions
            // are left alone.
            if (Ball* ball = _scalingBalls[position][i].Get()) {
                ball->GetNode().SetLocalScale(_defaultScale);
            }
            _scalingBalls[position][i].Reset();
        }
    }
    // Cleared directly, without raising the unhighlighted event for the bottles in it.
    _selectedBottles.clear();
    StopSounds();
}

}  // namespace tj

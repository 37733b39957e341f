#pragma once

#include <span>
#include <vector>

#include "engine/scene/component.h"

namespace tj {

class Ball;
class BallModelsDisplayController;
class Bottle;
class BottleController;
class IntVariable;
class SimpleEvent;

/// The ball objects of one bottle, bottom ball first, as children of this node: it places them at the
/// four slot heights of the bottle shape, orders their drawing so that a lower ball covers the one above it,
/// gives each the picture of its colour from the current ball set, and hands balls to and takes them from
/// the lift and the move animation. While balls of a move fly, the source holds fewer ball objects than its
/// bottle counts, which is how the rules tell that it cannot be selected.
///
/// Slot heights are the bottle shape's `BallsPositions`, top slot first (entry 3 is the bottom slot); a
/// ball at list index k rests at height `BallsPositions[3 - k]`.
class BallsController final : public Component {
public:
    static constexpr int DEFAULT_BALL_LAYER = 3;
    static constexpr int kSlots = 4;

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    /// Builds the balls of a bottle for a level from its slot codes (bottom first; 0 is no ball, -1 a hidden
    /// one), reusing the ball objects it already has.
    void Initialize(Bottle* bottle, BottleController* bottleController, std::span<const int> codes);
    [[nodiscard]] static int CountBalls(std::span<const int> codes);

    void SetBallScale(float scale);
    void SetBallsPositions(std::span<const float> positions);
    void SetBallLayer();
    void SetFakeContentColor();
    void SetBallColor(int index, int code);
    void SetBallColorInstant(int index, int code);
    /// Every ball takes the picture of its bottle slot again, at once.
    void ResetBallsColors();
    /// The player chose another ball set: every ball takes its picture from the new set.
    void SetBallsModel();

    void AddBallOnTop(Ball& ball);
    [[nodiscard]] Ball* GetTopBall() const;
    /// The i-th ball from the top (0 is the top ball), or none.
    [[nodiscard]] Ball* GetTopBallByIndex(int index) const;
    Ball* RemoveTopBall();
    /// Takes `count` balls off the top, the top ball first in the result. The list is this controller's own
    /// and is reused by the next call.
    const std::vector<Ref<Ball>>& RemoveTopBalls(int count);
    void DestroyTopBalls(int count);
    void CreateBallsOnTop(int count, int code);
    void SetBallPosition(Ball& ball);
    /// Destroys every ball object and empties the list.
    void ClearBalls();

    void Show();
    void Hide();
    void Toggle(bool isOn);
    void Fade(float value, float duration);

    [[nodiscard]] int BallsAmount() const { return static_cast<int>(_balls.size()); }
    [[nodiscard]] int IndexOf(const Ball& ball) const;
    /// Height of the slot `p` places below the top of the bottle's model, skipping the slots of balls that
    /// earlier moves out of it still count.
    [[nodiscard]] float GetTopBallPosition(int p) const;
    /// The first free slot above the balls that have landed.
    [[nodiscard]] float GetBottomBallPosition() const;
    [[nodiscard]] float SlotHeight(int slot) const;

    [[nodiscard]] float BallLiftPosition() const { return _ballLiftPosition; }
    void SetBallLiftPosition(float position) { _ballLiftPosition = position; }
    [[nodiscard]] float BallsPositionDifference() const { return _ballsPositionDifference; }
    [[nodiscard]] float BallScale() const { return _ballScale; }
    [[nodiscard]] std::span<const float> BallsPositions() const { return _ballsPositions; }
    [[nodiscard]] Node& BallsParent() const { return GetNode(); }
    [[nodiscard]] Bottle* GetBottle() const { return _bottle.Get(); }
    [[nodiscard]] BottleController* GetBottleController() const { return _bottleController.Get(); }
    void Bind(Bottle* bottle, BottleController* bottleController);

private:
    [[nodiscard]] const struct Sprite* SpriteOf(int code) const;
    Ball& CreateBall();
    [[nodiscard]] int ShownCode(int slot) const;

    Ref<SimpleEvent> _onColorsInverted;
    Ref<SimpleEvent> _onInversionUndo;
    Ref<SimpleEvent> _onBallModelSet;
    Ref<IntVariable> _selectedBallModel;
    Ref<BallModelsDisplayController> _ballModelsDisplayController;
    int _ballLayer = DEFAULT_BALL_LAYER;

    Ref<Bottle> _bottle;
    Ref<BottleController> _bottleController;
    std::vector<Ref<Ball>> _balls;
    std::vector<Ref<Ball>> _removedBalls;
    std::vector<float> _ballsPositions{0, 0, 0, 0};
    float _ballLiftPosition = 0;
    float _ballsPositionDifference = 0;
    float _ballScale = 1;
};

}  // namespace tj

#pragma once

#include <functional>
#include <span>

#include "engine/scene/component.h"

namespace tj {

/// What the rules of a bottle ask of its views. The board's bottle view implements it on the bottle's node,
/// beside `Bottle` and `BottleController`; without one the rules still run (a board built in a test).
///
/// Balls are named by their slot, 0 at the bottom, and their colour by code: 1 to 12 a palette entry, -1 a
/// hidden ball, 0 nothing. A pour hands its flying balls to the board's move animation through
/// `BottleController::OnTransferStarted`; the views take those balls off their own list there, so while balls
/// fly a bottle has fewer ball views than balls, and it cannot be selected.
class IBottleView : public Component {
public:
    /// Builds the ball views of a bottle being set up for a level, one per code, bottom first.
    virtual void BuildBalls(std::span<const int> codes) = 0;
    /// The ball views resting in or arriving at the bottle.
    [[nodiscard]] virtual int BallsAmount() const = 0;
    /// Undo puts balls back on top, and takes them off.
    virtual void CreateBallsOnTop(int count, int code) = 0;
    virtual void DestroyTopBalls(int count) = 0;
    /// A ball changes colour: the hidden-colours mode hides or reveals it, cross-faded or at once.
    virtual void SetBallCode(int slot, int code, bool instant) = 0;
    /// Every ball takes the code of its slot again, at once (after an inversion and its undo).
    virtual void ResetBallCodes() = 0;
    /// The bottle's content follows its slots; `blendSeconds` above 0 blends towards them and then calls
    /// `onComplete`. Called whenever the slots or the ball count changed.
    virtual void RefreshContent(float blendSeconds, std::function<void()> onComplete) = 0;
    /// The question mark over a hidden ball.
    virtual void SetQuestionMark(int slot, bool visible) = 0;
    /// The inversion policy dims bottles that cannot be inverted.
    virtual void FadeContent(float alpha, float seconds) = 0;
    virtual void FadeMargin(float alpha, float seconds) = 0;
};

}  // namespace tj

#pragma once

#include <functional>

#include "engine/core/signal.h"
#include "engine/routine/task.h"
#include "engine/scene/component.h"
#include "puzzle/bottle/bottle_events.h"
#include "puzzle/levels/level_records.h"
#include "puzzle/model/bottle_state.h"
#include "puzzle/undo/command.h"

namespace tj {

class Bottle;
class HiddenColorsController;
class IBottleView;
class SimpleEvent;

/// The rules of one bottle: whether it can be selected, whether it takes a colour, the pour from it into
/// another bottle, the completion check, undo's removal and re-adding of balls, and the inversion. It owns
/// nothing of the view. A pour changes the model in two steps: when it starts, the target's slots and count
/// already hold the moved balls while the source keeps them, promised; when the move animation reports that
/// the last ball has landed, the source lets them go, both bottles are checked for completion and the move is
/// recorded. Several pours may be in flight at once; the bottle state's counters keep the model consistent.
class BottleController final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    /// Builds the bottle for a level (see `Bottle::Initialize`) and its top run.
    void Initialize(const LevelModel& levelModel, int currentBottle, bool isFilled);

    /// No ball of this bottle is in flight: its views hold exactly its balls.
    [[nodiscard]] bool CanSelect() const;
    /// As a target, whether it takes a ball of `code` (the source's real top).
    [[nodiscard]] bool CanFillBottle(int code) const { return State().CanFillBottle(code); }

    /// The pour from this bottle into `target`, run as a routine. When `waitForHighlight` names a bottle, the
    /// pour waits until the first of that bottle's lifted balls has arrived; `onHighlightCompleted` runs once
    /// the wait is over and the pour is sure to go ahead, before anything moves. The pour is tested again
    /// after the wait, since other pours may have filled the target or emptied the source meanwhile: a
    /// refused pour undoes its marks and calls `onRefused`, so the caller drops the lift and rolls back its
    /// own counters.
    Routine StartColorTransfer(Ref<BottleController> target, Ref<BottleController> waitForHighlight,
                               std::function<void()> onHighlightCompleted, std::function<void()> onRefused);

    [[nodiscard]] int FindRealTopColor() const { return State().FindRealTopColor(); }
    [[nodiscard]] int FindRealTopColorWithOffset(int offset) const {
        return State().FindRealTopColorWithOffset(offset);
    }
    /// Recomputes the top colour and run; with `refreshContent` the views follow the slots.
    void UpdateTopColorValues(bool refreshContent);
    /// Reports `bottle` complete once when it has just become four balls of one colour.
    void CheckBottleFilled(BottleController& bottle);

    /// Distinct real colours among the balls; a bottle of one colour (or none) cannot be inverted.
    [[nodiscard]] int CountDifferentColors() const;
    [[nodiscard]] static bool CanInvert(const BottleController* bottle);
    /// Turns the bottle upside down in the puzzle's sense and records the move; answers the run that moved.
    int InvertColors();
    /// Undoes an inversion whose run had length `count`; records nothing.
    void RevertColorsInversion(int count);
    /// The hidden-colours mode inverts on the real colours itself: the bottle takes what it worked out and
    /// the move is recorded (or, for an undo, not). The ball views follow on the inversion events.
    void SetInvertedCodes(const SlotCodes& shown, int count, int code);
    void SetRevertedCodes(const SlotCodes& shown);

    /// Undo puts `count` balls of `code` back on top, and takes `count` off; beyond the bottle's limits both
    /// log and change nothing.
    void Add(int count, int code);
    void Clear(int count);

    /// A slot takes a code, and its ball follows cross-faded or at once (the hidden-colours mode).
    void SetColorAtIndex(int slot, int code);
    void SetColorAtIndexInstant(int slot, int code);
    void UpdateColorsOnShader();
    void UpdateColorsOnShaderWithTween(float seconds, std::function<void()> onComplete);
    void FadeBottleContent(float alpha, float seconds);
    void FadeBottleMargin(float alpha, float seconds);

    [[nodiscard]] Bottle& GetBottle() const;
    [[nodiscard]] BottleState& State();
    [[nodiscard]] const BottleState& State() const;
    [[nodiscard]] int NumberOfColorsInBottle() const { return State().NumberOfColorsInBottle; }
    [[nodiscard]] int TopColor() const { return State().TopColor; }
    [[nodiscard]] bool IsFilled() const { return State().IsFilled; }
    [[nodiscard]] bool IsTransferring() const { return State().IsTransferring; }
    [[nodiscard]] bool IsTransferringFrom() const { return State().IsTransferringFrom; }
    [[nodiscard]] int NumberOfTopColorLayers() const { return State().NumberOfTopColorLayers; }
    [[nodiscard]] BottleController* TargetBottle() const { return _targetBottle.Get(); }

    /// A move has been completed (a pour, or an inversion); the undo stack records it.
    Signal<const data::Command&> OnCommandCompleted;
    /// A pour has been set up: its target, how many balls fly and their code, and the call that ends the
    /// pour. The board's move animation listens, takes the flying balls off this bottle's views and calls
    /// `end` exactly once when the last ball has landed.
    Signal<BottleController*, int, int, std::function<void()>> OnTransferStarted;
    /// The top colour and run have been recomputed.
    Signal<> OnBallsUpdated;

private:
    void EndTransfer(Ref<BottleController> target, int count, int code);
    void CheckWaitingBottle(BottleController* bottle);
    [[nodiscard]] IBottleView* View() const;

    Ref<SimpleEvent> _onTransferStarted;
    Ref<SimpleEvent> _onTransferCompleted;
    Ref<BottleSelectedEvent> _onBottleHighlight;
    Ref<BottleSelectedEvent> _onBottleTransferCompleted;
    Ref<BottleSelectedEvent> _onBottleTargetCompleted;
    Ref<UnHighlightBallsControllerEvent> _onUnhighlightBalls;
    Ref<BottleFilledEvent> _onBottleFilled;
    Ref<HiddenColorsController> _hiddenColorsController;

    Ref<BottleController> _targetBottle;
    Ref<BottleController> _waitForHighlight;
    int _transferredColor = 0;
};

}  // namespace tj

/*
 * Applies pours, undo edits and inversions to the bottle on the same node, then brings its top run
 * and views into line and raises the events. A pour runs through `StartColorTransfer`, which marks
 * both bottles, may wait for a lift, tests again and moves the balls in the model, then hands
 * listeners a callback. That callback leads to `EndTransfer`, which settles the model before
 * completion is checked and the move is recorded.
 */
#include "puzzle/bottle/bottle_controller.h"

#include <memory>

#include "engine/routine/scheduler.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "framework/logging/game_log.h"
#include "puzzle/bottle/bottle.h"
#include "puzzle/bottle/bottle_view.h"
#include "puzzle/model/bottle_settings.h"
#include "puzzle/model/inversion.h"
#include "puzzle/model/pour.h"
#include "puzzle/modes/hidden_colors_controller.h"

namespace tj {

namespace {

// A lift takes about a tenth of a second; a pour never waits for one longer than this, so a lift that was
// cut short cannot hold the board.
constexpr double kLiftWaitLimitSeconds = 1.0;

// `left` leaves out balls already promised to running pours: a source of 3 with 2 in flight has 1
// to give. The target's count already includes balls on their way to it, so a target counted at 3
// of 4 has room for 1 even if some have yet to land.
bool CanStartPour(const BottleState& source, const BottleState& target) {
    const int left = source.NumberOfColorsInBottle - source.NumberOfTotalTransferredColors;
    const int room = BottleSettings::MAX_COLORS_IN_BOTTLE - target.NumberOfColorsInBottle;
    return left > 0 && room > 0 && source.NumberOfTopColorLayers > 0 &&
           target.CanFillBottle(source.FindRealTopColor());
}

}  // namespace

void BottleController::Describe(Fields& fields) {
    fields("onTransferStarted", _onTransferStarted);
    fields("onTransferCompleted", _onTransferCompleted);
    fields("onBottleHighlight", _onBottleHighlight);
    fields("onBottleTransferCompleted", _onBottleTransferCompleted);
    fields("onBottleTargetCompleted", _onBottleTargetCompleted);
    fields("onUnhighlightBalls", _onUnhighlightBalls);
    fields("onBottleFilled", _onBottleFilled);
    fields("hiddenColorsController", _hiddenColorsController);
}

void BottleController::OnEnable() {
    if (_onBottleHighlight) {
        // The handler captures `this`, so `OnDisable` has to remove it under the same owner.
        _onBottleHighlight->Subscribe(*this,
                                      [this](BottleController* bottle) { CheckWaitingBottle(bottle); });
    }
}

void BottleController::OnDisable() {
    if (_onBottleHighlight) {
        _onBottleHighlight->Unsubscribe(*this);
    }
}

// Nothing is cached: `State` and `View` come through here on each call, so a node without a
// `Bottle` throws at the first use of either.
Bottle& BottleController::GetBottle() const {
    auto* bottle = GetNode().GetComponent<Bottle>();
    if (bottle == nullptr) {
        throw std::logic_error("a bottle controller needs a Bottle on its node: " + GetNode().Path());
    }
    return *bottle;
}

BottleState& BottleController::State() {
    return GetBottle().State();
}

const BottleState& BottleController::State() const {
    return GetBottle().State();
}

IBottleView* BottleController::View() const {
    return GetBottle().View();
}

void BottleController::Initialize(const LevelModel& levelModel, int currentBottle, bool isFilled) {
    GetBottle().Initialize(levelModel, currentBottle, isFilled);
    // The top run is read from the slots, so they have to be built first.
    UpdateTopColorValues(true);
}

bool BottleController::CanSelect() const {
    auto* view = View();
    // A source keeps its balls in the model until they land, so with 3 balls and one flying away
    // the view holds 2 against a count of 3 and the bottle cannot be selected. Without a view
    // there is nothing in flight to compare, and the answer is true.
    return view == nullptr || view->BallsAmount() == State().NumberOfColorsInBottle;
}

void BottleController::CheckWaitingBottle(BottleController* bottle) {
    // Highlights of other bottles are ignored; clearing the reference is what lets the waiting
    // pour go on.
    if (_waitForHighlight && _waitForHighlight.Get() == bottle) {
        _waitForHighlight.Reset();
    }
}

// The parameters are taken by value because the routine can outlive the call while it waits;
// `refuse` refers to the copy kept in the routine.
Routine BottleController::StartColorTransfer(Ref<BottleController> target,
                                             Ref<BottleController> waitForHighlight,
                                             std::function<void()> onHighlightCompleted,
                                             std::function<void()> onRefused) {
    auto refuse = [&onRefused] {
        if (onRefused) {
            onRefused();
        }
    };
    // The order of the tests matters: `BeginPour` is reached only with a live target that is not
    // this bottle.
    if (!target || target.Get() == this || !BeginPour(State(), target->State())) {
        refuse();
        co_return;
    }
    _targetBottle = target;
    _waitForHighlight = waitForHighlight;
    if (_waitForHighlight) {
        // The limit is measured in world time: a wait that starts at 12.0 gives up at 13.0 and the
        // pour carries on to the second test.
        const double giveUpAt = GetWorld().Time() + kLiftWaitLimitSeconds;
        auto liftArrived =
            Until([this, giveUpAt] { return !_waitForHighlight || GetWorld().Time() >= giveUpAt; });
        co_await liftArrived;
        _waitForHighlight.Reset();
    }
    if (!target) {
        // The target went with its scene; only this bottle's marks are left to undo.
        State().IsTransferringFrom = State().NumberOfTotalTransferredColors > 0;
        // The marks stay set while earlier pours out of this bottle, or pours into it, are still
        // running.
        State().IsTransferring = State().IsTransferringFrom || State().BottlesTransferringLiquid > 0;
        refuse();
        co_return;
    }
    BottleController& to = *target;
    if (!CanStartPour(State(), to.State())) {
        // The marks are taken back before `onRefused` runs, so the caller's rollback sees the
        // model without this pour.
        CancelPour(State(), to.State());
        refuse();
        co_return;
    }
    if (onHighlightCompleted) {
        onHighlightCompleted();
    }
    const auto pour = StartPour(State(), to.State(), GetBottle().MoveBallsOneByOne());
    if (!pour) {
        refuse();
        co_return;
    }
    _transferredColor = pour->Code;
    // The model has changed by now, so both top runs are recomputed before any listener hears of
    // the pour.
    to.UpdateTopColorValues(true);
    UpdateTopColorValues(true);
    if (OnTransferStarted.HasListeners()) {
        // Copies of the callback share this flag, so the pour ends once even if several listeners
        // call it or one calls it twice.
        auto ended = std::make_shared<bool>(false);
        Ref<BottleController> self(this);
        const int count = pour->Count;
        const int code = pour->Code;
        OnTransferStarted.Emit(&to, count, code, [self, target, count, code, ended] {
            if (!*ended && self) {
                *ended = true;
                // The flag is set before this call, so a repeated call from inside `EndTransfer`
                // does nothing.
                self->EndTransfer(target, count, code);
            }
        });
    }
    if (_onTransferStarted) {
        _onTransferStarted->Invoke();
    }
    if (_onUnhighlightBalls) {
        _onUnhighlightBalls->Invoke(this, pour->Count);
    }
}

void BottleController::EndTransfer(Ref<BottleController> target, int count, int code) {
    if (!target) {
        return;
    }
    BottleController& to = *target;
    // Settling comes first, because a bottle with a pour still running does not count as complete.
    EndPour(State(), to.State(), Pour{count, code});
    UpdateTopColorValues(true);
    to.UpdateTopColorValues(true);
    CheckBottleFilled(*this);
    CheckBottleFilled(to);
    // The command carries both bottles, the count and the code, enough to put the balls back on
    // the source and take them off the target.
    OnCommandCompleted.Emit(data::Command{Ref<BottleController>(this), target, count, code});
    if (_onTransferCompleted) {
        _onTransferCompleted->Invoke();
    }
    if (_onBottleTransferCompleted) {
        _onBottleTransferCompleted->Invoke(this);
    }
    if (_onBottleTargetCompleted) {
        _onBottleTargetCompleted->Invoke(_targetBottle.Get());
    }
    if (_hiddenColorsController) {
        _hiddenColorsController->CheckQuestionMarks();
    }
}

void BottleController::UpdateTopColorValues(bool refreshContent) {
    State().UpdateTopColorValues();
    if (refreshContent) {
        UpdateColorsOnShader();
    }
    // Raised with or without a content refresh, and after the recount, so listeners read the new
    // top run.
    OnBallsUpdated.Emit();
}

void BottleController::CheckBottleFilled(BottleController& bottle) {
    Bottle& state = bottle.GetBottle();
    // The real codes are used so that a bottle with hidden slots is judged by its true colours.
    // The model's check stands first and so runs even when no event is assigned.
    if (tj::CheckBottleFilled(state.State(), state.RealCodes()) && _onBottleFilled) {
        _onBottleFilled->Invoke(&bottle);
    }
}

int BottleController::CountDifferentColors() const {
    return State().CountDifferentColors(GetBottle().RealCodes());
}

bool BottleController::CanInvert(const BottleController* bottle) {
    // One colour turned over would look the same: codes 5, 5, 5 count as 1 and are refused, while
    // 5, 5, 7 count as 2 and pass.
    return bottle != nullptr && bottle->CountDifferentColors() > 1;
}

int BottleController::InvertColors() {
    const Inversion inversion = tj::InvertColors(State());
    UpdateTopColorValues(true);
    // An inversion is recorded with this bottle as both source and target, a pair no pour can
    // produce because a pour into itself is refused. The count is what `RevertColorsInversion`
    // needs later.
    OnCommandCompleted.Emit(data::Command{Ref<BottleController>(this), Ref<BottleController>(this),
                                          inversion.Count, inversion.Code});
    return inversion.Count;
}

void BottleController::RevertColorsInversion(int count) {
    tj::RevertColorsInversion(State(), count);
    // No command is emitted here, since recording an undo would put it back on the undo stack as a
    // new move.
    UpdateTopColorValues(true);
}

void BottleController::SetInvertedCodes(const SlotCodes& shown, int count, int code) {
    // Only the slots are replaced and the ball count stays, so `shown` has to hold as many balls
    // as before.
    State().Slots = shown;
    UpdateTopColorValues(true);
    OnCommandCompleted.Emit(
        data::Command{Ref<BottleController>(this), Ref<BottleController>(this), count, code});
}

void BottleController::SetRevertedCodes(const SlotCodes& shown) {
    State().Slots = shown;
    UpdateTopColorValues(true);
}

void BottleController::Add(int count, int code) {
    // The model decides first, and on a refusal neither the counter nor the view is touched:
    // adding 2 to a bottle of 3 would make 5, over the limit of 4.
    if (!State().Add(count, code)) {
        Log::Error("You can't add more colors than the maximum number.", "", 0);
        return;
    }
    GetBottle().CurrentColorsInBottle = State().NumberOfColorsInBottle;
    if (auto* view = View()) {
        view->CreateBallsOnTop(count, code);
    }
    UpdateTopColorValues(true);
}

void BottleController::Clear(int count) {
    if (!State().Clear(count)) {
        Log::Error("You are trying to remove more colors than the bottle already has.", "", 0);
        return;
    }
    // No move animation runs for an undo edit, so the animations' counter is set to the model's
    // count directly.
    GetBottle().CurrentColorsInBottle = State().NumberOfColorsInBottle;
    if (auto* view = View()) {
        view->DestroyTopBalls(count);
    }
    UpdateTopColorValues(true);
}

void BottleController::SetColorAtIndex(int slot, int code) {
    // `slot` is not range-checked and has to be a valid index from 0 at the bottom. The top run is
    // not recomputed either, so a caller that changes the top has to call `UpdateTopColorValues`
    // afterwards.
    State().Slots[static_cast<std::size_t>(slot)] = code;
    if (auto* view = View()) {
        view->SetBallCode(slot, code, false);
    }
}

void BottleController::SetColorAtIndexInstant(int slot, int code) {
    State().Slots[static_cast<std::size_t>(slot)] = code;
    if (auto* view = View()) {
        view->SetBallCode(slot, code, true);
    }
}

void BottleController::UpdateColorsOnShader() {
    if (auto* view = View()) {
        view->RefreshContent(0, {});
    }
}

void BottleController::UpdateColorsOnShaderWithTween(float seconds, std::function<void()> onComplete) {
    if (auto* view = View()) {
        view->RefreshContent(seconds, std::move(onComplete));
    } else if (onComplete) {
        // Without a view there is no tween to wait for, so the callback runs at once and the
        // caller's sequence still continues.
        onComplete();
    }
}

void BottleController::FadeBottleContent(float alpha, float seconds) {
    if (auto* view = View()) {
        view->FadeContent(alpha, seconds);
    }
}

void BottleController::FadeBottleMargin(float alpha, float seconds) {
    if (auto* view = View()) {
        view->FadeMargin(alpha, seconds);
    }
}

}  // namespace tj

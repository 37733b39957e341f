/*
 * Gathers the facts of a tap, lets DecideTap judge them and carries out the decision. A pour
 * starts in StartMove, which raises the shared counters at once and hands two callbacks to the
 * source bottle: one reports the move, the other undoes the counters. _waitingPours lists the
 * pours whose lift has not arrived, and feeds back into the facts of later taps.
 */
#include "board/selection/normal_bottle_selector.h"

#include <algorithm>

#include "board/animation/ball_highlighter.h"
#include "board/layout/bottle_display.h"
#include "board/manager/bottle_manager.h"
#include "board/views/board_events.h"
#include "board/views/bottle_view.h"
#include "engine/scene/fields.h"
#include "framework/variables/variable_kinds.h"
#include "puzzle/bottle/bottle_controller.h"
#include "puzzle/bottle/bottle_events.h"
#include "puzzle/hints/level_solver.h"

namespace tj {

void NormalBottleSelector::Describe(Fields& fields) {
    SelectionAlgorithm::Describe(fields);
    fields("onMakingMove", _onMakingMove);
    fields("onBottleModelChanged", _onBottleModelChanged);
    fields("bottleDisplay", _bottleDisplay);
}

void NormalBottleSelector::OnEnable() {
    if (_onBottleModelChanged) {
        // A model change goes through Deselect, which leaves the selection alone during a pour; a
        // custom position below uses DeselectBottle, which drops it regardless.
        _onBottleModelChanged->Subscribe(*this, [this](int) { Deselect(); });
    }
    if (_bottleDisplay) {
        _customPositionSubscription =
            _bottleDisplay->OnCustomPositionSet.Connect(*this, [this] { DeselectBottle(); });
    }
}

void NormalBottleSelector::OnDisable() {
    if (_onBottleModelChanged) {
        _onBottleModelChanged->Unsubscribe(*this);
    }
    if (_bottleDisplay) {
        _bottleDisplay->OnCustomPositionSet.Disconnect(_customPositionSubscription);
    }
}

bool NormalBottleSelector::IsWaitingForLift(const BottleController& bottleController) const {
    return std::any_of(_waitingPours.begin(), _waitingPours.end(), [&](const auto& pour) {
        return pour.first.Get() == &bottleController || pour.second.Get() == &bottleController;
    });
}

TapBottle NormalBottleSelector::Facts(BottleController& bottle) const {
    TapBottle facts;
    facts.canSelect = bottle.CanSelect();
    facts.balls = bottle.NumberOfColorsInBottle();
    facts.isFilled = bottle.IsFilled();
    facts.isTransferring = bottle.IsTransferring();
    facts.isTransferringFrom = bottle.IsTransferringFrom();
    facts.waitingForLift = IsWaitingForLift(bottle);
    return facts;
}

void NormalBottleSelector::Select(BottleController& bottleController) {
    // Finished routines are removed on each tap, which keeps _pours from growing over a long
    // level.
    std::erase_if(_pours, [](const Routine& pour) { return !pour.IsRunning(); });
    BottleController* selected = SelectedBottleController();
    TapFacts facts;
    facts.canSelectBottles = !_canSelectBottle || _canSelectBottle->Value();
    facts.tapped = Facts(bottleController);
    // With no selection, facts.selected stays empty and DecideTap treats the tap as a first tap.
    if (selected != nullptr) {
        facts.selected = Facts(*selected);
        facts.tappedIsSelected = selected == &bottleController;
        facts.tappedTakesSelectedColour = bottleController.CanFillBottle(selected->FindRealTopColor());
    }
    const TapDecision decision = DecideTap(facts);
    // Dropping must precede selecting: DeselectBottle acts on whatever the shared variable holds,
    // so after SelectBottle it would drop the new bottle. Example: a source is selected and the
    // tapped bottle holds 2 balls, is neither full nor receiving, and refuses the colour; the
    // decision is drop plus Select, so the old run falls and the new one rises.
    if (decision.dropSelection) {
        DeselectBottle();
    }
    switch (decision.action) {
        case TapDecision::Action::None:
            break;
        case TapDecision::Action::Select:
            SelectBottle(&bottleController);
            break;
        case TapDecision::Action::Pour:
            // The dereference holds because DecideTap answers Pour only when a selection was
            // passed in.
            StartMove(*selected, bottleController);
            break;
    }
}

void NormalBottleSelector::StartMove(BottleController& source, BottleController& target) {
    if (_canPause) {
        _canPause->SetValue(false);
    }
    if (_isTransferring) {
        _isTransferring->SetValue(true);
    }
    if (_transferringBottles) {
        _transferringBottles->SetValue(_transferringBottles->Value() + 1);
    }
    BallsController* balls = BallsOf(&source);
    // Wait only for a lift that is really rising; one that was stopped will never report its arrival.
    const bool wait = balls != nullptr && _highlighter->IsLifting(*balls);
    Ref<BottleController> sourceRef(source);
    Ref<BottleController> targetRef(target);
    // Recorded before the transfer starts, so that a callback always has an entry to remove,
    // however early it comes.
    if (wait) {
        _waitingPours.emplace_back(sourceRef, targetRef);
    }
    // The callbacks may run after this component is gone, hence a Ref that is tested instead of a
    // bare this.
    Ref<NormalBottleSelector> self(this);
    auto onLiftArrived = [self, sourceRef, targetRef] {
        if (!self) {
            return;
        }
        self->FinishWaiting(sourceRef.Get());
        if (self->_onMakingMove) {
            self->_onMakingMove->Invoke(self->IndexInArray(sourceRef.Get()),
                                        self->IndexInArray(targetRef.Get()));
        }
    };
    // A refused pour must take back what StartMove raised, and lower the run that was left up for
    // it.
    auto onRefused = [self, sourceRef] {
        if (!self) {
            return;
        }
        self->FinishWaiting(sourceRef.Get());
        self->RollBackCounters();
        if (BallsController* lifted = BallsOf(sourceRef.Get())) {
            self->_highlighter->UnHighlight(*lifted);
        }
    };
    // An empty third argument means there is no lift to wait for.
    _pours.push_back(source.StartColorTransfer(targetRef, wait ? sourceRef : Ref<BottleController>(),
                                               std::move(onLiftArrived), std::move(onRefused)));
    // The lifted run is not dropped: the pour takes the balls that leave, and drops what stays.
    if (_selectedBottleController) {
        _selectedBottleController->SetValue(Ref<BottleController>());
    }
}

void NormalBottleSelector::Reset() {
    // Stop comes before clear, because clearing gives up the handles.
    for (auto& pour : _pours) {
        pour.Stop();
    }
    _pours.clear();
    _waitingPours.clear();
}

// Matching by source is enough: taps on either bottle of a waiting pour are ignored, so a source
// has one entry at most.
void NormalBottleSelector::FinishWaiting(const BottleController* source) {
    std::erase_if(_waitingPours, [source](const auto& pour) { return pour.first.Get() == source; });
}

void NormalBottleSelector::RollBackCounters() {
    if (_transferringBottles) {
        // With 2 pours counted, one refusal leaves 1 and isTransferring stays true; the next gives
        // 0 and clears it. The max keeps the count from going below zero.
        _transferringBottles->SetValue(std::max(0, _transferringBottles->Value() - 1));
        if (_transferringBottles->Value() == 0 && _isTransferring) {
            _isTransferring->SetValue(false);
        }
    }
    // Pausing returns only once the manager, too, reports no transfer.
    if (_canPause && !GetBottleManager().IsTransferring()) {
        _canPause->SetValue(true);
    }
}

}  // namespace tj

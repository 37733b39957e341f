/*
 * Runs a restartable chain of two waits, first until no transfer is flagged, then
 * `_triggerDuration` on a timer, and solves for a move only at its end. Board events lead to
 * ResetTheResetDuration, which stops both waits, hides the arrow and lets Reset begin again on a
 * listed level. Play, consent and inversion are checked when the chain ends, not when it starts,
 * so a chain that runs out at a bad moment shows nothing and the next event starts a new one.
 */
#include "board/tutorial/extended_hint.h"

#include <algorithm>

#include "board/layout/bottle_display.h"
#include "board/manager/bottle_manager.h"
#include "board/powerups/inversion_power_up.h"
#include "board/tutorial/tutorial_manager.h"
#include "engine/scene/fields.h"
#include "engine/scene/world.h"
#include "framework/bus/facade.h"
#include "framework/contracts/service_commands.h"
#include "framework/events/event_assets.h"
#include "framework/variables/variable_kinds.h"
#include "puzzle/bottle/bottle_controller.h"
#include "puzzle/bottle/bottle_events.h"
#include "puzzle/hints/level_solver.h"
#include "puzzle/level/game_state_variable.h"
#include "puzzle/level/level_manager.h"

namespace tj {
namespace {

bool Contains(const std::vector<int>& levels, int level) {
    return std::find(levels.begin(), levels.end(), level) != levels.end();
}

}  // namespace

// The fields bound with Required are used below without a null check. The other references are
// tested first, and a missing flag has a default: no `isGameOn` counts as playing, no
// `isBottleTransferring` as settled.
void ExtendedHint::Describe(Fields& fields) {
    fields("defaultLevels", _defaultLevels);
    fields("extraLevels", _extraLevels);
    fields("triggerDuration", _triggerDuration);
    fields("onLastCommandUndo", _onLastCommandUndo);
    fields("onAllTransfersCompleted", _onAllTransfersCompleted);
    fields("onBottleClicked", _onBottleClicked);
    fields("onBottleInversionStarted", _onBottleInversionStarted);
    fields("onBottleInversionEnded", _onBottleInversionEnded);
    fields("extendedHint", _extendedHint);
    fields("isGameOn", _isGameOn);
    fields("isBottleTransferring", _isBottleTransferring);
    fields("isInversionSelected", _isInversionSelected);
    fields.Required("levelSolver", _levelSolver);
    fields("bottleDisplay", _bottleDisplay);
    fields.Required("levelManager", _levelManager);
    fields.Required("tutorialManager", _tutorialManager);
    fields("inversionPowerUp", _inversionPowerUp);
    fields.Required("bottleManager", _bottleManager);
}

void ExtendedHint::OnEnable() {
    // The consent system may have reported long before this screen existed; its past report counts.
    if (!_consentSubscribed) {
        // Done once per component, not per enabling: OnDisable keeps this subscription, so another
        // one would run the handler twice.
        _consentSubscribed = true;
        if (auto* bus = Facade::Instance(GetWorld())) {
            bus->AddSubscriber(
                GDPREvent::OnSystemInitialized,
                [this] {
                    // A chain that ran out before the report showed nothing, so the report itself
                    // starts a new one.
                    _systemsInitializedTriggered = true;
                    ResetTheResetDuration();
                },
                *this, true, true);
        }
    }
    if (_isGameOn) {
        _isGameOn->Subscribe(*this, [this] { PauseToggler(); });
    }
    if (_onBottleInversionStarted) {
        _onBottleInversionStarted->Subscribe(*this, [this] { HideTutorial(); });
    }
    for (auto* event :
         {_onBottleInversionEnded.Get(), _onAllTransfersCompleted.Get(), _onLastCommandUndo.Get()}) {
        if (event != nullptr) {
            event->Subscribe(*this, [this] { ResetTheResetDuration(); });
        }
    }
    if (_bottleDisplay) {
        _bottleDisplay->OnBottlesPositionInitialized.Connect(*this, [this] { ResetTheResetDuration(); });
    }
    if (_onBottleClicked) {
        _onBottleClicked->Subscribe(*this, [this](BottleController*) {
            // With the inversion armed a tap does not restart the wait; the end of the inversion
            // does.
            if (!InversionArmed()) {
                ResetTheResetDuration();
            }
        });
    }
}

void ExtendedHint::OnDisable() {
    if (_isGameOn) {
        _isGameOn->Unsubscribe(*this);
    }
    for (auto* event : {_onBottleInversionStarted.Get(), _onBottleInversionEnded.Get(),
                        _onAllTransfersCompleted.Get(), _onLastCommandUndo.Get()}) {
        if (event != nullptr) {
            event->Unsubscribe(*this);
        }
    }
    if (_bottleDisplay) {
        _bottleDisplay->OnBottlesPositionInitialized.DisconnectOwner(*this);
    }
    if (_onBottleClicked) {
        _onBottleClicked->Unsubscribe(*this);
    }
    // Either wait could otherwise still bring up the arrow after disabling.
    _resetRoutine.Stop();
    _suggestMoveRoutine.Stop();
    _isSuggestingMove = false;
}

bool ExtendedHint::InversionArmed() const {
    return (_inversionPowerUp && _inversionPowerUp->IsActive()) ||
           (_isInversionSelected && _isInversionSelected->Value());
}

bool ExtendedHint::PlayIsOn() const {
    return !_isGameOn || _isGameOn->Value();
}

void ExtendedHint::PauseToggler() {
    // Only the arrow goes here. A wait already running continues, and SuggestMove turns it away if
    // play is still off or the inversion still armed.
    if (!PlayIsOn() || InversionArmed()) {
        HideTutorial();
    } else {
        ResetTheResetDuration();
    }
}

void ExtendedHint::HideTutorial() {
    _tutorialManager->HideArrow();
}

void ExtendedHint::ResetTheResetDuration() {
    // Either wait may be the live one: the routine until the board settles, the timer after it.
    // The flag must be cleared before Reset, which starts nothing while it is set.
    _resetRoutine.Stop();
    _suggestMoveRoutine.Stop();
    _isSuggestingMove = false;
    HideTutorial();
    Reset();
}

void ExtendedHint::Reset() {
    const GameStateVariable* state = _levelManager->CurrentState();
    if (state == nullptr) {
        return;
    }
    const int level = state->Value().CurrentLevel;
    const bool extended = _extendedHint && _extendedHint->Value();
    // With default levels 3 and 4 and extra level 7, level 7 gets suggestions only while
    // `_extendedHint` is true.
    if (!Contains(_defaultLevels, level) && !(extended && Contains(_extraLevels, level))) {
        return;
    }
    if (!_isSuggestingMove) {
        _resetRoutine = WaitForQuiet();
    }
}

Routine ExtendedHint::WaitForQuiet() {
    // Stays set through both waits until SuggestMove clears it, so a direct call of Reset
    // meanwhile does not start a second chain.
    _isSuggestingMove = true;
    HideTutorial();
    auto settled = Until([this] { return !_isBottleTransferring || !_isBottleTransferring->Value(); });
    co_await settled;
    // The routine ends here while the timer runs on, which is why stopping the routine alone does
    // not cancel a suggestion.
    _suggestMoveRoutine = GetWorld().GetScheduler().After(*this, _triggerDuration, [this] { SuggestMove(); });
}

void ExtendedHint::SuggestMove() {
    _isSuggestingMove = false;
    // The timer does not watch transfers, so a move may have begun since the board settled.
    const bool transferring =
        (_isBottleTransferring && _isBottleTransferring->Value()) || _bottleManager->IsTransferring();
    if (!PlayIsOn() || transferring || InversionArmed() || !_systemsInitializedTriggered) {
        return;
    }
    // With the scripted tutorial on the board teaches by itself; a suggestion would only be hidden.
    if (_tutorialManager->UseNewTutorial()) {
        return;
    }
    const int selected = _bottleManager->GetSelectedBottleIndex();
    const auto move = _levelSolver->SolveExtendedHint(selected);
    // For a move from bottle 2 to bottle 5: with nothing picked (a negative index) the arrow goes
    // to 2, with 2 picked it goes to 5, and with 4 picked none shows, because the move does not
    // start there.
    if (!move || (selected >= 0 && selected != move->Bottle1)) {
        return;
    }
    const int index = selected < 0 ? move->Bottle1 : move->Bottle2;
    const BottleList bottles = _bottleManager->BottleControllers();
    if (index >= 0 && index < static_cast<int>(bottles.size()) && bottles[index]) {
        _tutorialManager->ShowGenericArrow(*bottles[index], ArrowPositioning::FromTop);
    }
}

}  // namespace tj

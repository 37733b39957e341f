/*
 * Turns a press into one hint: ShowHint runs the guards, marks the hint as up and starts a routine
 * that waits for the solver, checks the board again, charges and draws. The callbacks connected in
 * OnEnable run beside that routine and share _showingHint, _nextMove and _isUndoHint with it.
 * Clearing _showingHint while the routine waits withdraws the press before anything is charged.
 * Several of these callbacks also request a new search, so that a solution can be ready before the
 * next press.
 */
#include "puzzle/hints/hint_displayer.h"

#include <algorithm>

#include "engine/routine/scheduler.h"
#include "engine/scene/fields.h"
#include "framework/events/event_assets.h"
#include "framework/logging/log.h"
#include "framework/variables/variable_kinds.h"
#include "puzzle/bottle/bottle_controller.h"
#include "puzzle/bottle/bottle_events.h"
#include "puzzle/hints/hint_view.h"
#include "puzzle/hints/level_solver.h"
#include "puzzle/hints/moves_maker.h"
#include "puzzle/level/level_board.h"
#include "puzzle/level/level_events.h"
#include "puzzle/level/level_manager.h"
#include "puzzle/level/power_up_state.h"

namespace tj {

void HintDisplayer::Describe(Fields& fields) {
    fields("playingLevel", _playingLevel);
    fields("noHintLevels", _noHintLevels);
    fields("loadingFinishedFasterDuration", _loadingFinishedFasterDuration);
    fields("isExtendedHint", _isExtendedHint);
    fields("hintsAutoMoveEnabled", _hintsAutoMoveEnabled);
    fields("isTransferring", _isTransferring);
    fields("isGameOn", _isGameOn);
    fields("isStuck", _isStuck);
    fields("powerUpsTutorial", _powerUpsTutorial);
    fields("onLockAllGameplayButtons", _onLockAllGameplayButtons);
    fields("onUnlockAllGameplayButtons", _onUnlockAllGameplayButtons);
    fields("onHideCurrentPowerUpTutorial", _onHideCurrentPowerUpTutorial);
    fields("onPowerUpUsageAllowed", _onPowerUpUsageAllowed);
    fields("onCheckHintBuyUi", _onCheckHintBuyUi);
    fields("onBottleInversionStarted", _onBottleInversionStarted);
    fields("onBottleInversionEnded", _onBottleInversionEnded);
    fields("onBottleInverted", _onBottleInverted);
    fields("onBottleSelected", _onBottleSelected);
    fields("onBuyResource", _onBuyResource);
    fields("onUndoLastCommand", _onUndoLastCommand);
    fields("onExtraBottleAdded", _onExtraBottleAdded);
    fields("hints", _hintsOwned);
    fields("board", _board);
    fields("levelManager", _levelManager);
    fields("levelSolver", _levelSolver);
    fields("movesMaker", _movesMaker);
    fields("hintIndicator", _hintIndicator);
    fields("hintView", _hintView);
    fields("hintPowerUp", _hintPowerUp);
    fields.Call("ShowHint", [this] { ShowHint(); });
}

void HintDisplayer::OnEnable() {
    if (_board) {
        _board->OnBottlesInitialized.Connect(*this, [this] { InitializeHint(); });
    }
    if (_levelManager) {
        _levelManager->OnGameRestart.Connect(*this, [this] { ToggleHintFalse(); });
    }
    for (auto* event : {_onBottleInverted.Get(), _onBottleInversionStarted.Get()}) {
        if (event != nullptr) {
            event->Subscribe(*this, [this] { ToggleHintFalse(); });
        }
    }
    if (_onExtraBottleAdded) {
        _onExtraBottleAdded->Subscribe(*this, [this](std::uint8_t) { ToggleHintFalse(); });
    }
    if (_onUndoLastCommand) {
        _onUndoLastCommand->Subscribe(*this, [this](BottleController*) {
            ToggleHintFalse();
            if (_tutorialMoveWatched) {
                TriggerTutorialAfterAMove();
            }
        });
    }
    if (_isTransferring) {
        _isTransferring->Subscribe(*this, [this] {
            ToggleHintFalse();
            if (_tutorialMoveWatched) {
                TriggerTutorialAfterAMove();
            }
        });
    }
    if (_onBottleInversionEnded) {
        _onBottleInversionEnded->Subscribe(*this, [this] { ToggleHintIsGameOn(); });
    }
    if (_isGameOn) {
        _isGameOn->Subscribe(*this, [this] { ToggleHintIsGameOn(); });
    }
    if (_onBottleSelected) {
        _onBottleSelected->Subscribe(*this, [this](BottleController* bottle) {
            if (_lockingWatched) {
                SwitchBottleLocking(bottle);
            }
        });
    }
}

void HintDisplayer::OnDisable() {
    if (_board) {
        _board->OnBottlesInitialized.DisconnectOwner(*this);
    }
    if (_levelManager) {
        _levelManager->OnGameRestart.DisconnectOwner(*this);
    }
    for (auto* event :
         {_onBottleInverted.Get(), _onBottleInversionStarted.Get(), _onBottleInversionEnded.Get()}) {
        if (event != nullptr) {
            event->Unsubscribe(*this);
        }
    }
    if (_onExtraBottleAdded) {
        _onExtraBottleAdded->Unsubscribe(*this);
    }
    if (_onUndoLastCommand) {
        _onUndoLastCommand->Unsubscribe(*this);
    }
    if (_onBottleSelected) {
        _onBottleSelected->Unsubscribe(*this);
    }
    if (_isTransferring) {
        _isTransferring->Unsubscribe(*this);
    }
    if (_isGameOn) {
        _isGameOn->Unsubscribe(*this);
    }
    _routine.Stop();
}

int HintDisplayer::PlayingLevel() const {
    return _playingLevel ? _playingLevel->Value() : 0;
}

bool HintDisplayer::Transferring() const {
    return (_isTransferring && _isTransferring->Value()) || (_board && _board->IsTransferring());
}

// The guards come before any change of state, so a refused press leaves the hint on show and the
// solver untouched. Charging is left to the routine, because the press can still be withdrawn
// while the search runs.
void HintDisplayer::ShowHint() {
    const bool initializing = _hintPowerUp && _hintPowerUp->IsInitializing();
    const bool active = !_hintPowerUp || _hintPowerUp->IsActive();
    if (_powerUpsTutorial && _powerUpsTutorial->Value() && !active && !initializing) {
        return;
    }
    if (_isStuck && _isStuck->Value()) {
        return;
    }
    // A press while this level's hint is up must not offer more hints: the player would pay for nothing.
    if (_showingHint && _shownHintLevel == PlayingLevel()) {
        return;
    }
    // The first-use tutorial passes with zero hints because its hint is free; otherwise a count of
    // 0 or an unbound variable ends in the buy request.
    if ((!_hintsOwned || _hintsOwned->Value() <= 0) && !initializing) {
        if (_onBuyResource) {
            _onBuyResource->Invoke(_hintsOwned.Get());
        }
        return;
    }
    if (_hintIndicator && !_hintIndicator->IsOn()) {
        return;
    }
    const int level = PlayingLevel();
    const bool noHintLevel =
        std::find(_noHintLevels.begin(), _noHintLevels.end(), level) != _noHintLevels.end();
    // A listed level refuses the press only while isExtendedHint is on; a running pour refuses it
    // on any level, since the board is then between two positions.
    if ((noHintLevel && _isExtendedHint && _isExtendedHint->Value()) || Transferring() || !_levelSolver) {
        return;
    }
    if (initializing) {
        _isFree = true;
        if (_onHideCurrentPowerUpTutorial) {
            _onHideCurrentPowerUpTutorial->Invoke();
        }
        if (_onLockAllGameplayButtons) {
            _onLockAllGameplayButtons->Invoke();
        }
        _tutorialMoveWatched = true;
    }
    _nextMove.reset();
    _isUndoHint = false;
    _showingHint = true;
    // A board that was never solved (or has changed) starts its solve now; the press then waits for it.
    _levelSolver->SolveCurrentAsync(true, -1);
    if (_levelSolver->IsSolving()) {
        _levelSolver->SetHintPressed(true);
    }
    _shownHintLevel = level;
    _routine.Stop();
    _routine = ShowHintWhenFinished();
}

Routine HintDisplayer::ShowHintWhenFinished() {
    bool loadingShown = false;
    if (_levelSolver->IsSolving()) {
        loadingShown = true;
        if (_hintIndicator) {
            _hintIndicator->OnHintPressed();
        }
        auto solved = Until([this] { return !_levelSolver || !_levelSolver->IsSolving(); });
        co_await solved;
    }
    // Only a press that had to wait gets this extra delay, which starts after the search ends; an
    // unbound duration gives 0 seconds.
    if (loadingShown) {
        const double wait = _loadingFinishedFasterDuration ? _loadingFinishedFasterDuration->Value() : 0.0;
        auto filled = Seconds(wait);
        co_await filled;
    }
    // Other callbacks can run during both waits, so the state is checked again: ToggleHintFalse
    // may have cleared _showingHint, or a changed board may have started another search.
    if (!_levelSolver || _levelSolver->IsSolving() || !_showingHint) {
        co_return;
    }
    // The solution's bottle indices fit only the board it was computed for, so a new level, a
    // running pour or a changed board drops the press uncharged.
    if (PlayingLevel() != _shownHintLevel || Transferring() || !_levelSolver->IsPerfectCopyPosition()) {
        ResetHint();
        co_return;
    }
    _nextMove = _levelSolver->GetNextMove();
    // An empty solution is still an answer: it becomes the undo hint and costs a hint just as a
    // move does.
    _isUndoHint = !_nextMove;
    // The tutorial's hint uses up _isFree instead of an owned hint. It also opens the source
    // bottle and arms SwitchBottleLocking for the next selection.
    if (_isFree) {
        _isFree = false;
        if (_nextMove && _board) {
            _board->UnblockBottle(_nextMove->Bottle1);
            _lockingWatched = true;
        }
    } else if (_hintsOwned) {
        _hintsOwned->SetValue(_hintsOwned->Value() - 1);
    }
    if (_onCheckHintBuyUi) {
        _onCheckHintBuyUi->Invoke();
    }
    Show();
}

void HintDisplayer::Show() {
    const bool autoMove = _hintsAutoMoveEnabled && _hintsAutoMoveEnabled->Value();
    // After a cut-off the stored line is set aside for a single move. The lowest Priority wins and
    // the first of equals is kept, so priorities 7, 3, 3 pick the second move. ResetGrid makes the
    // next request search again even if the board is unchanged.
    if (_levelSolver->IsTimeLimitReached()) {
        _levelSolver->ResetGrid();
        const auto moves = _levelSolver->GetCurrentGridAvailableMoves(true);
        _nextMove.reset();
        if (!moves.empty()) {
            _nextMove = *std::min_element(moves.begin(), moves.end(), [](const auto& a, const auto& b) {
                return a.Priority < b.Priority;
            });
        }
        _isUndoHint = !_nextMove;
    }
    if (_isUndoHint) {
        ShowUndoButton();
    } else if (autoMove) {
        AutoMoveHint();
    } else {
        ShowNextMoveHint();
    }
}

void HintDisplayer::ShowNextMoveHint() {
    if (!_nextMove) {
        return;
    }
    // An index below 0 means nothing is selected. With a hinted source of 2, a selected bottle 4
    // is dropped first, while a selected bottle 2 stays up, ready to pour.
    if (_board && _board->GetSelectedBottleIndex() >= 0 &&
        _board->GetSelectedBottleIndex() != _nextMove->Bottle1) {
        _board->Deselect();
    }
    if (_hintView) {
        _hintView->ShowMove(*_nextMove);
    }
}

void HintDisplayer::ShowUndoButton() {
    if (_hintView) {
        _hintView->ShowUndo();
    }
}

void HintDisplayer::AutoMoveHint() {
    if (!_movesMaker || !_nextMove) {
        CoreLogger.Log("[HintDisplayer][AutoMoveHint] - Some refs are NULL!", LogSeverity::Error);
        return;
    }
    _movesMaker->AutoMove({solver::Move{_nextMove->Bottle1, _nextMove->Bottle2, 0}});
}

// Clears the hint state alone: the view keeps its drawing until HideHint is called, and
// _shownHintLevel and the tutorial flags stay as they are.
void HintDisplayer::ResetHint() {
    _nextMove.reset();
    _showingHint = false;
    _isUndoHint = false;
    if (_levelSolver) {
        _levelSolver->SetHintPressed(false);
    }
}

// The reset comes first, so the press mark is off before a new search starts. No search is
// requested while balls are moving; a later notification, with the transfer over, does that. If
// the player followed the solution, the request returns at once, because the solver's grid
// advanced with the move.
void HintDisplayer::ToggleHintFalse() {
    ResetHint();
    if (_hintView) {
        _hintView->HideHint();
    }
    if (_levelSolver && !Transferring()) {
        _levelSolver->SolveCurrentAsync(true, -1);
    }
}

// Redraws from the state without changing it, so a hint hidden while the game was off comes back
// when it is on again. While a press still waits for the solver there is neither a move nor an
// undo hint, and nothing is drawn.
void HintDisplayer::ToggleHintIsGameOn() {
    if (!_hintView) {
        return;
    }
    const bool on = _isGameOn && _isGameOn->Value() && _showingHint && PlayingLevel() == _shownHintLevel;
    if (!on) {
        _hintView->HideHint();
    } else if (_isUndoHint) {
        _hintView->ShowUndo();
    } else if (_nextMove) {
        _hintView->ShowMove(*_nextMove);
    }
}

// A hint belongs to one level, so its state is dropped when the level number differs. The search
// is requested as soon as the bottles are set up, ahead of a press.
void HintDisplayer::InitializeHint() {
    if (_shownHintLevel != PlayingLevel()) {
        ResetHint();
    }
    if (_hintView) {
        _hintView->HideHint();
    }
    if (_levelSolver) {
        _levelSolver->SolveCurrentAsync(true, -1);
    }
}

// One-shot: the first selection after the free hint closes the source bottle and opens the target,
// which leads the player on to the pour. Which bottle was selected is not looked at.
void HintDisplayer::SwitchBottleLocking(BottleController*) {
    _lockingWatched = false;
    if (_nextMove && _board) {
        _board->BlockBottle(_nextMove->Bottle1);
        _board->UnblockBottle(_nextMove->Bottle2);
    }
}

// Clearing the flag makes this one-shot: later transfers and undos do not raise the two events
// again until another tutorial press sets it.
void HintDisplayer::TriggerTutorialAfterAMove() {
    _tutorialMoveWatched = false;
    if (_onUnlockAllGameplayButtons) {
        _onUnlockAllGameplayButtons->Invoke();
    }
    if (_onPowerUpUsageAllowed) {
        _onPowerUpUsageAllowed->Invoke();
    }
}

}  // namespace tj

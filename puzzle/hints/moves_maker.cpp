/*
 * Plays moves by raising the bottle click event for source and then target, one pour at a time in
 * a coroutine. Requests come from the completed-target event through AutoCompleteMove, or from a
 * direct call to AutoMove; both end in PlayMoves. The handlers connected in OnEnable set the two
 * flags the coroutine waits on, so it can move on only while this component is subscribed.
 * OnDisable therefore stops the routine along with the subscriptions.
 */
#include "puzzle/hints/moves_maker.h"

#include "engine/routine/scheduler.h"
#include "framework/events/event_assets.h"
#include "framework/logging/log.h"
#include "framework/variables/variable_kinds.h"
#include "puzzle/bottle/bottle_controller.h"
#include "puzzle/bottle/bottle_events.h"
#include "puzzle/level/level_board.h"
#include "puzzle/model/bottle_settings.h"

namespace tj {

void MovesMaker::Describe(Fields& fields) {
    fields("editorMakeMoves", _editorMakeMoves);
    fields("autoSolveEnabled", _autoSolveEnabled);
    fields("autoSolveUnlock", _autoSolveUnlock);
    fields("playingLevel", _playingLevel);
    fields("isGameOn", _isGameOn);
    fields("onBottleClick", _onBottleClick);
    fields("onBottleTargetCompleted", _onBottleTargetCompleted);
    fields("onBottleTransferEnded", _onBottleTransferEnded);
    fields("onWinScreenAnimationEnded", _onWinScreenAnimationEnded);
    fields("nextLevelButton", _nextLevelButton);
    fields("board", _board);
}

void MovesMaker::OnEnable() {
    if (_onWinScreenAnimationEnded) {
        _onWinScreenAnimationEnded->Subscribe(*this, [this] { _canProceedToNextLevel = true; });
    }
    if (_onBottleTransferEnded) {
        _onBottleTransferEnded->Subscribe(*this, [this] { _canMove = true; });
    }
    if (_onBottleTargetCompleted) {
        _onBottleTargetCompleted->Subscribe(*this,
                                            [this](BottleController* target) { AutoCompleteMove(target); });
    }
}

void MovesMaker::OnDisable() {
    for (auto* event : {_onWinScreenAnimationEnded.Get(), _onBottleTransferEnded.Get()}) {
        if (event != nullptr) {
            event->Unsubscribe(*this);
        }
    }
    if (_onBottleTargetCompleted) {
        _onBottleTargetCompleted->Unsubscribe(*this);
    }
    _routine.Stop();
}

bool MovesMaker::PlayIsOn() const {
    // An unassigned variable counts as play being on.
    return !_isGameOn || _isGameOn->Value();
}

void MovesMaker::AutoCompleteMove(BottleController* target) {
    const int level = _playingLevel ? _playingLevel->Value() : 0;
    // The unlock level is inclusive: with 20, level 19 returns and level 20 goes on. Without an
    // unlock variable there is no level limit, and a missing playing level reads as 0.
    if (!_autoSolveEnabled || !_autoSolveEnabled->Value() ||
        (_autoSolveUnlock && level < _autoSolveUnlock->Value())) {
        return;
    }
    if (target == nullptr) {
        CoreLogger.Log("[MovesMaker][AutoCompleteMove] - BottleController is NULL!", LogSeverity::Error);
        return;
    }
    if (!PlayIsOn() || target->NumberOfColorsInBottle() >= BottleSettings::MAX_COLORS_IN_BOTTLE || !_board) {
        return;
    }
    const auto bottles = _board->BottleControllers();
    // The active count is capped by the list length so the loop cannot index past it: 14 active
    // with 12 controllers checks 12.
    const int active = std::min(_board->ActiveBottles(), static_cast<int>(bottles.size()));
    const int code = target->FindRealTopColor();
    const int targetIndex = GetBottleIndex(bottles, target);
    for (int i = 0; i < active; ++i) {
        const auto& bottle = bottles[static_cast<std::size_t>(i)];
        // The target would match its own colour, and an empty bottle has no top colour to compare.
        if (i == targetIndex || !bottle || bottle->NumberOfColorsInBottle() == 0) {
            continue;
        }
        if (bottle->FindRealTopColor() == code) {
            AutoMove({solver::Move{i, targetIndex, 0}});
            return;
        }
    }
}

void MovesMaker::AutoMove(std::vector<solver::Move> moves) {
    if (moves.empty()) {
        CoreLogger.Log("[MovesMaker][AutoMove] - Moves is NULL or EMPTY!", LogSeverity::Error);
        return;
    }
    if (!PlayIsOn()) {
        return;
    }
    // A new request replaces the one being played, whose remaining moves are dropped.
    _routine.Stop();
    _routine = PlayMoves(std::move(moves));
}

// The moves are taken by value so the coroutine owns them across its waits; a reference could
// outlive the caller's vector.
Routine MovesMaker::PlayMoves(std::vector<solver::Move> moves) {
    auto nextFrame = NextFrame();
    // Waiting a frame keeps the taps out of the event handler that asked for the move.
    co_await nextFrame;
    _canProceedToNextLevel = false;
    for (const auto& move : moves) {
        if (!_board || !_onBottleClick) {
            co_return;
        }
        // Fetched again for each move, so the indices are looked up on the board as it stands
        // after the previous pour.
        const auto bottles = _board->BottleControllers();
        const auto at = [&](int index) -> BottleController* {
            return index >= 0 && index < static_cast<int>(bottles.size())
                       ? bottles[static_cast<std::size_t>(index)].Get()
                       : nullptr;
        };
        BottleController* source = at(move.Bottle1);
        BottleController* target = at(move.Bottle2);
        if (source == nullptr || target == nullptr) {
            co_return;
        }
        // A bottle still selected would turn the first tap into a second one.
        _board->Deselect();
        // Cleared before the taps. A value left from an earlier pour would end the wait at once,
        // and clearing it afterwards could erase an end reported during the taps.
        _canMove = false;
        _onBottleClick->Invoke(source);
        _onBottleClick->Invoke(target);
        // With no pour there may be no end to wait for, and the later moves were planned on a
        // board this one should have changed.
        if (!source->IsTransferringFrom()) {
            co_return;  // the taps started no pour
        }
        auto landed = Until([this] { return _canMove; });
        co_await landed;
    }
    if (_editorMakeMoves) {
        auto proceed = Until([this] { return _canProceedToNextLevel; });
        // The flag was cleared when this run began, so a win screen from before it does not count.
        co_await proceed;
        _nextLevelButton.Invoke();
    }
}

}  // namespace tj

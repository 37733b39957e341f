/*
 * Keeps the one-ball decision in the live saved level and copies it from there into the shared
 * flag. Before a level starts, a record without a decision gets one, and then the flag is set from
 * the record. When a level ends, the decision is made again in the record alone, so the flag
 * follows only at the next start.
 */
#include "puzzle/modes/move_balls_one_by_one_controller.h"

#include "engine/routine/scheduler.h"
#include "engine/scene/fields.h"
#include "framework/events/event_assets.h"
#include "framework/variables/variable_kinds.h"
#include "puzzle/level/game_state_variable.h"
#include "puzzle/level/level_manager.h"

namespace tj {

void MoveBallsOneByOneController::Describe(Fields& fields) {
    fields("playingLevel", _playingLevel);
    fields("extendedHint", _extendedHint);
    fields("moveBallsOneByOne", _moveBallsOneByOne);
    fields("moveBallsOneByOneConfigurable", _moveBallsOneByOneConfigurable);
    fields("onBeforeNewLevelStart", _onBeforeNewLevelStart);
    fields("levelManager", _levelManager);
}

void MoveBallsOneByOneController::OnEnable() {
    if (_onBeforeNewLevelStart) {
        _onBeforeNewLevelStart->Subscribe(*this, [this] { CallSetVariable(); });
    }
    if (_levelManager) {
        _levelManager->OnLevelEnded.Connect(*this, [this] { ResetToConfigValue(); });
    }
}

void MoveBallsOneByOneController::OnDisable() {
    if (_onBeforeNewLevelStart) {
        _onBeforeNewLevelStart->Unsubscribe(*this);
    }
    if (_levelManager) {
        _levelManager->OnLevelEnded.DisconnectOwner(*this);
    }
    // The pending wait reads this object's level manager, so it is ended together with the
    // subscriptions.
    _waiting.Stop();
}

// With no playing level assigned the level counts as 1, which makes it a tutorial and keeps the
// mode off.
bool MoveBallsOneByOneController::IsTutorialLevel() const {
    const int level = _playingLevel ? _playingLevel->Value() : 1;
    if (level < 2) {
        return true;
    }
    return level == 2 && _extendedHint && _extendedHint->Value();
}

void MoveBallsOneByOneController::ResetToConfigValue() {
    auto* state = _levelManager ? _levelManager->CurrentState() : nullptr;
    if (state == nullptr) {
        return;
    }
    auto& record = state->Edit();
    record.MoveBallsOneByOne =
        !IsTutorialLevel() && _moveBallsOneByOneConfigurable && _moveBallsOneByOneConfigurable->Value();
    // Marks the decision as made, so `UpdateCurrentVariable` keeps it on a resume instead of
    // reading the switch again.
    record.WasSaved = true;
    state->SetDirty();
}

void MoveBallsOneByOneController::UpdateCurrentVariable() {
    auto* state = _levelManager ? _levelManager->CurrentState() : nullptr;
    if (state != nullptr && !state->Value().WasSaved) {
        ResetToConfigValue();
    }
}

// With a saved level at hand the flag is set before this call returns. Otherwise one routine waits
// for it, and further calls during that wait do not start a second one.
void MoveBallsOneByOneController::CallSetVariable() {
    if (_levelManager && _levelManager->CurrentState() != nullptr) {
        ApplyNow();
        return;
    }
    if (!_waiting.IsRunning()) {
        _waiting = SetVariable();
    }
}

void MoveBallsOneByOneController::ApplyNow() {
    // Must come first, so that an undecided record is filled in before its value is published.
    UpdateCurrentVariable();
    if (_moveBallsOneByOne && _levelManager && _levelManager->CurrentState() != nullptr) {
        _moveBallsOneByOne->SetValue(_levelManager->CurrentState()->Value().MoveBallsOneByOne);
    }
}

Routine MoveBallsOneByOneController::SetVariable() {
    auto ready = Until([this] { return _levelManager && _levelManager->CurrentState() != nullptr; });
    co_await ready;
    ApplyNow();
}

}  // namespace tj

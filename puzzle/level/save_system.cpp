/*
 * Copies gameplay changes into the saved level records and raises _onLevelDataChanged after
 * writing. OnEnable ties the events to the save methods, which write to the record LiveRecord
 * returns, while the resets for a given level pick theirs through RecordFor. The board and the
 * move list arrive separately, so _pendingMoves holds a list published during a transfer until the
 * next SaveBottles that goes through. Record edits follow one order, Edit, SetDirty, then Changed,
 * so listeners run after the edit is in place.
 */
#include "puzzle/level/save_system.h"

#include "engine/scene/fields.h"
#include "framework/events/event_assets.h"
#include "framework/variables/variable_kinds.h"
#include "puzzle/bottle/bottle.h"
#include "puzzle/bottle/bottle_controller.h"
#include "puzzle/level/game_state_variable.h"
#include "puzzle/level/level_events.h"
#include "puzzle/level/level_manager.h"
#include "puzzle/level/saved_level_rules.h"
#include "puzzle/level/saving_component_connector.h"
#include "puzzle/modes/game_mode_records.h"
#include "puzzle/undo/commands_registered_variable.h"

namespace tj {

void SaveSystem::Describe(Fields& fields) {
    fields("onResetLevelData", _onResetLevelData);
    fields("onBottleModified", _onBottleModified);
    fields("onExtraBottlesUsedModified", _onExtraBottlesUsedModified);
    fields("onResetExtraTubes", _onResetExtraTubes);
    fields("onUndosRemainingModified", _onUndosRemainingModified);
    fields("onCommandsRegisteredModified", _onCommandsRegisteredModified);
    fields("onGameModeTypeChanged", _onGameModeTypeChanged);
    fields("gameModesVariables", _gameModesVariables);
    fields("levelManager", _levelManager);
    fields("playingLevelState", _playingLevelState);
    fields("currentLevelState", _currentLevelState);
    fields("isTransferring", _isTransferring);
    fields("isDisplayingCustomPosition", _isDisplayingCustomPosition);
    fields("playingLevel", _playingLevel);
    fields("currentLevel", _currentLevel);
    fields("rewardProgress", _rewardProgress);
    fields("rewardAvailable", _rewardAvailable);
    fields("savingConnector", _savingConnector);
    fields("onLevelDataChanged", _onLevelDataChanged);
}

// References left unset in the data are skipped, so the asset works with just the events it was
// given. The handlers capture this, so a subscription added here needs its counterpart in
// OnDisable.
void SaveSystem::OnEnable() {
    if (_onGameModeTypeChanged) {
        _onGameModeTypeChanged->Subscribe(*this, [this](GameModeType mode) { SaveGameMode(mode); });
    }
    if (_onBottleModified) {
        _onBottleModified->Subscribe(
            *this, [this](BottleList bottles, int active) { SaveBottles(bottles, active); });
    }
    if (_onExtraBottlesUsedModified) {
        _onExtraBottlesUsedModified->Subscribe(*this,
                                               [this](std::uint8_t used) { SaveExtraBottlesUsed(used); });
    }
    if (_onResetExtraTubes) {
        _onResetExtraTubes->Subscribe(*this, [this] { ResetExtraTubes(); });
    }
    if (_onUndosRemainingModified) {
        _onUndosRemainingModified->Subscribe(*this, [this](int used) { SaveUndosRemaining(used); });
    }
    if (_onCommandsRegisteredModified) {
        _onCommandsRegisteredModified->Subscribe(
            *this, [this](const std::vector<SaveCommand>& commands) { SaveCommandsRegistered(commands); });
    }
    if (_onResetLevelData) {
        _onResetLevelData->Subscribe(*this, [this](int level) { HandleLevelDataReset(level); });
    }
    if (_levelManager) {
        // SaveProgress compares which record is live, not what it holds, so emptying the won
        // record first does not affect its test.
        _levelManager->OnLevelEnded.Connect(*this, [this] {
            ResetPlayingLevelData();
            SaveProgress();
        });
        // A restart takes the overload without arguments, which stores the record as it stands and
        // builds no rows from bottles.
        _levelManager->OnGameRestart.Connect(*this, [this] { SaveBottles(); });
    }
}

void SaveSystem::OnDisable() {
    if (_onGameModeTypeChanged) {
        _onGameModeTypeChanged->Unsubscribe(*this);
    }
    if (_onBottleModified) {
        _onBottleModified->Unsubscribe(*this);
    }
    if (_onExtraBottlesUsedModified) {
        _onExtraBottlesUsedModified->Unsubscribe(*this);
    }
    if (_onResetExtraTubes) {
        _onResetExtraTubes->Unsubscribe(*this);
    }
    if (_onUndosRemainingModified) {
        _onUndosRemainingModified->Unsubscribe(*this);
    }
    if (_onCommandsRegisteredModified) {
        _onCommandsRegisteredModified->Unsubscribe(*this);
    }
    if (_onResetLevelData) {
        _onResetLevelData->Unsubscribe(*this);
    }
    if (_levelManager) {
        _levelManager->OnLevelEnded.DisconnectOwner(*this);
        _levelManager->OnGameRestart.DisconnectOwner(*this);
    }
}

bool SaveSystem::ShowingCustomPosition() const {
    return _isDisplayingCustomPosition && _isDisplayingCustomPosition->Value();
}

// Null without a level manager or when the manager has no state; the save methods then do nothing.
GameStateVariable* SaveSystem::LiveRecord() const {
    return _levelManager ? _levelManager->CurrentState() : nullptr;
}

// With the furthest level at 12, level 7 gets _playingLevelState and level 12 gets
// _currentLevelState. Without a furthest counter the level is compared with itself and so counts
// as the furthest. The result is null when the chosen reference is unset, so callers check it.
GameStateVariable* SaveSystem::RecordFor(int level) const {
    const int furthest = _currentLevel ? _currentLevel->Value() : level;
    return RecordForLevel(level, furthest) == SavedRecord::Replay ? _playingLevelState.Get()
                                                                  : _currentLevelState.Get();
}

void SaveSystem::Changed() {
    if (_onLevelDataChanged) {
        _onLevelDataChanged->Invoke();
    }
}

bool SaveSystem::Transferring() const {
    return _isTransferring && _isTransferring->Value();
}

void SaveSystem::SaveBottles(BottleList bottleControllers, int activeBottles) {
    auto* record = LiveRecord();
    // A board in mid-transfer is not queued. The next call after the transfer rebuilds all rows
    // from the bottles, so it needs nothing from the dropped one.
    if (Transferring() || ShowingCustomPosition() || record == nullptr) {
        return;
    }
    // The transfer is over at this point, so a move list parked by SaveCommandsRegistered goes out
    // together with the board it belongs to.
    if (_pendingMoves) {
        WriteMoves(*record, *_pendingMoves);
        _pendingMoves.reset();
    }
    auto& rows = record->Edit().BottleColors;
    // Starts from an empty list even if the record had no board, so rows from an earlier save
    // cannot linger.
    rows.emplace();
    // Caps the count at the list's size: 15 active bottles with 14 controllers give 14 rows.
    const int count = std::min(activeBottles, static_cast<int>(bottleControllers.size()));
    for (int i = 0; i < count; ++i) {
        const auto& controller = bottleControllers[static_cast<std::size_t>(i)];
        if (!controller) {
            continue;
        }
        const Bottle& bottle = controller->GetBottle();
        rows->push_back(SavedRow(bottle.RealCodes(), bottle.State().NumberOfColorsInBottle));
    }
    record->SetDirty();
    Changed();
}

void SaveSystem::SaveBottles() {
    if (auto* record = LiveRecord()) {
        record->ForceSerialize();
        Changed();
    }
}

// There is no transfer check here, so this counter can reach the record before the board does.
void SaveSystem::SaveExtraBottlesUsed(std::uint8_t extraBottles) {
    auto* record = LiveRecord();
    if (ShowingCustomPosition() || record == nullptr) {
        return;
    }
    record->Edit().ExtraBottlesUsed = extraBottles;
    record->SetDirty();
    Changed();
}

void SaveSystem::ResetExtraTubes() {
    if (auto* record = LiveRecord()) {
        record->Edit().ExtraBottlesUsed = 0;
        record->SetDirty();
        Changed();
    }
}

// The number goes into UndosUsed, which FlushLevelData sets back to 0, so it counts undos spent
// rather than undos left.
void SaveSystem::SaveUndosRemaining(int undosUsed) {
    auto* record = LiveRecord();
    if (ShowingCustomPosition() || record == nullptr) {
        return;
    }
    record->Edit().UndosUsed = undosUsed;
    record->SetDirty();
    Changed();
}

void SaveSystem::SaveCommandsRegistered(const std::vector<SaveCommand>& commands) {
    auto* record = LiveRecord();
    if (ShowingCustomPosition() || record == nullptr) {
        return;
    }
    if (Transferring()) {
        // Each list replaces the one parked before it, so after several pours in one transfer just
        // the latest is written.
        _pendingMoves = commands;  // written with the board once the pours have landed
        return;
    }
    // This list is newer than a parked one. Keeping the parked list would let the next SaveBottles
    // overwrite the new moves with old ones.
    _pendingMoves.reset();
    WriteMoves(*record, commands);
}

// The list is found through the connector's pairing. A record without a pair, or a missing
// connector, leaves the moves unwritten and raises no event.
void SaveSystem::WriteMoves(GameStateVariable& record, const std::vector<SaveCommand>& commands) {
    if (auto* moves = _savingConnector ? _savingConnector->MovesOf(record) : nullptr) {
        moves->SetValue(commands);
        Changed();
    }
}

void SaveSystem::SaveGameMode(GameModeType mode) {
    auto* record = LiveRecord();
    if (record == nullptr) {
        return;
    }
    for (const auto& variable : _gameModesVariables) {
        // The mode is kept in a separate variable that points at its record, so the live record is
        // matched by address. The first match takes the mode and ends the search; with no match
        // nothing is saved.
        if (variable && variable->GameState() == record) {
            variable->Edit().GameModeType = mode;
            variable->SetDirty();
            Changed();
            return;
        }
    }
}

// Leaves CurrentLevel and ExtraBottlesUsed alone. Callers set CurrentLevel beforehand and rely on
// the SetDirty and Changed here to publish it.
void SaveSystem::FlushLevelData(GameStateVariable& gameState) {
    if (ShowingCustomPosition()) {
        return;
    }
    // Moves parked for the old board would otherwise be written by the next SaveBottles, after the
    // record was emptied.
    _pendingMoves.reset();
    auto& record = gameState.Edit();
    if (record.BottleColors) {
        record.BottleColors->clear();
    }
    record.UndosUsed = 0;
    gameState.SetDirty();
    // Sets the list directly instead of through WriteMoves, so the whole flush ends in a single
    // Changed, raised once board, counter and moves are all empty.
    if (auto* moves = _savingConnector ? _savingConnector->MovesOf(gameState) : nullptr) {
        moves->SetValue({});
    }
    Changed();
}

// Works on the record the level maps to, which need not be the live one. The record then names
// this level but has no rows to resume from.
void SaveSystem::HandleLevelDataReset(int level) {
    auto* record = RecordFor(level);
    if (ShowingCustomPosition() || record == nullptr) {
        return;
    }
    record->Edit().CurrentLevel = level;
    FlushLevelData(*record);
}

void SaveSystem::ResetPlayingLevelData() {
    // Falls back to level 1 when there is no playing-level counter.
    auto* record = RecordFor(_playingLevel ? _playingLevel->Value() : 1);
    if (ShowingCustomPosition() || record == nullptr) {
        return;
    }
    // CanResume compares this number with the requested level, so 0 keeps the record from matching
    // levels numbered from 1.
    record->Edit().CurrentLevel = 0;
    FlushLevelData(*record);
}

void SaveSystem::ResetLevelsData() {
    for (auto* counter : {_playingLevel.Get(), _currentLevel.Get()}) {
        if (counter != nullptr) {
            counter->SetValue(1);
        }
    }
    for (auto* record : {_playingLevelState.Get(), _currentLevelState.Get()}) {
        if (record != nullptr) {
            record->Edit().CurrentLevel = 0;
            FlushLevelData(*record);
        }
    }
}

void SaveSystem::SaveProgress() {
    // A point counts just for a win on the furthest level's record, so replays add none. The
    // separate null test matters because two null records would compare equal. With a reward
    // available, progress goes from 4 to 5.
    if (LiveRecord() == _currentLevelState.Get() && _currentLevelState && _rewardAvailable &&
        _rewardAvailable->Value() && !ShowingCustomPosition() && _rewardProgress) {
        _rewardProgress->SetValue(_rewardProgress->Value() + 1);
    }
}

}  // namespace tj

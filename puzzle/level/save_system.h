#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/scene/asset.h"
#include "puzzle/bottle/bottle_events.h"
#include "puzzle/levels/level_records.h"
#include "puzzle/model/save_command.h"

namespace tj {

class BoolVariable;
class BottleModifiedEvent;
class CommandsRegisteredModifiedEvent;
class ExtraBottlesUsedModifiedEvent;
class GameModeTypeEvent;
class GameModeVariable;
class GameStateVariable;
class IntVariable;
class LevelManager;
class ResetLevelDataEvent;
class SavingComponentConnector;
class SimpleEvent;
class UndosRemainingModifiedEvent;

/// Keeps the saved level in progress up to date, so a player who leaves mid-level finds the same board, the
/// same undo history and the same counters again. It writes the board after every change (with the real
/// colours behind hidden balls), the move list after every change of the undo stack, and the counters as they
/// change; it empties a record when its level starts fresh and when it is won, and counts the chest point of
/// a won furthest level. After each write to a record it raises `onLevelDataChanged`, on which the record's
/// save file writes it. Nothing is saved while the developer tools show a custom position.
///
/// Data: the events it hears (see the fields), `gameModesVariables`, `levelManager`, the two records,
/// `isTransferring`, `isDisplayingCustomPosition`, `playingLevel`, `currentLevel`, `rewardProgress`,
/// `rewardAvailable`, `savingConnector`, `onLevelDataChanged`.
class SaveSystem final : public Asset {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    /// Rewrites the live record's board from the first `activeBottles` bottles; dropped while a pour runs.
    void SaveBottles(BottleList bottleControllers, int activeBottles);
    /// Stores the live record at once (a restart).
    void SaveBottles();
    void SaveExtraBottlesUsed(std::uint8_t extraBottles);
    void ResetExtraTubes();
    void SaveUndosRemaining(int undosUsed);
    void SaveCommandsRegistered(const std::vector<SaveCommand>& commands);
    void SaveGameMode(GameModeType mode);
    /// Empties the record that `level` uses and gives it that level.
    void HandleLevelDataReset(int level);
    /// Empties the record of the level just won (its level becomes 0).
    void ResetPlayingLevelData();
    void SaveProgress();
    /// Empties a record: no board, no undo used, and always an empty move list.
    void FlushLevelData(GameStateVariable& gameState);
    /// A developer tool: both level counters back to 1 and both records emptied.
    void ResetLevelsData();

private:
    [[nodiscard]] bool ShowingCustomPosition() const;
    [[nodiscard]] GameStateVariable* LiveRecord() const;
    [[nodiscard]] GameStateVariable* RecordFor(int level) const;
    void Changed();
    [[nodiscard]] bool Transferring() const;
    void WriteMoves(GameStateVariable& record, const std::vector<SaveCommand>& commands);

    Ref<ResetLevelDataEvent> _onResetLevelData;
    Ref<BottleModifiedEvent> _onBottleModified;
    Ref<ExtraBottlesUsedModifiedEvent> _onExtraBottlesUsedModified;
    Ref<SimpleEvent> _onResetExtraTubes;
    Ref<UndosRemainingModifiedEvent> _onUndosRemainingModified;
    Ref<CommandsRegisteredModifiedEvent> _onCommandsRegisteredModified;
    Ref<GameModeTypeEvent> _onGameModeTypeChanged;
    std::vector<Ref<GameModeVariable>> _gameModesVariables;
    Ref<LevelManager> _levelManager;
    Ref<GameStateVariable> _playingLevelState;
    Ref<GameStateVariable> _currentLevelState;
    Ref<BoolVariable> _isTransferring;
    Ref<BoolVariable> _isDisplayingCustomPosition;
    Ref<IntVariable> _playingLevel;
    Ref<IntVariable> _currentLevel;
    Ref<IntVariable> _rewardProgress;
    Ref<BoolVariable> _rewardAvailable;
    Ref<SavingComponentConnector> _savingConnector;
    Ref<SimpleEvent> _onLevelDataChanged;

    std::optional<std::vector<SaveCommand>> _pendingMoves;  // published while pours were in flight
};

}  // namespace tj

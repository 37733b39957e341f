#pragma once

#include <span>
#include <vector>

#include "engine/core/signal.h"
#include "engine/routine/task.h"
#include "engine/scene/asset.h"
#include "puzzle/bottle/bottle_events.h"
#include "puzzle/level/level_started_data.h"

namespace tj {

class BoolVariable;
class BuyResourceEvent;
class ColorsHandler;
class GameStateVariable;
class IntArrayVariable;
class IntVariable;
class LevelRestartEvent;
class LevelsLoader;
class LoadLevelEvent;
class ResetLevelDataEvent;
class SavingComponentConnector;
class SimpleEvent;
class UISystem;
class UIStateBase;

/// Which board the player gets when a level starts, restarts or ends, told to the rest of the game. A level
/// resumes from its saved record when that record belongs to the level being played and holds a whole board;
/// otherwise it starts fresh from the catalogue. The furthest level always uses the furthest level's record
/// and every earlier level the one replay record. A restart rebuilds the level's first board; winning a level
/// advances the level being played by one, and the furthest level follows at the next fresh start.
///
/// Data: the level counters `playingLevel` and `currentLevel`, the flags `isGameOn`, `isTransferring`,
/// `restartPowerUpInitializing`, `monetiseRestarts`, `monetiseRestarts_p2e`, `isP2e`, the events it raises
/// and hears (see the fields), `levelsLoader`, `colorsHandler`, the two records `playingLevelState` and
/// `currentLevelState`, `savingConnector`, `restarts` (the owned restarts; the balance named "Restarts" by
/// default), the hidden-level schedule (`hiddenColorsActive`, `hiddenColorsStartLevel`,
/// `hiddenColorsFrequency`), `uiSystem` and `gameplayStates` (the screen states that count as play: the end
/// of a won level waits until one of them is current).
/// The kind of game a level belongs to; progress through the levels is the only one.
enum class GameType { Progress = 0 };

class LevelManager final : public Asset {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    /// Plays `level`: the level being played becomes it, then it starts.
    void LoadLevel(int level);
    void StartLevelGeneration();
    /// After replaying earlier levels, the level being played goes back to the furthest one (the home
    /// screen's play button plays on from there).
    void ReturnToFurthestLevel();
    /// Resumes the level from its saved record, or starts it fresh.
    void GenerateLevel(int level);
    /// The fresh start proper: look-up, emptied record, then the start. False, with nothing started, when the
    /// catalogue has no such level.
    bool UpdateBottlesState(int level);
    /// Restarts the level on this board (see the restart rules in the source).
    void RestartLevel(BottleList bottleControllers);
    /// Ends a won level once a gameplay screen is current.
    void EndLevel();
    /// Raises the extra-bottle event once per extra bottle the live record used.
    void AddExtraBottles();

    /// The record resumes the level being played.
    [[nodiscard]] bool IsValidSave(const GameStateVariable& gameState) const;
    /// The board still shows the level's first position (real colours compared).
    [[nodiscard]] bool IsLevelRestarted(BottleList bottleControllers) const;
    [[nodiscard]] bool MonetiseRestarts() const;
    /// The level is played with hidden colours: its record marks hidden balls, or the schedule names it.
    [[nodiscard]] bool IsHiddenColorsLevel(int level) const;

    /// The saved record of the level on the board; none before the first start.
    [[nodiscard]] GameStateVariable* CurrentState() const { return _currentState.Get(); }
    [[nodiscard]] GameType CurrentGameType() const { return GameType::Progress; }
    [[nodiscard]] int PlayingLevel() const;
    [[nodiscard]] int CurrentLevel() const;

    Signal<const LevelStartedData&> OnLevelStarted;
    Signal<> OnLevelEnded;
    Signal<> OnStartLevelFromBeginning;
    Signal<> OnGameRestart;

private:
    void TriggerLevelStart(const LevelStartedData& levelStartedData);
    void EndLevelNow();
    [[nodiscard]] bool IsGameplayScreen() const;
    Routine EndLevelWhenInGameplay();
    [[nodiscard]] GameStateVariable* RecordFor(int level) const;
    static void Raise(const Ref<SimpleEvent>& event);

    Ref<IntVariable> _playingLevel;
    Ref<IntVariable> _currentLevel;
    Ref<BoolVariable> _isGameOn;
    Ref<BoolVariable> _isTransferring;
    Ref<BoolVariable> _restartPowerUpInitializing;
    Ref<BoolVariable> _monetiseRestarts;
    Ref<BoolVariable> _monetiseRestartsP2e;
    Ref<BoolVariable> _isP2e;
    Ref<SimpleEvent> _onLevelLoaded;
    Ref<SimpleEvent> _onHideCurrentPowerUpTutorial;
    Ref<SimpleEvent> _onPowerUpUsageAllowed;
    Ref<SimpleEvent> _onStartLevelPress;
    Ref<SimpleEvent> _onAddExtraBottle;
    Ref<SimpleEvent> _onAllBottlesFilled;
    Ref<SimpleEvent> _onResetExtraTubes;
    Ref<SimpleEvent> _onCurrencyUiUpdate;
    Ref<SimpleEvent> _onStartNewLevel;
    Ref<SimpleEvent> _onBeforeNewLevelStart;
    Ref<SimpleEvent> _onLevelStart;
    Ref<SimpleEvent> _onLevelEnded;
    Ref<LevelRestartEvent> _onLevelRestart;
    Ref<ResetLevelDataEvent> _onResetLevelData;
    Ref<LoadLevelEvent> _onLoadLevel;
    Ref<BuyResourceEvent> _onBuyResource;
    Ref<LevelsLoader> _levelsLoader;
    Ref<ColorsHandler> _colorsHandler;
    Ref<GameStateVariable> _playingLevelState;
    Ref<GameStateVariable> _currentLevelState;
    Ref<SavingComponentConnector> _savingConnector;
    Ref<IntVariable> _restartsOwned;
    Ref<BoolVariable> _hiddenColorsActive;
    Ref<IntVariable> _hiddenColorsStartLevel;
    Ref<IntArrayVariable> _hiddenColorsFrequency;
    Ref<UISystem> _uiSystem;
    std::vector<Ref<UIStateBase>> _gameplayStates;

    Ref<GameStateVariable> _currentState;
    Routine _pendingEnd;
};

}  // namespace tj

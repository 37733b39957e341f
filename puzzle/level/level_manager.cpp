/*
 * Runs a level from start to end: events heard in `OnEnable` lead to a start, a restart or an end.
 * `GenerateLevel` resumes a saved record that fits and otherwise goes on to `UpdateBottlesState`.
 * Starts go through the loader, whose signal comes back to `TriggerLevelStart`, where the live
 * record is attached and the start is passed on. `_currentState` therefore has to point at the
 * right record before the loader's `StartLevel` is called.
 */
#include "puzzle/level/level_manager.h"

#include <algorithm>
#include <string>

#include "engine/routine/scheduler.h"
#include "engine/scene/fields.h"
#include "engine/scene/world.h"
#include "framework/bus/facade.h"
#include "framework/contracts/service_commands.h"
#include "framework/events/event_assets.h"
#include "framework/logging/game_log.h"
#include "framework/ui/ui_state.h"
#include "framework/ui/ui_system.h"
#include "framework/variables/variable_kinds.h"
#include "puzzle/bottle/bottle.h"
#include "puzzle/bottle/bottle_controller.h"
#include "puzzle/level/colors_handler.h"
#include "puzzle/level/game_state_variable.h"
#include "puzzle/level/level_events.h"
#include "puzzle/level/levels_loader.h"
#include "puzzle/level/saved_level_rules.h"
#include "puzzle/level/saving_component_connector.h"
#include "puzzle/modes/hidden_colors_rules.h"

namespace tj {

// The strings are the data's names and differ in places from the members: `restarts` fills
// `_restartsOwned`. Renaming one cuts the field off from data that uses it.
void LevelManager::Describe(Fields& fields) {
    fields("playingLevel", _playingLevel);
    fields("currentLevel", _currentLevel);
    fields("isGameOn", _isGameOn);
    fields("isTransferring", _isTransferring);
    fields("restartPowerUpInitializing", _restartPowerUpInitializing);
    fields("monetiseRestarts", _monetiseRestarts);
    fields("monetiseRestarts_p2e", _monetiseRestartsP2e);
    fields("isP2e", _isP2e);
    fields("onLevelLoaded", _onLevelLoaded);
    fields("onHideCurrentPowerUpTutorial", _onHideCurrentPowerUpTutorial);
    fields("onPowerUpUsageAllowed", _onPowerUpUsageAllowed);
    fields("onStartLevelPress", _onStartLevelPress);
    fields("onAddExtraBottle", _onAddExtraBottle);
    fields("onAllBottlesFilled", _onAllBottlesFilled);
    fields("onResetExtraTubes", _onResetExtraTubes);
    fields("onCurrencyUiUpdate", _onCurrencyUiUpdate);
    fields("onStartNewLevel", _onStartNewLevel);
    fields("onBeforeNewLevelStart", _onBeforeNewLevelStart);
    fields("onLevelStart", _onLevelStart);
    fields("onLevelEnded", _onLevelEnded);
    fields("onLevelRestart", _onLevelRestart);
    fields("onResetLevelData", _onResetLevelData);
    fields("onLoadLevel", _onLoadLevel);
    fields("onBuyResource", _onBuyResource);
    fields("levelsLoader", _levelsLoader);
    fields("colorsHandler", _colorsHandler);
    fields("playingLevelState", _playingLevelState);
    fields("currentLevelState", _currentLevelState);
    fields("savingConnector", _savingConnector);
    fields("restarts", _restartsOwned);
    fields("hiddenColorsActive", _hiddenColorsActive);
    fields("hiddenColorsStartLevel", _hiddenColorsStartLevel);
    fields("hiddenColorsFrequency", _hiddenColorsFrequency);
    fields("uiSystem", _uiSystem);
    fields("gameplayStates", _gameplayStates);
    fields.Call("ReturnToFurthestLevel", [this] { ReturnToFurthestLevel(); });
}

void LevelManager::OnEnable() {
    if (_onLoadLevel) {
        _onLoadLevel->Subscribe(*this, [this](int level) { LoadLevel(level); });
    }
    if (_onAllBottlesFilled) {
        _onAllBottlesFilled->Subscribe(*this, [this] { EndLevel(); });
    }
    if (_onLevelRestart) {
        _onLevelRestart->Subscribe(*this, [this](BottleList bottles) { RestartLevel(bottles); });
    }
    if (_onStartLevelPress) {
        _onStartLevelPress->Subscribe(*this, [this] { StartLevelGeneration(); });
    }
    if (_levelsLoader) {
        _levelsLoader->OnLevelStarted.Connect(
            *this, [this](const LevelStartedData& data) { TriggerLevelStart(data); });
    }
}

void LevelManager::OnDisable() {
    for (auto* event : {_onAllBottlesFilled.Get(), _onStartLevelPress.Get()}) {
        if (event != nullptr) {
            event->Unsubscribe(*this);
        }
    }
    if (_onLoadLevel) {
        _onLoadLevel->Unsubscribe(*this);
    }
    if (_onLevelRestart) {
        _onLevelRestart->Unsubscribe(*this);
    }
    if (_levelsLoader) {
        _levelsLoader->OnLevelStarted.DisconnectOwner(*this);
    }
    // A waiting `EndLevelWhenInGameplay` holds `this`; left running, it could still end the level
    // and advance the counter after the asset is disabled.
    _pendingEnd.Stop();
}

int LevelManager::PlayingLevel() const {
    return _playingLevel ? _playingLevel->Value() : 1;
}

int LevelManager::CurrentLevel() const {
    return _currentLevel ? _currentLevel->Value() : 1;
}

bool LevelManager::MonetiseRestarts() const {
    const bool p2e = _isP2e && _isP2e->Value();
    // One flag decides, with no fallback to the other: with `isP2e` on and `monetiseRestarts_p2e`
    // unset, the answer is false even if `monetiseRestarts` is on.
    const auto& flag = p2e ? _monetiseRestartsP2e : _monetiseRestarts;
    return flag && flag->Value();
}

bool LevelManager::IsHiddenColorsLevel(int level) const {
    if (_levelsLoader) {
        const auto& parsed = _levelsLoader->DeserializedCurrentLevelData();
        // Hidden marks in the parsed record win over the schedule and its switch, but count only
        // while that record is for `level`, so callers look the level up first.
        if (parsed.LevelNumber == level && !parsed.HiddenColors.empty()) {
            return true;
        }
    }
    if (!_hiddenColorsActive || !_hiddenColorsActive->Value()) {
        return false;
    }
    const std::vector<int> none;
    const auto& intervals = _hiddenColorsFrequency ? _hiddenColorsFrequency->Value() : none;
    const int start = _hiddenColorsStartLevel ? _hiddenColorsStartLevel->Value() : 0;
    return !hidden::HiddenSchedule(start, intervals).IsNormalColorLevel(level);
}

void LevelManager::Raise(const Ref<SimpleEvent>& event) {
    if (event) {
        event->Invoke();
    }
}

GameStateVariable* LevelManager::RecordFor(int level) const {
    return RecordForLevel(level, CurrentLevel()) == SavedRecord::Replay ? _playingLevelState.Get()
                                                                        : _currentLevelState.Get();
}

void LevelManager::LoadLevel(int level) {
    if (_playingLevel) {
        _playingLevel->SetValue(level);
    }
    GenerateLevel(level);
}

void LevelManager::ReturnToFurthestLevel() {
    // Moves forward only: 3 with the furthest at 10 becomes 10, while 11, reached by winning level
    // 10, stays 11.
    if (_playingLevel && _currentLevel && _playingLevel->Value() < _currentLevel->Value()) {
        _playingLevel->SetValue(_currentLevel->Value());
    }
}

void LevelManager::StartLevelGeneration() {
    GenerateLevel(PlayingLevel());
}

bool LevelManager::IsValidSave(const GameStateVariable& gameState) const {
    // Without a connector the pairing check is skipped. `CanResume` gets the record's own level
    // number, so matching the record to the requested level is left to `GenerateLevel`.
    const bool paired = !_savingConnector || _savingConnector->GetComponentByState(gameState) != nullptr;
    return paired && CanResume(gameState.Value(), gameState.Value().CurrentLevel);
}

void LevelManager::GenerateLevel(int level) {
    // The furthest level's record is tried first, so it wins if both records hold the same level.
    for (GameStateVariable* record : {_currentLevelState.Get(), _playingLevelState.Get()}) {
        if (record != nullptr && record->Value().CurrentLevel == level && IsValidSave(*record)) {
            _currentState.Reset(record);
            if (_levelsLoader && _levelsLoader->PrepareResume(record->Value())) {
                LevelStartedData started;
                // `PrepareResume` has parsed the level by now, so its hidden marks and seed can be
                // read; the saved board comes from the record through `ResumedLevelModel`.
                started.IsHiddenColorsLevel = IsHiddenColorsLevel(level);
                const int seed = _levelsLoader->DeserializedCurrentLevelData().LevelModel.Seed;
                _levelsLoader->StartLevel(level, ResumedLevelModel(record->Value(), seed),
                                          std::move(started));
                Raise(_onLevelLoaded);
            }
            return;
        }
    }
    // Has to precede `UpdateBottlesState`, where `RecordFor` compares with it. After a win at
    // level 10 the player is on 11 while `_currentLevel` is still 10; raising it makes 11 the
    // furthest level.
    if (_currentLevel && _currentLevel->Value() < level) {
        _currentLevel->SetValue(level);
    }
    if (!UpdateBottlesState(level)) {
        Log::Message("There is no level " + std::to_string(level) + " to start.", "LevelManager", 0);
        return;
    }
    OnStartLevelFromBeginning.Emit();
    Raise(_onStartNewLevel);
    if (auto* bus = Facade::Instance(GetWorld())) {
        bus->Execute(AppReviewCommands::AskForReview);
        bus->Execute(AttributionCommands::TrackEvent, std::string("new_level"));
    }
    if (_currentLevel && _currentLevel->Value() < level) {
        _currentLevel->SetValue(level);
    }
}

bool LevelManager::UpdateBottlesState(int level) {
    // The look-up goes first: an unknown level returns here before the reset event is raised, so
    // no saved record is emptied for it.
    if (!_levelsLoader || !_levelsLoader->DeserializeLevel(level)) {
        return false;
    }
    if (_onResetLevelData) {
        _onResetLevelData->Invoke(level);
    }
    _currentState.Reset(RecordFor(level));
    const auto& parsed = _levelsLoader->DeserializedCurrentLevelData();
    if (_currentState) {
        // Written after the reset event, since emptying the record could wipe a mode stored
        // earlier.
        _currentState->Edit().GameModeType = parsed.GameModeType;
        _currentState->SetDirty();
    }
    if (_currentState && _currentState == _playingLevelState.Get()) {
        Raise(_onResetExtraTubes);
    }
    // The loader appends an empty bottle to its parsed board on the extra-bottle event, so this
    // belongs after the look-up, which replaces that board, and before `StartLevel`, which is
    // given it.
    AddExtraBottles();
    LevelStartedData started;
    started.IsHiddenColorsLevel = IsHiddenColorsLevel(level);
    _levelsLoader->StartLevel(level, _levelsLoader->DeserializedCurrentLevelData().LevelModel,
                              std::move(started));
    return true;
}

void LevelManager::TriggerLevelStart(const LevelStartedData& levelStartedData) {
    LevelStartedData data = levelStartedData;
    data.GameState = _currentState.Get();
    Raise(_onBeforeNewLevelStart);
    OnLevelStarted.Emit(data);
    Raise(_onLevelStart);
}

bool LevelManager::IsLevelRestarted(BottleList bottleControllers) const {
    if (!_levelsLoader) {
        return false;
    }
    std::vector<SlotCodes> board;
    for (const auto& controller : bottleControllers) {
        // A null controller still takes a place as an empty slot list, so later bottles keep their
        // board index in the comparison.
        board.push_back(controller ? controller->GetBottle().RealCodes() : SlotCodes{});
    }
    return IsFirstPosition(_levelsLoader->DeserializedCurrentLevelData().LevelModel, board);
}

void LevelManager::RestartLevel(BottleList bottleControllers) {
    const bool introducing = _restartPowerUpInitializing && _restartPowerUpInitializing->Value();
    const int owned = _restartsOwned ? _restartsOwned->Value() : 0;
    // With no restart left to pay with, the shop offer comes before the check for a running pour.
    // A tutorial restart, `introducing`, passes with a balance of 0.
    if (owned <= 0 && MonetiseRestarts() && !introducing) {
        if (_onBuyResource) {
            _onBuyResource->Invoke(_restartsOwned.Get());
        }
        return;
    }
    // A restart during a pour or outside play is dropped without cost. Unset flags do not block
    // it, but an unset loader does.
    if ((_isTransferring && _isTransferring->Value()) || (_isGameOn && !_isGameOn->Value()) ||
        !_levelsLoader) {
        return;
    }
    const int level = PlayingLevel();
    // The board already parsed can be reused when it is for this level and no extra bottle was
    // used. With `ExtraBottlesUsed` at 1 it may hold an appended bottle, so the level is looked up
    // again.
    const bool heldBoardFits = _levelsLoader->DeserializedLevel() == level && _currentState &&
                               _currentState->Value().BottleColors &&
                               _currentState->Value().ExtraBottlesUsed == 0;
    if (heldBoardFits) {
        if (IsLevelRestarted(bottleControllers)) {
            Raise(_onCurrencyUiUpdate);
            return;
        }
        if (_onResetLevelData) {
            _onResetLevelData->Invoke(level);
        }
        _levelsLoader->StartLevel(level, _levelsLoader->DeserializedCurrentLevelData().LevelModel,
                                  LevelStartedData{});
    } else {
        if (!_levelsLoader->DeserializeLevel(level)) {
            return;
        }
        if (IsLevelRestarted(bottleControllers)) {
            Raise(_onCurrencyUiUpdate);
            return;
        }
        // Unlike in `UpdateBottlesState`, this comes before the reset event, while the record
        // still holds the count: with 2 used, the extra-bottle event is raised twice.
        AddExtraBottles();
        if (_onResetLevelData) {
            _onResetLevelData->Invoke(level);
        }
        LevelStartedData started;
        started.IsHiddenColorsLevel = IsHiddenColorsLevel(level);
        started.IsLevelRestart = true;
        _levelsLoader->StartLevel(level, _levelsLoader->DeserializedCurrentLevelData().LevelModel,
                                  std::move(started));
        OnStartLevelFromBeginning.Emit();
    }
    // Charged after the start, so the returns above cost nothing. The first check lets a paid
    // restart pass only with at least 1 owned, so 1 becomes 0, not -1.
    if (MonetiseRestarts() && !introducing && _restartsOwned) {
        _restartsOwned->SetValue(_restartsOwned->Value() - 1);
    }
    if (introducing) {
        Raise(_onHideCurrentPowerUpTutorial);
        Raise(_onPowerUpUsageAllowed);
    }
    OnGameRestart.Emit();
}

void LevelManager::AddExtraBottles() {
    if (!_currentState) {
        return;
    }
    // The limit is read again on each pass, so a listener of this event must not increase
    // `ExtraBottlesUsed` itself, or the loop runs past the count.
    for (int i = 0; i < _currentState->Value().ExtraBottlesUsed; ++i) {
        Raise(_onAddExtraBottle);
    }
}

bool LevelManager::IsGameplayScreen() const {
    // With no UI system or no listed states, any screen counts as play; otherwise a won level
    // could wait forever.
    if (!_uiSystem || _gameplayStates.empty()) {
        return true;
    }
    const UIStateBase* current = _uiSystem->CurrentState();
    return std::any_of(_gameplayStates.begin(), _gameplayStates.end(),
                       [current](const Ref<UIStateBase>& state) { return state.Get() == current; });
}

void LevelManager::EndLevel() {
    if (IsGameplayScreen()) {
        EndLevelNow();
        return;
    }
    // Further wins reported while one is waiting are ignored, so the level advances by one and not
    // by two.
    if (!_pendingEnd.IsRunning()) {
        _pendingEnd = EndLevelWhenInGameplay();
    }
}

Routine LevelManager::EndLevelWhenInGameplay() {
    auto inGameplay = Until([this] { return IsGameplayScreen(); });
    co_await inGameplay;
    EndLevelNow();
}

void LevelManager::EndLevelNow() {
    Raise(_onResetExtraTubes);
    if (_isGameOn) {
        _isGameOn->SetValue(false);
    }
    OnLevelEnded.Emit();
    Raise(_onLevelEnded);
    // Raised last, so both end notices go out while `PlayingLevel()` still gives the won level: 7
    // during the notices, then 8.
    if (_playingLevel) {
        _playingLevel->SetValue(_playingLevel->Value() + 1);
    }
}

}  // namespace tj

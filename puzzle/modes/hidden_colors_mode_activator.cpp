/*
 * Chooses between hidden and normal play whenever a start, a resume or a restart is announced. The
 * three triggers lead into one check and differ only in whether seen balls are forgotten. The
 * check consults the schedule and the marks of the loaded level, switches the controller, and then
 * writes the same choice into the live saved level.
 */
#include "puzzle/modes/hidden_colors_mode_activator.h"

#include "engine/scene/fields.h"
#include "framework/events/event_assets.h"
#include "framework/variables/variable_kinds.h"
#include "puzzle/level/game_state_variable.h"
#include "puzzle/level/level_manager.h"
#include "puzzle/level/levels_loader.h"
#include "puzzle/modes/hidden_colors_controller.h"
#include "puzzle/modes/hidden_colors_rules.h"

namespace tj {

void HiddenColorsModeActivator::Describe(Fields& fields) {
    fields("hiddenColorsActive", _hiddenColorsActive);
    fields("hiddenColorsStartLevel", _hiddenColorsStartLevel);
    fields("hiddenColorsFrequency", _hiddenColorsFrequency);
    fields("playingLevel", _playingLevel);
    fields("onStartNewLevel", _onStartNewLevel);
    fields("onLevelLoaded", _onLevelLoaded);
    fields("hiddenColorsController", _hiddenColorsController);
    fields("levelManager", _levelManager);
    fields("levelsLoader", _levelsLoader);
}

void HiddenColorsModeActivator::OnEnable() {
    if (_onStartNewLevel) {
        _onStartNewLevel->Subscribe(*this, [this] { CheckHiddenMode(true); });
    }
    if (_onLevelLoaded) {
        _onLevelLoaded->Subscribe(*this, [this] { CheckHiddenMode(false); });
    }
    if (_levelManager) {
        // Only a restart that happened rebuilds the board; a refused one leaves the mode as it is.
        _levelManager->OnGameRestart.Connect(*this, [this] { CheckHiddenMode(true); });
    }
}

void HiddenColorsModeActivator::OnDisable() {
    if (_onStartNewLevel) {
        _onStartNewLevel->Unsubscribe(*this);
    }
    if (_onLevelLoaded) {
        _onLevelLoaded->Unsubscribe(*this);
    }
    if (_levelManager) {
        _levelManager->OnGameRestart.DisconnectOwner(*this);
    }
}

// Unassigned settings fall back to start level 0 and an empty list, so only level 0 is then
// scheduled. With start 10 and intervals 5 and 3, levels 10, 15, 18, 21, 24 and so on are not
// normal.
bool HiddenColorsModeActivator::IsNormalColorLevel() const {
    const int start = _hiddenColorsStartLevel ? _hiddenColorsStartLevel->Value() : 0;
    const std::vector<int> none;
    const auto& intervals = _hiddenColorsFrequency ? _hiddenColorsFrequency->Value() : none;
    const int level = _playingLevel ? _playingLevel->Value() : 0;
    return hidden::HiddenSchedule(start, intervals).IsNormalColorLevel(level);
}

bool HiddenColorsModeActivator::LevelHasMarks() const {
    if (!_levelsLoader) {
        return false;
    }
    const auto& parsed = _levelsLoader->DeserializedCurrentLevelData();
    const int level = _playingLevel ? _playingLevel->Value() : 0;
    // The parsed data counts only when its number is that of the level being played, so marks
    // belonging to another level cannot switch the mode on.
    return parsed.LevelNumber == level && !parsed.HiddenColors.empty();
}

void HiddenColorsModeActivator::CheckHiddenMode(bool isFirstTime) {
    if (!_hiddenColorsController) {
        return;
    }
    // The master switch gates the schedule alone: a level with marks is hidden even while the
    // switch is off.
    const bool scheduled = _hiddenColorsActive && _hiddenColorsActive->Value() && !IsNormalColorLevel();
    if (scheduled || LevelHasMarks()) {
        _hiddenColorsController->SetHideGameMode(isFirstTime);
        SetGameMode(GameModeType::HiddenColors);
    } else {
        _hiddenColorsController->SetNormalMode();
        SetGameMode(GameModeType::Normal);
    }
}

void HiddenColorsModeActivator::SetGameMode(GameModeType type) {
    // Without a live saved level nothing is recorded, though the controller has already been
    // switched.
    if (auto* state = _levelManager ? _levelManager->CurrentState() : nullptr) {
        state->Edit().GameModeType = type;
        state->SetDirty();
    }
}

}  // namespace tj

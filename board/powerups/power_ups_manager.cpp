/*
 * Decides at each level start which power-up buttons exist on the HUD. The level started signal
 * brings the level number, TogglePowerUps asks the tutorial manager once whether this is a
 * tutorial level, and Set applies the rule of IsPowerUpShown to each button with its own start
 * level. Nothing is remembered between levels.
 */
#include "board/powerups/power_ups_manager.h"

#include "board/tutorial/tutorial_manager.h"
#include "engine/scene/fields.h"
#include "engine/ui/rect.h"
#include "framework/variables/variable_kinds.h"
#include "puzzle/level/level_manager.h"

namespace tj {

bool IsPowerUpShown(int level, int startLevel, bool tutorialLevel, bool tutorialsOn, int levelDifference) {
    if (tutorialLevel) {
        return false;
    }
    // With a start level of 10 and a difference of 3, tutorials on show the button from level 7
    // (ahead 3) but not at 6 (ahead 4); with them off it appears at 10. The `ahead < 0` test
    // matters only for a negative difference: at level 12 with -5, -2 <= -5 fails, yet the button
    // stays.
    const int ahead = startLevel - level;
    return tutorialsOn ? (ahead <= levelDifference || ahead < 0) : level >= startLevel;
}

void PowerUpsManager::Describe(Fields& fields) {
    fields.Required("hintLevelStart", _hintLevelStart);
    fields.Required("undoLevelStart", _undoLevelStart);
    fields.Required("restartLevelStart", _restartLevelStart);
    fields.Required("inversionLevelStart", _inversionLevelStart);
    fields.Required("extraBottlesLevelStart", _extraBottlesLevelStart);
    fields.Required("powerUpsTutorialLevelDifference", _powerUpsTutorialLevelDifference);
    fields.Required("powerupsTutorial", _powerupsTutorial);
    fields("hintButton", _hintButton);
    fields("undoButton", _undoButton);
    fields("restartButton", _restartButton);
    fields("inversionButton", _inversionButton);
    fields("extraBottlesButton", _extraBottlesButton);
    fields.Required("levelManager", _levelManager);
    fields.Required("tutorialManager", _tutorialManager);
}

void PowerUpsManager::OnEnable() {
    _levelManager->OnLevelStarted.Connect(*this,
                                          [this](const LevelStartedData& data) { TogglePowerUps(data); });
}

void PowerUpsManager::OnDisable() {
    if (_levelManager) {
        _levelManager->OnLevelStarted.DisconnectOwner(*this);
    }
}

void PowerUpsManager::Set(const Ref<Rect>& button, const Ref<IntVariable>& startLevel, int level,
                          bool tutorialLevel) {
    // A button left out of the data is skipped before its start level is read. The whole node is
    // switched, so anything under it goes inactive too.
    if (button) {
        button->GetNode().SetActive(IsPowerUpShown(level, startLevel->Value(), tutorialLevel,
                                                   _powerupsTutorial->Value(),
                                                   _powerUpsTutorialLevelDifference->Value()));
    }
}

void PowerUpsManager::TogglePowerUps(const LevelStartedData& levelStartedData) {
    const int level = levelStartedData.CurrentLevel;
    const bool tutorialLevel = _tutorialManager->IsTutorialLevel();
    Set(_hintButton, _hintLevelStart, level, tutorialLevel);
    Set(_undoButton, _undoLevelStart, level, tutorialLevel);
    Set(_restartButton, _restartLevelStart, level, tutorialLevel);
    Set(_inversionButton, _inversionLevelStart, level, tutorialLevel);
    Set(_extraBottlesButton, _extraBottlesLevelStart, level, tutorialLevel);
}

}  // namespace tj

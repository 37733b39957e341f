#pragma once

#include "engine/scene/component.h"

namespace tj {

class BoolVariable;
class IntVariable;
class LevelManager;
class Rect;
class TutorialManager;
struct LevelStartedData;

/// Whether a level carries a power-up button at all: none on the tutorial levels; with the first-use
/// tutorials on, a button appears (locked) a few levels before it unlocks and stays; with them off, only
/// once it is unlocked.
[[nodiscard]] bool IsPowerUpShown(int level, int startLevel, bool tutorialLevel, bool tutorialsOn,
                                  int levelDifference);

/// Shows and hides the five power-up buttons at each level start (see `IsPowerUpShown`).
///
/// Data: `hintLevelStart`, `undoLevelStart`, `restartLevelStart`, `inversionLevelStart`,
/// `extraBottlesLevelStart`, `powerUpsTutorialLevelDifference`, `powerupsTutorial`, `hintButton`,
/// `undoButton`, `restartButton`, `inversionButton`, `extraBottlesButton`, `levelManager`,
/// `tutorialManager`.
class PowerUpsManager final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    void TogglePowerUps(const LevelStartedData& levelStartedData);

private:
    void Set(const Ref<Rect>& button, const Ref<IntVariable>& startLevel, int level, bool tutorialLevel);

    Ref<IntVariable> _hintLevelStart;
    Ref<IntVariable> _undoLevelStart;
    Ref<IntVariable> _restartLevelStart;
    Ref<IntVariable> _inversionLevelStart;
    Ref<IntVariable> _extraBottlesLevelStart;
    Ref<IntVariable> _powerUpsTutorialLevelDifference;
    Ref<BoolVariable> _powerupsTutorial;
    Ref<Rect> _hintButton;
    Ref<Rect> _undoButton;
    Ref<Rect> _restartButton;
    Ref<Rect> _inversionButton;
    Ref<Rect> _extraBottlesButton;
    Ref<LevelManager> _levelManager;
    Ref<TutorialManager> _tutorialManager;
};

}  // namespace tj

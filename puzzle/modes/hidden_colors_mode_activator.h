#pragma once

#include "engine/scene/component.h"
#include "puzzle/levels/level_records.h"

namespace tj {

class BoolVariable;
class HiddenColorsController;
class IntArrayVariable;
class IntVariable;
class LevelManager;
class LevelsLoader;
class SimpleEvent;

/// Decides which levels are played with hidden colours: from a start level, one after each interval of a
/// list and then one every last interval for ever, while the master switch is on; and every level whose
/// record marks hidden balls. It switches the mode once a start is complete: after a fresh start and after a
/// restart nothing counts as seen yet; after a resume what was seen stays shown. The saved level records the
/// mode.
///
/// Data: `hiddenColorsActive`, `hiddenColorsStartLevel`, `hiddenColorsFrequency`, `playingLevel`,
/// `onStartNewLevel`, `onLevelLoaded`, `hiddenColorsController`, `levelManager`, `levelsLoader`.
class HiddenColorsModeActivator final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    /// The playing level is not a scheduled hidden level.
    [[nodiscard]] bool IsNormalColorLevel() const;
    void CheckHiddenMode(bool isFirstTime);
    void SetGameMode(GameModeType type);

private:
    [[nodiscard]] bool LevelHasMarks() const;

    Ref<BoolVariable> _hiddenColorsActive;
    Ref<IntVariable> _hiddenColorsStartLevel;
    Ref<IntArrayVariable> _hiddenColorsFrequency;
    Ref<IntVariable> _playingLevel;
    Ref<SimpleEvent> _onStartNewLevel;
    Ref<SimpleEvent> _onLevelLoaded;
    Ref<HiddenColorsController> _hiddenColorsController;
    Ref<LevelManager> _levelManager;
    Ref<LevelsLoader> _levelsLoader;
};

}  // namespace tj

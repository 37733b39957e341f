#pragma once

#include "engine/routine/task.h"
#include "engine/scene/asset.h"

namespace tj {

class BoolVariable;
class IntVariable;
class LevelManager;
class SimpleEvent;

/// Decides per level whether every move carries exactly one ball, and publishes it in the one shared flag
/// that the pour, the lift, the animations, the hidden-colours mode and the solver read. The decision comes
/// from a remote switch, never holds for the tutorial levels, and is stored with the saved level, so a
/// resumed level keeps its mode; a remote change takes effect at the next level end.
///
/// Data: `playingLevel`, `extendedHint`, `moveBallsOneByOne` (the flag), `moveBallsOneByOneConfigurable` (the
/// remote switch), `onBeforeNewLevelStart` (raised before every level start's listeners), `levelManager`.
class MoveBallsOneByOneController final : public Asset {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    /// Level 1, and level 2 while the extended hint is on.
    [[nodiscard]] bool IsTutorialLevel() const;
    /// Decides the mode of the live saved level afresh.
    void ResetToConfigValue();
    /// Decides it when it was never decided.
    void UpdateCurrentVariable();
    /// Sets the flag from the live saved level once the level manager has one.
    void CallSetVariable();

private:
    Routine SetVariable();
    void ApplyNow();

    Ref<IntVariable> _playingLevel;
    Ref<BoolVariable> _extendedHint;
    Ref<BoolVariable> _moveBallsOneByOne;
    Ref<BoolVariable> _moveBallsOneByOneConfigurable;
    Ref<SimpleEvent> _onBeforeNewLevelStart;
    Ref<LevelManager> _levelManager;
    Routine _waiting;
};

}  // namespace tj

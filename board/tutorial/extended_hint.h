#pragma once

#include <vector>

#include "engine/routine/scheduler.h"
#include "engine/routine/task.h"
#include "engine/scene/component.h"

namespace tj {

class BoolVariable;
class BottleClickEvent;
class BottleDisplay;
class BottleManager;
class InversionPowerUp;
class LevelManager;
class LevelSolver;
class SimpleEvent;
class TutorialManager;

/// The idle move suggestion of the early levels: after a quiet spell without taps or moves it asks the
/// solver for the next move and points at the bottle to tap, the source or, with the source already
/// picked, the target. Any tap, undo, end of the moves, end of an inversion, new layout or return to play
/// starts the quiet spell again; pausing or arming the inversion hides the pointer. It waits for the
/// consent system to have reported, and solves on a solver of its own, never the hint's.
///
/// Data: `defaultLevels`, `extraLevels` (only with the extended tutorial), `triggerDuration`,
/// `onLastCommandUndo`, `onAllTransfersCompleted`, `onBottleClicked`, `onBottleInversionStarted`,
/// `onBottleInversionEnded`, `extendedHint`, `isGameOn`, `isBottleTransferring`, `isInversionSelected`,
/// `levelSolver`, `bottleDisplay`, `levelManager`, `tutorialManager`, `inversionPowerUp`, `bottleManager`.
class ExtendedHint final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    [[nodiscard]] const std::vector<int>& TutorialLevels() const { return _defaultLevels; }
    void ResetTheResetDuration();
    void PauseToggler();
    void HideTutorial();
    void Reset();
    void SuggestMove();
    [[nodiscard]] bool IsSuggestingMove() const { return _isSuggestingMove; }

private:
    Routine WaitForQuiet();
    [[nodiscard]] bool InversionArmed() const;
    [[nodiscard]] bool PlayIsOn() const;

    std::vector<int> _defaultLevels;
    std::vector<int> _extraLevels;
    float _triggerDuration = 6;
    Ref<SimpleEvent> _onLastCommandUndo;
    Ref<SimpleEvent> _onAllTransfersCompleted;
    Ref<BottleClickEvent> _onBottleClicked;
    Ref<SimpleEvent> _onBottleInversionStarted;
    Ref<SimpleEvent> _onBottleInversionEnded;
    Ref<BoolVariable> _extendedHint;
    Ref<BoolVariable> _isGameOn;
    Ref<BoolVariable> _isBottleTransferring;
    Ref<BoolVariable> _isInversionSelected;
    Ref<LevelSolver> _levelSolver;
    Ref<BottleDisplay> _bottleDisplay;
    Ref<LevelManager> _levelManager;
    Ref<TutorialManager> _tutorialManager;
    Ref<InversionPowerUp> _inversionPowerUp;
    Ref<BottleManager> _bottleManager;

    bool _systemsInitializedTriggered = false;
    bool _consentSubscribed = false;
    bool _isSuggestingMove = false;
    Routine _resetRoutine;
    TimerHandle _suggestMoveRoutine;
};

}  // namespace tj

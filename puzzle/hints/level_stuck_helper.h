#pragma once

#include "engine/core/signal.h"
#include "engine/scene/component.h"

namespace tj {

class BoolVariable;
class HiddenColorsController;
class ILevelBoard;
class LevelManager;
class LevelSolver;
class SimpleEvent;

/// Notices when the board has no move left and tells the player: the stuck panel shows until a move is
/// possible again (after an undo or an extra bottle) or the level ends. The board is stuck when the solver
/// finds no valid move on it; a board with only useless moves is not stuck. With hidden colours the answer
/// waits for the reveal that follows a pour. The flag it writes keeps the hint button from answering.
///
/// Data: `isTransferring`, `isGameOn`, `isStuck`, `isDisplayingCustomPosition`, `onBottleInverted`,
/// `onExtraBottleAdded`, `onUndoLastCommand`, `onGettingStuck`, `onLevelEnd`, `onHiddenColorsUpdated`,
/// `hiddenColorsController`, `levelSolver`, `levelManager`, `board`.
class LevelStuckHelper final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    void CheckIfStuck();
    void CheckIfStuckAfterColorsUpdated();
    [[nodiscard]] bool HasAnyMoves() const;
    void ToggleLevelStuck(bool isStuck);
    void HideLevelStuck() { ToggleLevelStuck(false); }
    [[nodiscard]] bool IsShown() const { return _shown; }

    /// The panel is to show (true) or to hide (false); the panel view follows it.
    Signal<bool> OnStuckToggled;

private:
    void Subscribe();
    void Unsubscribe();

    Ref<BoolVariable> _isTransferring;
    Ref<BoolVariable> _isGameOn;
    Ref<BoolVariable> _isStuck;
    Ref<BoolVariable> _isDisplayingCustomPosition;
    Ref<SimpleEvent> _onBottleInverted;
    Ref<SimpleEvent> _onExtraBottleAdded;
    Ref<SimpleEvent> _onUndoLastCommand;
    Ref<SimpleEvent> _onGettingStuck;
    Ref<SimpleEvent> _onLevelEnd;
    Ref<SimpleEvent> _onHiddenColorsUpdated;
    Ref<HiddenColorsController> _hiddenColorsController;
    Ref<LevelSolver> _levelSolver;
    Ref<LevelManager> _levelManager;
    Ref<ILevelBoard> _board;

    bool _subscribed = false;
    bool _shown = false;
};

}  // namespace tj

#pragma once

#include <optional>
#include <vector>

#include "engine/routine/task.h"
#include "engine/scene/component.h"
#include "puzzle/solver/move.h"

namespace tj {

class BoolVariable;
class BottleController;
class BottleSelectedEvent;
class BuyResourceEvent;
class ExtraBottlesUsedModifiedEvent;
class FloatVariable;
class IHintIndicator;
class IHintView;
class ILevelBoard;
class IntVariable;
class IPowerUpState;
class LevelManager;
class LevelSolver;
class MovesMaker;
class SimpleEvent;
class UndoLastCommandEvent;

/// The hint button's press: it shows the next move of a solution of the board, which the solver keeps ready
/// in the background; when the solver is still working the press waits (the button's indicator turns) and
/// arms the solver's time limit; when the limit cuts the search off it falls back to the best-scored move of
/// the board, and when the board has no solution (or no move at all) it points at the undo button. Each hint
/// costs one hint, except the free one of the hint button's first-use tutorial, which also leads the player
/// through the hinted move. With the remote switch `hintsAutoMoveEnabled` the move is played instead of
/// shown.
///
/// Data: `playingLevel`, `noHintLevels`, `loadingFinishedFasterDuration`, `isExtendedHint`,
/// `hintsAutoMoveEnabled`, `isTransferring`, `isGameOn`, `isStuck`, `powerUpsTutorial`, the events it raises
/// and hears (see the fields), `hints` (the owned hints, "Hints" by default), `board`, `levelManager`,
/// `levelSolver`, `movesMaker`, `hintIndicator`, `hintView`, `hintPowerUp`. Data binds the button to
/// `ShowHint`.
class HintDisplayer final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    void ShowHint();
    /// The hint on show points at the undo button (an undo then goes ahead even with none owned).
    [[nodiscard]] bool IsUndoHint() const { return _isUndoHint; }
    [[nodiscard]] bool IsShowingHint() const { return _showingHint; }
    [[nodiscard]] std::optional<solver::Move> NextMove() const { return _nextMove; }
    void ResetHint();

private:
    Routine ShowHintWhenFinished();
    void Show();
    void ShowNextMoveHint();
    void ShowUndoButton();
    void AutoMoveHint();
    void ToggleHintFalse();
    void ToggleHintIsGameOn();
    void InitializeHint();
    void SwitchBottleLocking(BottleController* bottle);
    void TriggerTutorialAfterAMove();
    [[nodiscard]] int PlayingLevel() const;
    [[nodiscard]] bool Transferring() const;

    Ref<IntVariable> _playingLevel;
    std::vector<int> _noHintLevels;
    Ref<FloatVariable> _loadingFinishedFasterDuration;
    Ref<BoolVariable> _isExtendedHint;
    Ref<BoolVariable> _hintsAutoMoveEnabled;
    Ref<BoolVariable> _isTransferring;
    Ref<BoolVariable> _isGameOn;
    Ref<BoolVariable> _isStuck;
    Ref<BoolVariable> _powerUpsTutorial;
    Ref<SimpleEvent> _onLockAllGameplayButtons;
    Ref<SimpleEvent> _onUnlockAllGameplayButtons;
    Ref<SimpleEvent> _onHideCurrentPowerUpTutorial;
    Ref<SimpleEvent> _onPowerUpUsageAllowed;
    Ref<SimpleEvent> _onCheckHintBuyUi;
    Ref<SimpleEvent> _onBottleInversionStarted;
    Ref<SimpleEvent> _onBottleInversionEnded;
    Ref<SimpleEvent> _onBottleInverted;
    Ref<BottleSelectedEvent> _onBottleSelected;
    Ref<BuyResourceEvent> _onBuyResource;
    Ref<UndoLastCommandEvent> _onUndoLastCommand;
    Ref<ExtraBottlesUsedModifiedEvent> _onExtraBottleAdded;
    Ref<IntVariable> _hintsOwned;
    Ref<ILevelBoard> _board;
    Ref<LevelManager> _levelManager;
    Ref<LevelSolver> _levelSolver;
    Ref<MovesMaker> _movesMaker;
    Ref<IHintIndicator> _hintIndicator;
    Ref<IHintView> _hintView;
    Ref<IPowerUpState> _hintPowerUp;

    std::optional<solver::Move> _nextMove;
    bool _isUndoHint = false;
    bool _showingHint = false;
    int _shownHintLevel = 0;
    bool _isFree = false;
    bool _tutorialMoveWatched = false;
    bool _lockingWatched = false;
    Routine _routine;
};

}  // namespace tj

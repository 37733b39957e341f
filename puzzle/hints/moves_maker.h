#pragma once

#include <vector>

#include "engine/routine/task.h"
#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "puzzle/solver/move.h"

namespace tj {

class BoolVariable;
class BottleClickEvent;
class BottleController;
class BottleSelectedEvent;
class ILevelBoard;
class IntVariable;
class SimpleEvent;

/// Plays moves for the player by tapping the two bottles of each move, so a played move takes exactly the
/// road of a move made by hand (selection, pour, animation, undo record, save). It completes a bottle
/// automatically when that is switched on remotely (after a pour into a bottle with room, the first other
/// bottle showing the same colour on top pours into it, again until it is full), and it plays the hinted
/// move when hints play themselves. A developer switch also presses the next-level button once the win
/// screen's animation has ended.
///
/// Data: `editorMakeMoves`, `autoSolveEnabled`, `autoSolveUnlock`, `playingLevel`, `isGameOn` (play is on:
/// no popup covers the board), `onBottleClick`, `onBottleTargetCompleted`, `onBottleTransferEnded`,
/// `onWinScreenAnimationEnded`, `nextLevelButton` (the calls a press of the win screen's next button makes),
/// `board`.
class MovesMaker final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    void AutoCompleteMove(BottleController* target);
    /// Plays the moves in the order given.
    void AutoMove(std::vector<solver::Move> moves);
    [[nodiscard]] bool IsPlaying() const { return _routine.IsRunning(); }

private:
    Routine PlayMoves(std::vector<solver::Move> moves);
    [[nodiscard]] bool PlayIsOn() const;

    bool _editorMakeMoves = false;
    Ref<BoolVariable> _autoSolveEnabled;
    Ref<IntVariable> _autoSolveUnlock;
    Ref<IntVariable> _playingLevel;
    Ref<BoolVariable> _isGameOn;
    Ref<BottleClickEvent> _onBottleClick;
    Ref<BottleSelectedEvent> _onBottleTargetCompleted;
    Ref<SimpleEvent> _onBottleTransferEnded;
    Ref<SimpleEvent> _onWinScreenAnimationEnded;
    Action _nextLevelButton;
    Ref<ILevelBoard> _board;

    bool _canMove = false;
    bool _canProceedToNextLevel = false;
    Routine _routine;
};

}  // namespace tj

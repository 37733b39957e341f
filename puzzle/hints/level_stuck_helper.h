#pragma once

#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/signal.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace tj {

class BoolVariable;
class CanvasGroup;
class Graphic;
class HiddenColorsController;
class ILevelBoard;
class LevelManager;
class LevelSolver;
class SimpleEvent;

/// Notices when the board has no move left and tells the player: the stuck panel shows until a move is
/// possible again (after an undo or an extra bottle) or the level ends. The board is stuck when the solver
/// finds no valid move on it; a board with only useless moves is not stuck. With hidden colours the answer
/// waits for the reveal that follows a pour. The flag it writes keeps the hint button from answering. The
/// panel fades in over 0.2 s (then `onGettingStuck` is raised, for the sound) and its arrows bounce towards
/// the undo and extra-bottle buttons; both fade out when the board moves again.
///
/// Data: `isTransferring`, `isGameOn`, `isStuck`, `isDisplayingCustomPosition`, `onBottleInverted`,
/// `onExtraBottleAdded`, `onUndoLastCommand`, `onGettingStuck`, `onLevelEnd`, `onHiddenColorsUpdated`,
/// `hiddenColorsController`, `levelSolver`, `levelManager`, `board`, and the panel: `stuckPanelMessage` (its
/// canvas group) and `arrows` (graphics that bounce down from where they stand).
class LevelStuckHelper final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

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
    void ShowPanel(bool isStuck);

    static constexpr float ANIMATION_DURATION = 0.2f;
    static constexpr float MOVE_DURATION = 0.4f;
    static constexpr float BOUNCE_DISTANCE = 65.0f;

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

    Ref<CanvasGroup> _stuckPanelMessage;
    std::vector<Ref<Graphic>> _arrows;

    std::vector<glm::vec2> _arrowAnchors;
    Tween _fadeTween;
    std::vector<Tween> _movingTweens;
    std::vector<Tween> _fadingTweens;
    bool _subscribed = false;
    bool _shown = false;
};

}  // namespace tj

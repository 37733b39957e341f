#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/signal.h"
#include "puzzle/level/level_board.h"
#include "puzzle/levels/level_records.h"

namespace tj {

class BallHighlighter;
class BoolVariable;
class BottleAnimator;
class BottleConfigurationManager;
class BottleController;
class BottleControllerVariable;
class BottleDisplay;
class BottleFilledEvent;
class BottleModifiedEvent;
class BottleSelector;
class BuyResourceEvent;
class ExtraBottlesUsedModifiedEvent;
class HiddenColorsController;
class IBoardMilestones;
class IPowerUpState;
using IPowerUpButton = IPowerUpState;
class IntVariable;
class LevelManager;
class LevelRestartEvent;
class SimpleEvent;
class StringVariable;
struct LevelStartedData;

/// What the layout and a few others see of the board: the pool of bottles, how many are in play, the
/// extra bottle, and the two notifications that a level's bottles are built and that the board must be laid
/// out again.
class IBottleManager : public ILevelBoard {
public:
    virtual void GiveExtraBottle() = 0;
    /// The pool and the number in play.
    Signal<BottleList, int> OnBottlesRepositioning;
};

/// A screen rectangle, in design units from the bottom left.
struct ScreenRectangle {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;
};

/// The one component that owns the board: the fixed pool of bottles in the scene, how many take part in the
/// level, their set-up at each level start, the two board-changing power-ups (extra bottle and restart),
/// the bookkeeping after every pour (pours in flight, the pause flag, the saved board, the milestones) and
/// the win test. It never creates or destroys bottles; those not in play stay where the scene put them.
///
/// A level start first ends whatever still moves on the board (lifts, drops, pours of the last level) and
/// empties the selection, so the new board starts at rest.
class BottleManager final : public IBottleManager {
public:
    void Describe(Fields& fields) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void Initialize(const LevelStartedData& levelStartedData);
    /// Whether anything still moves on the board: a pour, a lift or a drop.
    [[nodiscard]] bool IsMoving() const;
    void SetUninitialized() { _isInitialized = false; }
    void GiveExtraBottle() override;
    void RestartLevel();
    void RepositionBottles();
    [[nodiscard]] std::optional<ScreenRectangle> GetBottlesRect() const;
    [[nodiscard]] int IndexOf(const BottleController* bottleController) const;

    // ILevelBoard
    [[nodiscard]] BottleList BottleControllers() const override { return _bottleControllers; }
    [[nodiscard]] int ActiveBottles() const override { return _activeBottles; }
    [[nodiscard]] bool IsTransferring() const override;
    [[nodiscard]] int GetSelectedBottleIndex() const override;
    void Deselect() override;
    void BlockBottle(int index) override;
    void UnblockBottle(int index) override;

    [[nodiscard]] bool IsInitialized() const { return _isInitialized; }
    [[nodiscard]] int ExtraBottlesUsed() const { return _extraBottlesUsed; }
    /// Whether the tutorial counts the pour just finished as one of its steps; the tutorial installs it.
    void SetTutorialStepCheck(std::function<bool()> isValidStep) {
        _isValidTutorialStep = std::move(isValidStep);
    }

    void TriggerBottleModifiedEvent();
    void CheckWinCondition();

private:
    void UpdateScriptableVariables();
    void CheckBottlesFilled();
    void SetCurrentColors();
    void RaiseBottleModified();
    void StopEverything();
    [[nodiscard]] bool Gated(const Ref<IPowerUpButton>& button) const;
    [[nodiscard]] int CountFullBottles() const;
    [[nodiscard]] int WinCheckCount() const;

    std::vector<Ref<BottleController>> _bottleControllers;
    Ref<IntVariable> _extraBottlesOwned;
    Ref<IntVariable> _extraBottleCurrency;
    Ref<IntVariable> _transferringBottles;
    Ref<BoolVariable> _isTransferring;
    Ref<BoolVariable> _canPause;
    Ref<BoolVariable> _isGameOn;
    Ref<BoolVariable> _powerUpsTutorial;
    Ref<BoolVariable> _canSelect;
    Ref<BoolVariable> _isCustomPosition;
    Ref<BoolVariable> _isDisplayingCustomPosition;
    Ref<StringVariable> _selectedBottleModel;
    Ref<BottleControllerVariable> _selectedBottleController;
    Ref<BoolVariable> _restartInterstitialsEnabled;
    Ref<SimpleEvent> _onShowBottles;
    Ref<SimpleEvent> _onAddExtraBottle;
    Ref<SimpleEvent> _onAllBottlesFilled;
    Ref<SimpleEvent> _onAllTransfersCompleted;
    Ref<SimpleEvent> _onTutorialStep;
    Ref<SimpleEvent> _onHideCurrentPowerUpTutorial;
    Ref<SimpleEvent> _onPowerUpUsageAllowed;
    Ref<SimpleEvent> _onTransferCompleted;
    Ref<SimpleEvent> _onLastCommandUndo;
    Ref<BottleModifiedEvent> _onBottleModified;
    Ref<BottleFilledEvent> _onBottleFilled;
    Ref<LevelRestartEvent> _onLevelRestart;
    Ref<ExtraBottlesUsedModifiedEvent> _onExtraBottlesUsedModified;
    Ref<BuyResourceEvent> _onBuyResource;
    Ref<HiddenColorsController> _hiddenColorsController;
    Ref<LevelManager> _levelManager;
    Ref<BottleConfigurationManager> _bottleConfigurationManager;
    Ref<BottleDisplay> _bottleDisplay;
    Ref<BottleSelector> _bottleSelector;
    Ref<BallHighlighter> _highlighter;
    Ref<IPowerUpButton> _restartPowerUp;
    Ref<IPowerUpButton> _extraBottlePowerUp;
    Ref<IBoardMilestones> _milestonesController;

    std::function<bool()> _isValidTutorialStep;
    int _activeBottles = 0;
    bool _isInitialized = false;
    std::uint8_t _extraBottlesUsed = 0;
    LevelModel _currentLevel;
    std::vector<Color> _availableColors;
    int _prevFull = 0;
    bool _initialization = false;
    int _levelSubscription = 0;
    int _levelEndSubscription = 0;
};

}  // namespace tj

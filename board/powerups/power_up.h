#pragma once

#include <string>
#include <vector>

#include "engine/core/signal.h"
#include "engine/render/sprites.h"
#include "engine/routine/task.h"
#include "puzzle/level/power_up_state.h"

namespace tj {

class BoolEvent;
class BoolVariable;
class Button;
class Canvas;
class CanvasGroup;
class Image;
class IntVariable;
class Label;
class LocalizationSystem;
class PowerUpsController;
class Rect;
class SimpleEvent;
class TutorialManager;

/// What a power-up button does, so that its first-use tutorial is offered only when the use would be taken.
enum class PowerUpUse { Hint, Undo, Restart, ExtraBottle, Inversion };

/// One power-up button of the HUD: shown locked with its unlock level until the furthest level reaches
/// it, then active. The first time it becomes usable it teaches itself: the board is blocked, the HUD
/// controller points at the button with a message, and the first use is free. Power-ups unlocked within
/// the tutorial levels skip that. While the first-use tutorials are switched on, the power-up effects act
/// only when their button `IsActive` or `IsInitializing` (its tutorial runs).
///
/// Data: `use`, `startLevel`, `isTutorialCompleted`, `tutorialMessageKey`, `oneMoveMadeCondition`,
/// `skipTutorialOnAnyClick`, `hintsAutoMoveEnabled`, `isPlayingWinScreen`, `monetiseRestarts`,
/// `monetiseRestarts_p2e`, `isP2e`, `restartPowerUpInitializing` (the restart button only),
/// `onPowerUpUsageAllowed`, `onRecheckPowerUpsTutorials`, `onBlockInputsActiveEvent`,
/// `onBlockerClickedEvent`, `onHideCurrentPowerUpTutorial`, `canvasGroup` (the lock overlay), `unlockLevel`,
/// `images`, `inactiveItem`, `activeItem`, `disableObjects`, `remainingRestartsHolder`, `buttonGroup` (makes
/// the button answer), `buttonCanvas`, `tutorialManager`, `localizationSystem`, `controller`.
class PowerUp final : public IPowerUpState {
public:
    static constexpr const char* LOCALIZATION_KEY = "lvl";

    void Describe(Fields& fields) override;
    void Start() override;
    void OnDisable() override;

    [[nodiscard]] bool IsActive() const override { return _isActive; }
    [[nodiscard]] bool IsInitializing() const override { return _isInitializing; }
    [[nodiscard]] PowerUpUse Use() const { return _use; }
    [[nodiscard]] int StartLevel() const;
    [[nodiscard]] bool IsTutorialCompleted() const;
    [[nodiscard]] const std::string& TutorialMessageKey() const { return _tutorialMessageKey; }
    [[nodiscard]] bool MonetiseRestarts() const;

    void UpdateView(int level);
    void TryToggle(bool isActive);
    void Toggle(bool isActive);
    /// The controller shows this button's tutorial: it looks usable and waits for its free use.
    void OnTutorialShowed();
    /// The free use has been made (or a skippable tutorial was tapped away): the tutorial is done.
    void OnTutorialUnlocked();
    /// The tutorial was interrupted (the player left play): everything it held is let go, it is not
    /// counted as done, and the next check in play offers it again.
    void CancelTutorial();

    /// Asks the HUD controller to show this button's tutorial.
    Signal<PowerUp*> OnPowerUpUnlocked;

private:
    Routine TutorialRoutine();
    void SetUnlockLabel();
    void SetLockShown(bool shown);
    void StopListening();
    void EndSkippable();

    PowerUpUse _use = PowerUpUse::Hint;
    Ref<IntVariable> _startLevel;
    Ref<BoolVariable> _isTutorialCompleted;
    std::string _tutorialMessageKey;
    bool _oneMoveMadeCondition = false;
    bool _skipTutorialOnAnyClick = false;
    Ref<BoolVariable> _hintsAutoMoveEnabled;
    Ref<BoolVariable> _isPlayingWinScreen;
    Ref<BoolVariable> _monetiseRestarts;
    Ref<BoolVariable> _monetiseRestartsP2e;
    Ref<BoolVariable> _isP2e;
    Ref<BoolVariable> _restartPowerUpInitializing;
    Ref<SimpleEvent> _onPowerUpUsageAllowed;
    Ref<SimpleEvent> _onRecheckPowerUpsTutorials;
    Ref<BoolEvent> _onBlockInputsActiveEvent;
    Ref<SimpleEvent> _onBlockerClickedEvent;
    Ref<SimpleEvent> _onHideCurrentPowerUpTutorial;
    Ref<CanvasGroup> _canvasGroup;
    Ref<Label> _unlockLevel;
    std::vector<Ref<Image>> _images;
    SpriteRef _inactiveItem;
    SpriteRef _activeItem;
    std::vector<Ref<Rect>> _disableObjects;
    Ref<Rect> _remainingRestartsHolder;
    Ref<CanvasGroup> _buttonGroup;
    Ref<Canvas> _buttonCanvas;
    Ref<TutorialManager> _tutorialManager;
    Ref<LocalizationSystem> _localizationSystem;
    Ref<PowerUpsController> _controller;

    bool _isActive = false;
    bool _isInitializing = false;
    bool _isInitialized = false;
    bool _listeningForUse = false;
    bool _listeningForBlocker = false;
    bool _overridingSorting = false;
    Routine _tutorial;
};

}  // namespace tj

#pragma once

#include <vector>

#include <glm/vec2.hpp>

#include "engine/routine/scheduler.h"
#include "engine/routine/task.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace tj {

class BoolVariable;
class BottleManager;
class BottleSelector;
class CanvasGroup;
class CommandManager;
class IntVariable;
class Label;
class LevelManager;
class LocalizationSystem;
class PowerUp;
class Rect;
class SimpleEvent;
class Image;
class UIStateBase;
class UISystem;
struct LevelStartedData;

/// The HUD's keeper of the power-up buttons' first-use tutorials. At each level start, after each pour and
/// after a tutorial has been completed it lets every button check its unlock level; a button that becomes
/// usable asks for its tutorial, and the controller shows one at a time: the gameplay buttons lock, a
/// message and a bouncing arrow point at the button, and the button alone answers until its free use.
///
/// A tutorial is begun only when its use would be taken right then and no other one runs, so the board is
/// never blocked for a use that cannot happen. Leaving play in the middle cancels it wholly (the board and
/// the buttons are let go, the tutorial is not counted as done) and the next check in play offers it again.
///
/// Data: `powerUps`, `powerUpsTutorial`, `currentLevel`, `arrowDown`, `arrowPositionOffset`,
/// `arrowMoveDistance`, `arrowMoveDuration`, `messageContainer`, `messageText`, `messagePositionOffset`,
/// `messageScreenOffset`, `fadeDuration`, `onTransferCompleted`, `onRecheckPowerUpsTutorials`,
/// `onHideCurrentPowerUpTutorial`, `onLockGameplayButtons`, `onUnlockGameplayButtons`, `uiSystem`,
/// `gameplayState`, `emptyState`, `levelManager`, `localizationSystem`, and for the test whether a use
/// would be taken: `bottleSelector`, `bottleManager`, `commandManager`, `isStuck`, `isGameOn`,
/// `isTransferring`.
class PowerUpsController final : public Component {
public:
    static constexpr float kSecondCheckDelay = 0.4f;

    void Describe(Fields& fields) override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    void CheckPowerUps();
    void ShowTutorial(PowerUp& powerUp);
    void FinishTutorial();
    void HideTutorial();

    [[nodiscard]] PowerUp* TutorialPowerUp() const { return _tutorialPowerUp.Get(); }
    /// Some button's first-use tutorial has begun and not ended.
    [[nodiscard]] bool AnyIsInitializing() const;
    void SetAnyIsInitializing(bool value) { _anyIsInitializing = value; }
    /// Whether the power-up's use would be taken now, free.
    [[nodiscard]] bool WouldAccept(const PowerUp& powerUp) const;
    void BlockBoard();
    void UnblockBoard();

    /// The horizontal clamp of the message, from the safe width `w`, the screen width and half the
    /// message's width `h` (all in screen units): where the message's centre may stand.
    struct MessageClamp {
        float min = 0;
        float max = 0;
    };
    [[nodiscard]] static MessageClamp ComputeMessageClamp(float safeWidth, float screenWidth, float halfWidth,
                                                          float screenOffset);

private:
    Routine StartUp();
    void OnStateChanged(UIStateBase* newState);
    [[nodiscard]] int GameStateLevel() const;

    std::vector<Ref<PowerUp>> _powerUps;
    Ref<BoolVariable> _powerUpsTutorial;
    Ref<IntVariable> _currentLevel;
    Ref<Image> _arrowDown;
    glm::vec2 _arrowPositionOffset{0, 150};
    glm::vec2 _arrowMoveDistance{0, 30};
    float _arrowMoveDuration = 0.45f;
    Ref<CanvasGroup> _messageContainer;
    Ref<Label> _messageText;
    glm::vec2 _messagePositionOffset{0, 150};
    float _messageScreenOffset = 20;
    float _fadeDuration = 0.25f;
    Ref<SimpleEvent> _onTransferCompleted;
    Ref<SimpleEvent> _onRecheckPowerUpsTutorials;
    Ref<SimpleEvent> _onHideCurrentPowerUpTutorial;
    Ref<SimpleEvent> _onLockGameplayButtons;
    Ref<SimpleEvent> _onUnlockGameplayButtons;
    Ref<UISystem> _uiSystem;
    Ref<UIStateBase> _gameplayState;
    Ref<UIStateBase> _emptyState;
    Ref<LevelManager> _levelManager;
    Ref<LocalizationSystem> _localizationSystem;
    Ref<BottleSelector> _bottleSelector;
    Ref<BottleManager> _bottleManager;
    Ref<CommandManager> _commandManager;
    Ref<BoolVariable> _isStuck;
    Ref<BoolVariable> _isGameOn;
    Ref<BoolVariable> _isTransferring;

    Ref<PowerUp> _tutorialPowerUp;
    bool _anyIsInitializing = false;
    bool _listeningForFinish = false;
    int _level = -1;
    bool _isFirstTime = true;
    float _screenContainerWidth = 0;
    Tween _arrowBounce;
    Tween _arrowFade;
    Tween _messageFade;
    Routine _startUp;
    TimerHandle _secondCheck;
};

}  // namespace tj

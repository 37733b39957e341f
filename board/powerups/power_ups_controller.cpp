/*
 * Drives the power-up tutorials from events: a level start, a finished pour, a recheck request or
 * a return to play runs CheckPowerUps, which has each button refresh its view. A button may answer
 * through OnPowerUpUnlocked, and ShowTutorial then takes the single slot `_tutorialPowerUp`,
 * places the message and arrow and waits for the hide event. That event leads to FinishTutorial,
 * while leaving play goes through OnStateChanged and cancels instead. Both ways end in
 * HideTutorial, which frees the slot for the next request.
 */
#include "board/powerups/power_ups_controller.h"

#include <algorithm>
#include <utility>

#include "board/manager/bottle_manager.h"
#include "board/powerups/power_up.h"
#include "board/selection/bottle_selector.h"
#include "board/tutorial/aid_texts.h"
#include "board/tutorial/aid_tweens.h"
#include "engine/scene/fields.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect.h"
#include "framework/events/event_assets.h"
#include "framework/localization/localization_system.h"
#include "framework/ui/ui_state.h"
#include "framework/ui/ui_system.h"
#include "framework/variables/variable_kinds.h"
#include "puzzle/bottle/bottle_controller.h"
#include "puzzle/level/game_state_variable.h"
#include "puzzle/level/level_manager.h"
#include "puzzle/model/bottle_settings.h"
#include "puzzle/undo/command_manager.h"

namespace tj {

void PowerUpsController::Describe(Fields& fields) {
    fields("powerUps", _powerUps);
    fields.Required("powerUpsTutorial", _powerUpsTutorial);
    fields.Required("currentLevel", _currentLevel);
    fields("arrowDown", _arrowDown);
    fields("arrowPositionOffset", _arrowPositionOffset);
    fields("arrowMoveDistance", _arrowMoveDistance);
    fields("arrowMoveDuration", _arrowMoveDuration);
    fields("messageContainer", _messageContainer);
    fields("messageText", _messageText);
    fields("messagePositionOffset", _messagePositionOffset);
    fields("messageScreenOffset", _messageScreenOffset);
    fields("fadeDuration", _fadeDuration);
    fields("onTransferCompleted", _onTransferCompleted);
    fields("onRecheckPowerUpsTutorials", _onRecheckPowerUpsTutorials);
    fields("onHideCurrentPowerUpTutorial", _onHideCurrentPowerUpTutorial);
    fields("onLockGameplayButtons", _onLockGameplayButtons);
    fields("onUnlockGameplayButtons", _onUnlockGameplayButtons);
    fields("uiSystem", _uiSystem);
    fields("gameplayState", _gameplayState);
    fields("emptyState", _emptyState);
    fields.Required("levelManager", _levelManager);
    fields("localizationSystem", _localizationSystem);
    fields.Required("bottleSelector", _bottleSelector);
    fields.Required("bottleManager", _bottleManager);
    fields("commandManager", _commandManager);
    fields("isStuck", _isStuck);
    fields("isGameOn", _isGameOn);
    fields("isTransferring", _isTransferring);
}

void PowerUpsController::Start() {
    _startUp = StartUp();
}

Routine PowerUpsController::StartUp() {
    if (_messageContainer) {
        if (auto* rect = _messageContainer->GetNode().GetComponent<Rect>()) {
            // Holds half of the message's width, not the whole: ShowTutorial passes it on as the
            // `halfWidth` of ComputeMessageClamp.
            _screenContainerWidth = rect->Width() / 2;
        }
        _messageContainer->SetAlpha(0);
    }
    if (_arrowDown) {
        _arrowDown->SetAlpha(0);
    }
    _isFirstTime = true;
    // The message and arrow are made transparent before this exit, so they stay unseen when the
    // tutorials are switched off.
    if (!_powerUpsTutorial->Value()) {
        co_return;
    }
    // CheckPowerUps reads the level from the game state, so the first check waits until the level
    // manager has one.
    auto started = Until([this] { return _levelManager->CurrentState() != nullptr; });
    co_await started;
    CheckPowerUps();
}

void PowerUpsController::OnEnable() {
    _levelManager->OnLevelStarted.Connect(*this, [this](const LevelStartedData&) { CheckPowerUps(); });
    if (_uiSystem) {
        _uiSystem->onStateChanged.Connect(*this, [this](UIStateBase* state, bool) { OnStateChanged(state); });
    }
    // Either event reference may be unset in the data and is then skipped; the level start and the
    // state change still trigger checks.
    for (auto* event : {_onTransferCompleted.Get(), _onRecheckPowerUpsTutorials.Get()}) {
        if (event != nullptr) {
            event->Subscribe(*this, [this] { CheckPowerUps(); });
        }
    }
    for (auto& powerUp : _powerUps) {
        if (powerUp) {
            powerUp->OnPowerUpUnlocked.Connect(*this, [this](PowerUp* button) { ShowTutorial(*button); });
        }
    }
}

// Also drops the hide event, which ShowTutorial subscribes to rather than OnEnable.
// `_listeningForFinish` has to be cleared with it: left true, the next ShowTutorial would skip
// subscribing and its tutorial would never reach FinishTutorial. Stopping the timer keeps a
// pending second check from running while disabled.
void PowerUpsController::OnDisable() {
    if (_levelManager) {
        _levelManager->OnLevelStarted.DisconnectOwner(*this);
    }
    if (_uiSystem) {
        _uiSystem->onStateChanged.DisconnectOwner(*this);
    }
    for (auto* event : {_onTransferCompleted.Get(), _onRecheckPowerUpsTutorials.Get(),
                        _onHideCurrentPowerUpTutorial.Get()}) {
        if (event != nullptr) {
            event->Unsubscribe(*this);
        }
    }
    _listeningForFinish = false;
    for (auto& powerUp : _powerUps) {
        if (powerUp) {
            powerUp->OnPowerUpUnlocked.DisconnectOwner(*this);
        }
    }
    _secondCheck.Stop();
}

int PowerUpsController::GameStateLevel() const {
    const GameStateVariable* state = _levelManager->CurrentState();
    return state != nullptr ? state->Value().CurrentLevel : 0;
}

void PowerUpsController::CheckPowerUps() {
    if (!_powerUpsTutorial->Value()) {
        return;
    }
    // Runs on each call, even those that return below, so the buttons are refreshed after every
    // pour and not only at a new level.
    for (auto& powerUp : _powerUps) {
        if (powerUp) {
            powerUp->UpdateView(_currentLevel->Value());
        }
    }
    // A new level earns exactly one delayed repeat. Going from 6 to 7 sets the flag, stores 7 and
    // starts the timer; 0.4 s later the level still equals `_level` and the flag is false, so the
    // repeat returns and the chain ends. `_level` starts at -1, so even level 0, the value used
    // without a game state, counts as new at first.
    const int level = GameStateLevel();
    if (level != _level) {
        _isFirstTime = true;
    } else if (!_isFirstTime) {
        return;
    }
    _isFirstTime = false;
    _level = level;
    // A button reaching its level shows locked at the first check and asks for its tutorial at the next.
    _secondCheck.Stop();
    _secondCheck = GetWorld().GetScheduler().After(*this, kSecondCheckDelay, [this] { CheckPowerUps(); });
}

// Joins the flag set through SetAnyIsInitializing with the buttons' own state, so a tutorial
// counts as running if either says so.
bool PowerUpsController::AnyIsInitializing() const {
    return _anyIsInitializing ||
           std::any_of(_powerUps.begin(), _powerUps.end(),
                       [](const Ref<PowerUp>& button) { return button && button->IsInitializing(); });
}

bool PowerUpsController::WouldAccept(const PowerUp& powerUp) const {
    // Unset optional references do not stand in the way here: without `_isGameOn` the game counts
    // as on, and without a UI system or gameplay state it counts as in play.
    const bool gameOn = !_isGameOn || _isGameOn->Value();
    const bool transferring =
        (_isTransferring && _isTransferring->Value()) || _bottleManager->IsTransferring();
    const bool inPlay = !_uiSystem || !_gameplayState || _uiSystem->CurrentState() == _gameplayState.Get();
    if (!gameOn || transferring || !inPlay) {
        return false;
    }
    // A button the player cannot see or reach (a replayed tutorial level hides the bar) teaches nothing.
    const auto reach = CanvasGroup::At(powerUp.GetNode());
    if (!powerUp.GetNode().ActiveInHierarchy() || reach.alpha <= 0 || !reach.blocksRaycasts) {
        return false;
    }
    const BottleList bottles = _bottleManager->BottleControllers();
    // The smaller of the two counts keeps `begin() + active` inside the list. With 14 bottles
    // listed and 12 active, inversion looks at the first 12, and an extra bottle is possible
    // because 12 < 14; with all 14 active it is refused.
    const int active = std::min(static_cast<int>(bottles.size()), _bottleManager->ActiveBottles());
    switch (powerUp.Use()) {
        case PowerUpUse::Hint:
            return !(_isStuck && _isStuck->Value());
        case PowerUpUse::Undo:
            return _commandManager && _commandManager->UndoPossible();
        case PowerUpUse::Restart:
            return !_levelManager->IsLevelRestarted(bottles);
        case PowerUpUse::ExtraBottle:
            return _bottleManager->ExtraBottlesUsed() < BottleSettings::MAXIMUM_EXTRA_BOTTLES &&
                   active < static_cast<int>(bottles.size());
        case PowerUpUse::Inversion:
            return std::any_of(bottles.begin(), bottles.begin() + active,
                               [](const Ref<BottleController>& bottle) {
                                   return BottleController::CanInvert(bottle.Get());
                               });
    }
    return false;
}

// Holds the bottles only. The gameplay buttons are locked separately, by the event ShowTutorial
// raises, so releasing one does not release the other.
void PowerUpsController::BlockBoard() {
    _bottleSelector->BlockAllBottles();
}

void PowerUpsController::UnblockBoard() {
    _bottleSelector->UnblockAllBottles();
}

// Keeps the message off the screen edges, with a margin that grows as the message gets narrower.
// For safe and screen widths of 1080, a half width of 200 and an offset of 20, the margin is 20 *
// (1 + 2 * 280 / 200) = 76, so the centre may stand from 276 to 804. With a half width of 300, 4 *
// 300 exceeds 1080, the margin is 0 and the range is 300 to 780.
PowerUpsController::MessageClamp PowerUpsController::ComputeMessageClamp(float safeWidth, float screenWidth,
                                                                         float halfWidth,
                                                                         float screenOffset) {
    float margin = 0;
    if (halfWidth > 0 && safeWidth > 4 * halfWidth) {
        margin = screenOffset * (1 + 2 * (safeWidth - 4 * halfWidth) / halfWidth);
    }
    MessageClamp clamp{halfWidth + margin + (screenWidth - safeWidth) / 2, safeWidth - margin - halfWidth};
    // A message wider than the space crosses the bounds: a half width of 600 gives 600 and 480.
    // They are swapped because std::clamp requires its lower bound not to exceed the upper.
    if (clamp.max < clamp.min) {
        std::swap(clamp.min, clamp.max);
    }
    return clamp;
}

void PowerUpsController::ShowTutorial(PowerUp& powerUp) {
    if (_tutorialPowerUp) {
        return;  // one tutorial at a time; the next check offers the other again
    }
    // The slot is taken before the lock event goes out, so a request raised by one of its
    // listeners already meets the early return above.
    _tutorialPowerUp.Reset(&powerUp);
    if (_onLockGameplayButtons) {
        _onLockGameplayButtons->Invoke();
    }
    const glm::vec2 button = powerUp.GetNode().WorldPosition();
    if (_messageContainer) {
        const float screenWidth = 1080;
        const auto clamp =
            ComputeMessageClamp(screenWidth, screenWidth, _screenContainerWidth, _messageScreenOffset);
        const glm::vec2 at{
            std::clamp(button.x + _arrowPositionOffset.x + _messagePositionOffset.x, clamp.min, clamp.max),
            button.y + _arrowPositionOffset.y + _messagePositionOffset.y};
        _messageContainer->GetNode().SetWorldPosition(at);
        if (_messageText) {
            ShowLocalized(*_messageText, _localizationSystem.Get(), powerUp.TutorialMessageKey(),
                          TextCase::Capitalized);
        }
        // An earlier tutorial may still be fading out; its tween is killed so that the two do not
        // pull the alpha in opposite directions.
        _messageFade.Kill();
        _messageFade = FadeGroup(*_messageContainer, 1, _fadeDuration);
    }
    if (_arrowDown) {
        Node& arrow = _arrowDown->GetNode();
        arrow.SetWorldPosition(button + _arrowPositionOffset);
        _arrowFade.Kill();
        _arrowFade = FadeGraphic(*_arrowDown, 1, _fadeDuration);
        _arrowBounce.Kill();
        // The bounce target is built from the local position, so the arrow must already have been
        // moved to this button.
        _arrowBounce = Bob(arrow, arrow.LocalPosition() + _arrowMoveDistance, _arrowMoveDuration);
    }
    // Subscribed before OnTutorialShowed, so a hide event raised within that call is still heard;
    // the flag prevents a second subscription.
    if (_onHideCurrentPowerUpTutorial && !_listeningForFinish) {
        _listeningForFinish = true;
        _onHideCurrentPowerUpTutorial->Subscribe(*this, [this] { FinishTutorial(); });
    }
    powerUp.OnTutorialShowed();
}

void PowerUpsController::FinishTutorial() {
    if (_listeningForFinish && _onHideCurrentPowerUpTutorial) {
        _onHideCurrentPowerUpTutorial->Unsubscribe(*this);
    }
    _listeningForFinish = false;
    if (_onUnlockGameplayButtons) {
        // The slot is still held during this event, so a tutorial requested by its listeners is
        // turned away until HideTutorial has run.
        _onUnlockGameplayButtons->Invoke();
    }
    HideTutorial();
}

// Clears only the display and the slot. Ending the subscription and unlocking the gameplay buttons
// is left to the callers, which both do so.
void PowerUpsController::HideTutorial() {
    _anyIsInitializing = false;
    if (_messageContainer) {
        _messageFade.Kill();
        _messageFade = FadeGroup(*_messageContainer, 0, _fadeDuration);
    }
    if (_arrowDown) {
        _arrowFade.Kill();
        _arrowFade = FadeGraphic(*_arrowDown, 0, _fadeDuration);
    }
    _arrowBounce.Kill();
    _tutorialPowerUp.Reset();
}

void PowerUpsController::OnStateChanged(UIStateBase* newState) {
    const bool inPlay = newState == _gameplayState.Get() || newState == _emptyState.Get();
    // Entering the empty state neither cancels a running tutorial nor starts a check.
    if (inPlay) {
        // Back in play: a tutorial cancelled on the way out is offered again.
        if (newState == _gameplayState.Get()) {
            CheckPowerUps();
        }
        return;
    }
    const bool anyRunning = _tutorialPowerUp || AnyIsInitializing();
    if (!anyRunning) {
        return;
    }
    // Listening ends before the buttons are cancelled, so a hide event raised on the way cannot
    // run FinishTutorial and unlock the gameplay buttons twice.
    if (_listeningForFinish && _onHideCurrentPowerUpTutorial) {
        _onHideCurrentPowerUpTutorial->Unsubscribe(*this);
    }
    _listeningForFinish = false;
    HideTutorial();
    // Goes by each button's own state, since HideTutorial has already emptied `_tutorialPowerUp`.
    for (auto& powerUp : _powerUps) {
        if (powerUp && powerUp->IsInitializing()) {
            powerUp->CancelTutorial();
        }
    }
    if (_onUnlockGameplayButtons) {
        _onUnlockGameplayButtons->Invoke();
    }
}

}  // namespace tj

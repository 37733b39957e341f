/*
 * Turns level, win-screen and start-press events into two kinds of HUD change: the six buttons go
 * interactable or not together, and the level caption is shown or hidden. OnEnable makes the
 * subscriptions and OnDisable drops them. No current state is read on enable, so the HUD stays as
 * it was until the first event arrives. Scene references are tested before use, so a HUD without
 * some of them still works with the rest.
 */
#include "board/hud/ui_manager.h"

#include "board/hud/hud_hooks.h"
#include "engine/scene/fields.h"
#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"
#include "framework/events/event_assets.h"
#include "puzzle/level/level_manager.h"
#include "puzzle/level/level_started_data.h"

namespace tj {

void UiManager::Describe(Fields& fields) {
    fields("settingsButton", _settingsButton);
    fields("mainMenuButton", _mainMenuButton);
    fields("shopButton", _shopButton);
    fields("restartButton", _restartButton);
    fields("undoButton", _undoButton);
    fields("extraBottleButton", _extraBottleButton);
    fields("winScreenAnimator", _winScreenAnimator);
    fields("onStartLevelPress", _onStartLevelPress);
    fields("levelManager", _levelManager);
    fields("levelText", _levelText);
}

void UiManager::OnEnable() {
    if (_levelManager) {
        _endedSubscription = _levelManager->OnLevelEnded.Connect(*this, [this] { DisableLevelText(); });
        _startedSubscription =
            _levelManager->OnLevelStarted.Connect(*this, [this](const LevelStartedData& data) {
                EnableLevelText(data);
                // A restart brings the caption back but leaves the buttons as they are; a start
                // that isn't a restart also enables them.
                if (!data.IsLevelRestart) {
                    EnableUI();
                }
            });
    }
    if (_winScreenAnimator) {
        _winSubscription =
            _winScreenAnimator->OnWinScreenAnimationStarted.Connect(*this, [this] { DisableUI(); });
    }
    if (_onStartLevelPress) {
        _onStartLevelPress->Subscribe(*this, [this] { EnableUI(); });
    }
}

void UiManager::OnDisable() {
    // Signals are released by the ids OnEnable stored, the event asset by its owner.
    if (_levelManager) {
        _levelManager->OnLevelEnded.Disconnect(_endedSubscription);
        _levelManager->OnLevelStarted.Disconnect(_startedSubscription);
    }
    if (_winScreenAnimator) {
        _winScreenAnimator->OnWinScreenAnimationStarted.Disconnect(_winSubscription);
    }
    if (_onStartLevelPress) {
        _onStartLevelPress->Unsubscribe(*this);
    }
}

void UiManager::ToggleUI(bool isActive) {
    // The list holds addresses of the references, so none is copied; an unassigned button is
    // skipped and the others still switch.
    for (const auto* button : {&_settingsButton, &_mainMenuButton, &_shopButton, &_restartButton,
                               &_undoButton, &_extraBottleButton}) {
        if (*button) {
            (*button)->SetInteractable(isActive);
        }
    }
}

void UiManager::EnableLevelText(const LevelStartedData&) {
    if (_levelText) {
        _levelText->SetEnabled(true);
    }
}

void UiManager::DisableLevelText() {
    if (_levelText) {
        _levelText->SetEnabled(false);
    }
}

}  // namespace tj

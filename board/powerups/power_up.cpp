/*
 * Runs a power-up button from locked, through a first-use tutorial, to unlocked. UpdateView
 * compares the level with the start level, and TryToggle either sets the look through Toggle or
 * starts TutorialRoutine. The routine blocks the board and announces the tutorial,
 * OnTutorialShowed opens the button for its use, and OnTutorialUnlocked or CancelTutorial ends it
 * and unblocks the board. A flag on the controller, shared by the power-ups, keeps two tutorials
 * from running at once.
 */
#include "board/powerups/power_up.h"

#include "board/powerups/power_ups_controller.h"
#include "board/tutorial/aid_texts.h"
#include "board/tutorial/tutorial_manager.h"
#include "engine/routine/scheduler.h"
#include "engine/scene/fields.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect.h"
#include "framework/events/event_assets.h"
#include "framework/localization/localization_system.h"
#include "framework/variables/variable_kinds.h"

namespace tj {
namespace {

constexpr int kSortingAboveBlocker = 1000;

}  // namespace

void PowerUp::Describe(Fields& fields) {
    fields.Enum("use", _use,
                {{"Hint", PowerUpUse::Hint},
                 {"Undo", PowerUpUse::Undo},
                 {"Restart", PowerUpUse::Restart},
                 {"ExtraBottle", PowerUpUse::ExtraBottle},
                 {"Inversion", PowerUpUse::Inversion}});
    fields.Required("startLevel", _startLevel);
    fields.Required("isTutorialCompleted", _isTutorialCompleted);
    fields("tutorialMessageKey", _tutorialMessageKey);
    fields("oneMoveMadeCondition", _oneMoveMadeCondition);
    fields("skipTutorialOnAnyClick", _skipTutorialOnAnyClick);
    fields("hintsAutoMoveEnabled", _hintsAutoMoveEnabled);
    fields("isPlayingWinScreen", _isPlayingWinScreen);
    fields("monetiseRestarts", _monetiseRestarts);
    fields("monetiseRestarts_p2e", _monetiseRestartsP2e);
    fields("isP2e", _isP2e);
    fields("restartPowerUpInitializing", _restartPowerUpInitializing);
    fields("onPowerUpUsageAllowed", _onPowerUpUsageAllowed);
    fields("onRecheckPowerUpsTutorials", _onRecheckPowerUpsTutorials);
    fields("onBlockInputsActiveEvent", _onBlockInputsActiveEvent);
    fields("onBlockerClickedEvent", _onBlockerClickedEvent);
    fields("onHideCurrentPowerUpTutorial", _onHideCurrentPowerUpTutorial);
    fields("canvasGroup", _canvasGroup);
    fields("unlockLevel", _unlockLevel);
    fields("images", _images);
    fields("inactiveItem", _inactiveItem);
    fields("activeItem", _activeItem);
    fields("disableObjects", _disableObjects);
    fields("remainingRestartsHolder", _remainingRestartsHolder);
    fields("buttonGroup", _buttonGroup);
    fields("buttonCanvas", _buttonCanvas);
    fields.Required("tutorialManager", _tutorialManager);
    fields("localizationSystem", _localizationSystem);
    fields.Required("controller", _controller);
}

void PowerUp::Start() {
    // Power-ups that unlock within the tutorial levels are taught by those levels, not by a tutorial.
    if (_tutorialManager->IsTutorialLevel(StartLevel()) && !_isTutorialCompleted->Value()) {
        _isTutorialCompleted->SetValue(true);
    }
    SetUnlockLabel();
}

void PowerUp::OnDisable() {
    // Disabling the button in the middle of its tutorial would otherwise leave the board blocked
    // and the shared flag set.
    if (_isInitializing) {
        CancelTutorial();
    }
    _tutorial.Stop();
}

int PowerUp::StartLevel() const {
    return _startLevel->Value();
}

bool PowerUp::IsTutorialCompleted() const {
    return _isTutorialCompleted->Value();
}

// The p2e variable decides which of the two flags counts. A missing variable reads as false, so
// without the chosen flag restarts are not monetised.
bool PowerUp::MonetiseRestarts() const {
    const bool p2e = _isP2e && _isP2e->Value();
    const auto& flag = p2e ? _monetiseRestartsP2e : _monetiseRestarts;
    return flag && flag->Value();
}

void PowerUp::SetUnlockLabel() {
    if (_unlockLevel) {
        ShowLocalized(*_unlockLevel, _localizationSystem.Get(), LOCALIZATION_KEY, TextCase::Capitalized,
                      {LocArg(StartLevel())});
    }
}

void PowerUp::SetLockShown(bool shown) {
    if (_canvasGroup) {
        _canvasGroup->SetAlpha(shown ? 1.0f : 0.0f);
        // OnTutorialShowed switches this node off, so restoring the alpha alone would not bring
        // the lock back.
        if (shown) {
            _canvasGroup->GetNode().SetActive(true);
        }
    }
}

void PowerUp::UpdateView(int level) {
    TryToggle(level >= StartLevel());
}

void PowerUp::TryToggle(bool isActive) {
    // While any tutorial runs, the looks stay frozen. Toggle clears the shared flag, so letting
    // another button through here would end the running tutorial's hold on it.
    if (_controller->AnyIsInitializing()) {
        return;
    }
    if (!isActive) {
        Toggle(false);
        return;
    }
    const bool winPlaying = _isPlayingWinScreen && _isPlayingWinScreen->Value();
    // The tutorial needs an earlier Toggle to have set the first look. With start level 5 and the
    // tutorial not done, the first check at level 5 shows the button locked, and a later check may
    // start the tutorial. Passing IsTutorialCompleted to Toggle means that reaching the level does
    // not unlock the button by itself.
    if (_isActive || !_isInitialized || IsTutorialCompleted() || winPlaying) {
        Toggle(IsTutorialCompleted());
        return;
    }
    // The routine waits a frame before it sets any flag, so several checks within that frame must
    // not start it again.
    if (!_tutorial.IsRunning()) {
        _tutorial = TutorialRoutine();
    }
}

// Sets the look and also closes any tutorial state, both this button's own and the shared flag. It
// should therefore not be called while another button's tutorial is running.
void PowerUp::Toggle(bool isActive) {
    _isActive = isActive;
    _controller->SetAnyIsInitializing(false);
    _isInitializing = false;
    _isInitialized = true;
    if (_restartPowerUpInitializing) {
        _restartPowerUpInitializing->SetValue(false);
    }
    for (auto& image : _images) {
        if (image) {
            image->SetSprite((isActive ? _activeItem : _inactiveItem).Get());
        }
    }
    SetLockShown(!isActive);
    for (auto& object : _disableObjects) {
        if (object) {
            // The restart badge needs a second condition: an unlocked button shows its other
            // objects, but the badge appears only if restarts are monetised as well.
            const bool isRestartBadge = object == _remainingRestartsHolder;
            object->GetNode().SetActive(isActive && (!isRestartBadge || MonetiseRestarts()));
        }
    }
    SetUnlockLabel();
}

Routine PowerUp::TutorialRoutine() {
    auto nextFrame = NextFrame();
    // The conditions below are tested after the wait, not before it, because they can change
    // within that frame.
    co_await nextFrame;
    SetUnlockLabel();
    // Another button may have begun its tutorial in the same check, or the use would be refused now (nothing
    // to undo, the first position, a stuck board...): blocking the board for a use that cannot happen would
    // trap the player. A later check tries again.
    if (_controller->AnyIsInitializing() || !_controller->WouldAccept(*this)) {
        co_return;
    }
    // There is no co_await between the check above and the setting of the shared flag, so another
    // button's routine cannot claim the tutorial in between.
    _controller->BlockBoard();
    _isInitializing = true;
    _controller->SetAnyIsInitializing(true);
    if (_restartPowerUpInitializing) {
        _restartPowerUpInitializing->SetValue(true);
    }
    // In this mode a click on the blocker is enough to complete the tutorial, so the player need
    // not use the button itself. It applies when the tutorial is marked skippable and automatic
    // hint moves are switched on.
    if (_skipTutorialOnAnyClick && _hintsAutoMoveEnabled && _hintsAutoMoveEnabled->Value()) {
        if (_onBlockerClickedEvent) {
            _listeningForBlocker = true;
            _onBlockerClickedEvent->Subscribe(*this, [this] {
                _onBlockerClickedEvent->Unsubscribe(*this);
                // Cleared together with the subscription, so that EndSkippable, reached through
                // OnTutorialUnlocked, does not unsubscribe a second time.
                _listeningForBlocker = false;
                if (_hintsAutoMoveEnabled && _hintsAutoMoveEnabled->Value()) {
                    OnTutorialUnlocked();
                    if (_onHideCurrentPowerUpTutorial) {
                        _onHideCurrentPowerUpTutorial->Invoke();
                    }
                }
            });
        }
        if (_onBlockInputsActiveEvent) {
            _onBlockInputsActiveEvent->Invoke(true);
        }
        if (_buttonCanvas) {
            _overridingSorting = true;
            _buttonCanvas->SetOverrideSorting(true);
            _buttonCanvas->SetOrder(kSortingAboveBlocker);
        }
    }
    // Sent last, when the board is blocked and the flags are set, so listeners find the tutorial
    // fully begun.
    OnPowerUpUnlocked.Emit(this);
}

// Gives the button its unlocked sprite and hides the lock while _isActive is still unset; the full
// unlocked state comes with Toggle(true) after the use.
void PowerUp::OnTutorialShowed() {
    for (auto& image : _images) {
        if (image) {
            image->SetSprite(_activeItem.Get());
        }
    }
    // The flag keeps a repeated call from subscribing twice, and tells StopListening whether there
    // is anything to undo.
    if (_onPowerUpUsageAllowed && !_listeningForUse) {
        _listeningForUse = true;
        _onPowerUpUsageAllowed->Subscribe(*this, [this] { OnTutorialUnlocked(); });
    }
    if (_canvasGroup) {
        _canvasGroup->GetNode().SetActive(false);
    }
    if (_buttonGroup) {
        _buttonGroup->SetInteractable(true);
    }
}

// Undoes just what the flags say was set up, so it can be called after an ordinary tutorial, or
// twice in a row, without effect.
void PowerUp::EndSkippable() {
    if (_listeningForBlocker && _onBlockerClickedEvent) {
        _onBlockerClickedEvent->Unsubscribe(*this);
    }
    _listeningForBlocker = false;
    if (_overridingSorting) {
        _overridingSorting = false;
        if (_onBlockInputsActiveEvent) {
            _onBlockInputsActiveEvent->Invoke(false);
        }
        if (_buttonCanvas) {
            _buttonCanvas->SetOverrideSorting(false);
        }
    }
}

void PowerUp::StopListening() {
    if (_listeningForUse && _onPowerUpUsageAllowed) {
        _onPowerUpUsageAllowed->Unsubscribe(*this);
    }
    _listeningForUse = false;
}

void PowerUp::OnTutorialUnlocked() {
    Toggle(true);
    EndSkippable();
    // Has to be saved before the recheck event. For an active button TryToggle calls
    // Toggle(IsTutorialCompleted()), so a value still false at that point would lock the button
    // again.
    _isTutorialCompleted->SetValue(true);
    _controller->UnblockBoard();
    StopListening();
    // Comes last because Toggle has by now cleared the shared flag. Raised earlier, the recheck
    // would end at the first test in TryToggle, and no other waiting tutorial could start.
    if (_onRecheckPowerUpsTutorials) {
        _onRecheckPowerUpsTutorials->Invoke();
    }
}

void PowerUp::CancelTutorial() {
    _tutorial.Stop();
    // A routine still waiting for its frame has blocked nothing yet, so stopping it is enough.
    // Going on would unblock the board and clear the shared flag, which may belong to another
    // button's tutorial.
    if (!_isInitializing) {
        return;
    }
    EndSkippable();
    StopListening();
    _controller->UnblockBoard();
    // Shown locked again, and not counted as done: the next check in play starts the tutorial anew.
    Toggle(false);
}

}  // namespace tj

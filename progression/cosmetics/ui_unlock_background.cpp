/*
 * Prepares and shows the popup for an unlocked background. The unlock event stores the completion
 * callback and starts `Prepare`, which loads the picture and sets `_loadedPreview`; a later
 * display event then opens the popup by pausing the game with the popup's state. Preparing and
 * showing are thus separate steps joined by that flag, which opening clears. The setting for
 * rewards in the win screen decides which display event is listened to and whether a popup may be
 * shown with nothing prepared. Apply and Decline both end in `Complete`, which runs the stored
 * callback once.
 */
#include "progression/cosmetics/ui_unlock_background.h"

#include "engine/routine/scheduler.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "engine/ui/rect.h"
#include "framework/events/event_assets.h"
#include "framework/remote/configurable.h"
#include "framework/ui/pause_handler.h"
#include "framework/ui/ui_state.h"
#include "progression/cosmetics/asset_management_system.h"
#include "progression/cosmetics/backgrounds_unlocking_manager.h"
#include "progression/cosmetics/unlock_events.h"

namespace tj {

namespace {
// Must match the suffix appended in `OnBackgroundUnlock` and `TryShow`, because `Apply` cuts off
// this many characters to get the table key back.
constexpr std::size_t kHomeSuffixLength = 3;  // "[2]"
}

void UI_UnlockBackground::Describe(Fields& fields) {
    UIBehaviour::Describe(fields);
    fields("onBackgroundUnlockedPopupDisplay", _onBackgroundUnlockedPopupDisplay);
    fields("onNextLevelButtonPress", _onNextLevelButtonPress);
    fields("showRewardsInWinScreen", _showRewardsInWinScreen);
    fields("unlockButton", _unlockButton);
    fields("state", _state);
    fields("pauseHandler", _pauseHandler);
    fields("onBackgroundUnlock", _onBackgroundUnlock);
    fields("assetManagementSystem", _assetManagementSystem);
    fields("backgroundsUnlockingManager", _backgroundsUnlockingManager);
    fields("image", _image);
    fields("loadingImage", _loadingImage);
    fields("selectedBackground", _selectedBackground);
    fields("onClosed", _onClosed);
    fields.Call("Apply", [this] { Apply(); });
    fields.Call("Decline", [this] { Decline(); });
}

void UI_UnlockBackground::OnEnable() {
    UIBehaviour::OnEnable();
    // The choice is stored so that `OnDisable` unsubscribes from the same event even if the
    // setting has changed in between.
    _subscribedToNextLevel = !(_showRewardsInWinScreen && _showRewardsInWinScreen->Value());
    if (_subscribedToNextLevel && _onNextLevelButtonPress) {
        _onNextLevelButtonPress->Subscribe(*this, [this] { ShowUnlockBackgroundPopup(nullptr); });
    } else if (!_subscribedToNextLevel && _onBackgroundUnlockedPopupDisplay) {
        _onBackgroundUnlockedPopupDisplay->Subscribe(
            *this, [this] { ShowUnlockBackgroundPopup(_onBackgroundUnlockedPopupDisplay.Get()); });
    }
    if (_onBackgroundUnlock) {
        _onBackgroundUnlock->Subscribe(*this, [this](std::string address, std::function<void()> done) {
            OnBackgroundUnlock(address, done);
        });
    }
}

void UI_UnlockBackground::OnDisable() {
    if (_subscribedToNextLevel && _onNextLevelButtonPress) {
        _onNextLevelButtonPress->Unsubscribe(*this);
    } else if (!_subscribedToNextLevel && _onBackgroundUnlockedPopupDisplay) {
        _onBackgroundUnlockedPopupDisplay->Unsubscribe(*this);
    }
    if (_onBackgroundUnlock) {
        _onBackgroundUnlock->Unsubscribe(*this);
    }
    UIBehaviour::OnDisable();
}

void UI_UnlockBackground::OnBackgroundUnlock(const std::string& address, std::function<void()> onComplete) {
    _onComplete = std::move(onComplete);
    _backgroundAddress = address + "[2]";
    _backgroundPreview = nullptr;
    // The earlier routine is stopped first, so it cannot put its own picture over the one for the
    // new address.
    _preparing.Stop();
    _preparing = Prepare(address);
}

// Tries the home picture, then the small preview, and marks the popup ready whether or not either
// was found. `address` is taken by value because the coroutine still needs it after it has been
// suspended.
Routine UI_UnlockBackground::Prepare(std::string address) {
    const std::string home = address + "[2]";
    bool loaded = false;
    if (_assetManagementSystem) {
        auto load = InjectSprite(*_assetManagementSystem, home, this);
        _backgroundPreview = co_await load;
        loaded = _backgroundPreview != nullptr;
    }
    if (!loaded && _backgroundsUnlockingManager) {
        _backgroundPreview = _backgroundsUnlockingManager->GetPreview(address);
    }
    // Depends on the home picture alone: with just the small preview the popup shows an image but
    // no apply button.
    if (_unlockButton) {
        _unlockButton->GetNode().SetActive(loaded);
    }
    UpdateView();
    _loadedPreview = true;
    _stopped = false;
    // Entered when neither the home picture nor the small preview was found. It asks for the home
    // picture again after each wait of `kRetrySeconds`, until one arrives or the popup closes. A
    // small preview ends the search, so the button then stays hidden.
    while (_backgroundPreview == nullptr && !_stopped && _assetManagementSystem) {
        auto wait = Seconds(kRetrySeconds);
        co_await wait;
        auto again = InjectSprite(*_assetManagementSystem, home, this);
        _backgroundPreview = co_await again;
        if (_backgroundPreview != nullptr) {
            if (_unlockButton) {
                _unlockButton->GetNode().SetActive(true);
            }
            UpdateView();
        }
    }
}

void UI_UnlockBackground::UpdateView() {
    if (_image) {
        if (_backgroundPreview != nullptr) {
            _image->SetSprite(_backgroundPreview);
        }
        // Without a picture the image is switched off, so a sprite left from an earlier unlock is
        // not seen while the loading image is up.
        _image->SetEnabled(_backgroundPreview != nullptr);
    }
    if (_loadingImage) {
        _loadingImage->GetNode().SetActive(_backgroundPreview == nullptr);
    }
}

// The setting is read again at this point. When rewards are not in the win screen, the popup opens
// only if a preview is waiting, so an ordinary press of the next-level button does nothing here.
void UI_UnlockBackground::ShowUnlockBackgroundPopup(PopupDisplayEvent* asker) {
    if (_showRewardsInWinScreen && _showRewardsInWinScreen->Value()) {
        TryShow(asker);
        return;
    }
    if (_loadedPreview) {
        _loadedPreview = false;
        if (_pauseHandler && _state) {
            _pauseHandler->Pause(_state.Get());
        }
    }
}

void UI_UnlockBackground::TryShow(PopupDisplayEvent* asker) {
    if (!_loadedPreview) {
        // Nothing prepared: show the current level's background from its small preview, if there is one.
        auto address = _backgroundsUnlockingManager
                           ? _backgroundsUnlockingManager->GetBackgroundAddressForCurrentLevel()
                           : std::nullopt;
        if (!address) {
            // Leaves without `MarkOpened`, so the asker is not told that a popup was opened.
            return;
        }
        Ref<PauseHandler> pause = _pauseHandler;
        // No unlock event supplied a completion for this case, so closing the popup must unpause
        // the game through this one.
        _onComplete = [pause] {
            if (pause) {
                pause->Unpause();
            }
        };
        _backgroundAddress = *address + "[2]";
        // The manager needs no null check here, since an address can only have come from it.
        _backgroundPreview = _backgroundsUnlockingManager->GetPreview(*address);
        if (_unlockButton) {
            _unlockButton->GetNode().SetActive(false);
        }
        UpdateView();
    }
    if (_pauseHandler && _state) {
        _pauseHandler->Pause(_state.Get());
    }
    if (asker != nullptr) {
        asker->MarkOpened();
    }
    // Each preparation serves one opening; the next call starts again from the current level's
    // background.
    _loadedPreview = false;
}

// For "Backgrounds/7[2]" the key is "Backgrounds/7", which is what the table lists and the
// selection stores. An address no longer than the suffix, an unknown key or a priced entry leaves
// the selection alone, yet the popup still completes.
void UI_UnlockBackground::Apply() {
    if (_backgroundAddress.size() > kHomeSuffixLength && _backgroundsUnlockingManager) {
        const auto key = _backgroundAddress.substr(0, _backgroundAddress.size() - kHomeSuffixLength);
        const auto* entry = _backgroundsUnlockingManager->Table().Find(key);
        if (entry != nullptr && entry->coins == 0 && _selectedBackground) {
            _selectedBackground->SetValue(key);
        }
    }
    Complete();
}

void UI_UnlockBackground::Decline() {
    Complete();
}

void UI_UnlockBackground::Complete() {
    // The member is emptied before the call, so a second press does nothing and a callback that
    // sets a new completion does not lose it.
    if (auto done = std::exchange(_onComplete, nullptr)) {
        done();
    }
}

void UI_UnlockBackground::OnClosed() {
    UIBehaviour::OnClosed();
    // Ends the retry loop in `Prepare` at its next check; a wait or load already under way
    // finishes first.
    _stopped = true;
    _onClosed.Invoke();
}

}  // namespace tj

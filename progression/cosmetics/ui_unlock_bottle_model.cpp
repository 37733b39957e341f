/*
 * Runs one popup for two kinds of unlock, a bottle theme or a set of balls, with `_isBallPreview`
 * saying which one it holds at the moment. An unlock event stores the completion callback and
 * prepares the view: at once for balls, through a loading routine for a bottle theme. Each kind
 * has its own ready flag, and a display event opens the popup only when the flag and the current
 * kind agree. `Apply` writes the selection of that kind, and both `Apply` and `Close` then run the
 * completion once.
 */
#include "progression/cosmetics/ui_unlock_bottle_model.h"

#include "engine/routine/scheduler.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect.h"
#include "framework/events/event_assets.h"
#include "framework/localization/localization_system.h"
#include "framework/remote/configurable.h"
#include "framework/ui/pause_handler.h"
#include "framework/ui/ui_state.h"
#include "progression/cosmetics/asset_management_system.h"
#include "progression/cosmetics/ball_set_unlocks.h"
#include "progression/cosmetics/unlock_events.h"
#include "progression/cosmetics/unlocking_manager.h"

namespace tj {

void UI_UnlockBottleModel::Describe(Fields& fields) {
    UIBehaviour::Describe(fields);
    fields("showRewardsInWinScreen", _showRewardsInWinScreen);
    fields("onBottleUnlockedPopupDisplay", _onBottleUnlockedPopupDisplay);
    fields("onBallModelUnlockedPopupDisplay", _onBallModelUnlockedPopupDisplay);
    fields("onNextLevelButtonPress", _onNextLevelButtonPress);
    fields("unlockButton", _unlockButton);
    fields("state", _state);
    fields("pauseHandler", _pauseHandler);
    fields("onBottleModelUnlock", _onBottleModelUnlock);
    fields("onBallModelUnlock", _onBallModelUnlock);
    fields("assetManagementSystem", _assetManagementSystem);
    fields("ballSets", _ballSets);
    fields("contentImages", _contentImages);
    fields("loadingImage", _loadingImage);
    fields("unlockMessage", _unlockMessage);
    fields("localizationSystem", _localizationSystem);
    fields("selectedBottleModel", _selectedBottleModel);
    fields("selectedBallModelSet", _selectedBallModelSet);
    fields("onSelectedBallModel", _onSelectedBallModel);
    fields("onSelectBottleTheme", _onSelectBottleTheme);
    fields("bottleUnlockingManager", _bottleUnlockingManager);
    fields("onClosed", _onClosed);
    fields.Call("Apply", [this] { Apply(); });
    fields.Call("Close", [this] { Close(); });
}

void UI_UnlockBottleModel::OnEnable() {
    UIBehaviour::OnEnable();
    // The display events are chosen now; disabling removes exactly these.
    _subscribedToNextLevel = !(_showRewardsInWinScreen && _showRewardsInWinScreen->Value());
    if (_subscribedToNextLevel) {
        if (_onNextLevelButtonPress) {
            // One button press asks for both kinds. `_isBallPreview` can match just one of the two
            // calls, so at most one of them opens the popup.
            _onNextLevelButtonPress->Subscribe(*this, [this] {
                ShowUnlockBottleModelPopup(nullptr);
                ShowBallUnlockModelPopup(nullptr);
            });
        }
    } else {
        if (_onBottleUnlockedPopupDisplay) {
            _onBottleUnlockedPopupDisplay->Subscribe(
                *this, [this] { ShowUnlockBottleModelPopup(_onBottleUnlockedPopupDisplay.Get()); });
        }
        if (_onBallModelUnlockedPopupDisplay) {
            _onBallModelUnlockedPopupDisplay->Subscribe(
                *this, [this] { ShowBallUnlockModelPopup(_onBallModelUnlockedPopupDisplay.Get()); });
        }
    }
    if (_onBottleModelUnlock) {
        _onBottleModelUnlock->Subscribe(*this, [this](std::string address, std::function<void()> done) {
            OnBottleModelUnlock(address, done);
        });
    }
    if (_onBallModelUnlock) {
        _onBallModelUnlock->Subscribe(
            *this, [this](int index, std::function<void()> done) { OnBallModelUnlock(index, done); });
    }
}

void UI_UnlockBottleModel::OnDisable() {
    // Follows the stored choice and not the setting, which may have changed since the subscription
    // was made.
    if (_subscribedToNextLevel) {
        if (_onNextLevelButtonPress) {
            _onNextLevelButtonPress->Unsubscribe(*this);
        }
    } else {
        if (_onBottleUnlockedPopupDisplay) {
            _onBottleUnlockedPopupDisplay->Unsubscribe(*this);
        }
        if (_onBallModelUnlockedPopupDisplay) {
            _onBallModelUnlockedPopupDisplay->Unsubscribe(*this);
        }
    }
    if (_onBottleModelUnlock) {
        _onBottleModelUnlock->Unsubscribe(*this);
    }
    if (_onBallModelUnlock) {
        _onBallModelUnlock->Unsubscribe(*this);
    }
    UIBehaviour::OnDisable();
}

// Needs no routine, because the ball sprites come straight from the set. The view is filled in and
// ready before this returns.
void UI_UnlockBottleModel::OnBallModelUnlock(int index, std::function<void()> onComplete) {
    _isBallPreview = true;
    _onComplete = std::move(onComplete);
    _unlockedBallModelSet = index;
    // There are always three slots. An index out of range leaves all of them null, and a set of
    // two balls leaves the third null; balls past the third are ignored.
    _ballsPreview.assign(3, nullptr);
    if (_ballSets && index >= 0 && index < _ballSets->Count()) {
        const auto& balls = _ballSets->Sets()[index].balls;
        for (std::size_t i = 0; i < 3 && i < balls.size(); ++i) {
            _ballsPreview[i] = balls[i].Get();
        }
    }
    UpdateView();
    _loadedBallPreview = true;
}

void UI_UnlockBottleModel::OnBottleModelUnlock(const std::string& address, std::function<void()> onComplete) {
    _isBallPreview = false;
    _onComplete = std::move(onComplete);
    _bottleContentAddress = address;
    _bottleContentPreview = nullptr;
    // Stops the previous load, so that a late result for another address cannot replace this
    // theme's picture.
    _preparing.Stop();
    _preparing = PrepareBottlePreview(address);
}

// Loads the theme's picture, marks the popup ready, and keeps retrying while there is no picture.
// `address` is a copy held by the coroutine, as the caller's string may be gone after the first
// suspension.
Routine UI_UnlockBottleModel::PrepareBottlePreview(std::string address) {
    if (_assetManagementSystem) {
        auto load = InjectSprite(*_assetManagementSystem, address, this);
        _bottleContentPreview = co_await load;
    }
    UpdateView();
    _loadedPreview = true;  // also without art: the popup then shows its loading picture
    _stopped = false;
    // Waits `kRetrySeconds` before each new request. Ends when a picture arrives, when the popup
    // closes, or right away if there is no asset system to ask.
    while (_bottleContentPreview == nullptr && !_stopped && _assetManagementSystem) {
        auto wait = Seconds(kRetrySeconds);
        co_await wait;
        auto again = InjectSprite(*_assetManagementSystem, address, this);
        _bottleContentPreview = co_await again;
        if (_bottleContentPreview != nullptr) {
            // Swaps the loading picture for the art and brings back the apply button, also when
            // the popup is already open.
            UpdateView();
        }
    }
}

void UI_UnlockBottleModel::UpdateView() {
    const bool ball = _isBallPreview;
    // Balls are shown only when there are as many images as previews: with three previews, three
    // images pass and two would bring up the loading picture instead. The equal sizes also keep
    // `_ballsPreview[i]` in range below.
    const bool shows =
        ball ? _contentImages.size() == _ballsPreview.size() : _bottleContentPreview != nullptr;
    for (std::size_t i = 0; i < _contentImages.size(); ++i) {
        if (auto* image = _contentImages[i].Get()) {
            if (shows) {
                // A bottle theme has one picture, so every content image gets the same sprite; for
                // balls each image gets its own.
                image->SetSprite(ball ? _ballsPreview[i] : _bottleContentPreview);
            }
            image->SetEnabled(shows);
        }
    }
    if (_loadingImage) {
        _loadingImage->GetNode().SetActive(!shows);
    }
    // A ball set can be applied at any time, while a bottle theme has to have its picture first.
    if (_unlockButton) {
        _unlockButton->GetNode().SetActive(ball || _bottleContentPreview != nullptr);
    }
    if (_unlockMessage) {
        const char* key = ball ? kBallUnlockKey : kBottleUnlockKey;
        // Without a localization system the raw key is shown as the text.
        _unlockMessage->SetText(_localizationSystem ? _localizationSystem->Localize(key) : key);
    }
}

void UI_UnlockBottleModel::Open(PopupDisplayEvent* asker) {
    if (_pauseHandler && _state) {
        _pauseHandler->Pause(_state.Get());
    }
    // The next-level button passes null, as it has no display event to report back to.
    if (asker != nullptr) {
        asker->MarkOpened();
    }
}

void UI_UnlockBottleModel::ShowUnlockBottleModelPopup(PopupDisplayEvent* asker) {
    if (_loadedPreview && !_isBallPreview) {
        // Cleared before opening, so one prepared unlock opens the popup once and later display
        // events pass by until the next unlock.
        _loadedPreview = false;
        Open(asker);
    }
}

void UI_UnlockBottleModel::ShowBallUnlockModelPopup(PopupDisplayEvent* asker) {
    // Without the kind check, a ball set left unshown would open the popup after a bottle unlock
    // had taken over the view.
    if (_loadedBallPreview && _isBallPreview) {
        _loadedBallPreview = false;
        Open(asker);
    }
}

void UI_UnlockBottleModel::Apply() {
    if (_isBallPreview) {
        if (_selectedBallModelSet) {
            _selectedBallModelSet->SetValue(_unlockedBallModelSet);
        }
        if (_onSelectedBallModel) {
            // Raised after the value is set, so listeners that read the selection find the new
            // set.
            _onSelectedBallModel->Invoke();
        }
    } else {
        const auto* entry =
            _bottleUnlockingManager ? _bottleUnlockingManager->Table().Find(_bottleContentAddress) : nullptr;
        // Only a theme that the table lists with a price of 0 is selected. An address the table
        // does not know leaves the selection as it was.
        if (entry != nullptr && entry->coins == 0 && _selectedBottleModel) {
            _selectedBottleModel->SetValue(_bottleContentAddress);
        }
        if (_onSelectBottleTheme) {
            _onSelectBottleTheme->Invoke();
        }
    }
    Complete();
}

void UI_UnlockBottleModel::Close() {
    Complete();
}

void UI_UnlockBottleModel::Complete() {
    // Taking the callback out first means that `Apply` followed by `Close` runs it once, and that
    // it may safely store a new one.
    if (auto done = std::exchange(_onComplete, nullptr)) {
        done();
    }
}

void UI_UnlockBottleModel::OnClosed() {
    UIBehaviour::OnClosed();
    // The flag is read at the top of the retry loop, so a wait or request in progress still runs
    // to its end.
    _stopped = true;
    _onClosed.Invoke();
}

}  // namespace tj

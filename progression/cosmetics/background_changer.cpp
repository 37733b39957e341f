/*
 * Cross-fades between two stacked sets of pictures by tweening four alpha slots. Each time the
 * manager reports newly loaded pictures, they are written into the set that is not current, all
 * running fades are replaced, and that set becomes current. UI state changes go through the same
 * slots, but only move the current set's home picture, which covers or uncovers the gameplay
 * picture beneath it. Both paths share the fade handles and the selected set number, so old fades
 * are killed before new ones start.
 */
#include "progression/cosmetics/background_changer.h"

#include <algorithm>

#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "framework/ui/ui_state.h"
#include "framework/ui/ui_system.h"
#include "progression/cosmetics/backgrounds_unlocking_manager.h"

namespace tj {

void BackgroundChanger::Describe(Fields& fields) {
    fields("swapDuration", _swapDuration);
    fields("gameplayStates", _gameplayStates);
    fields("uiSystem", _uiSystem);
    fields("firstBackgroundsSet", _firstBackgroundsSet);
    fields("secondBackgroundsSet", _secondBackgroundsSet);
    fields("backgroundsUnlockingManager", _backgroundsUnlockingManager);
}

void BackgroundChanger::OnEnable() {
    ChangeBackground();
    // With nothing loaded yet, ChangeBackground returns early and this alone makes set 1 current,
    // so the first pictures to arrive go into the second set.
    _selectedBackgroundsSet = 1;
    if (_uiSystem) {
        _uiSystem->onStateChanged.Connect(
            *this, [this](UIStateBase* state, bool isPopup) { CheckBackgroundsSwap(state, isPopup, true); });
    }
    if (_backgroundsUnlockingManager) {
        _backgroundsUnlockingManager->OnLoadedBackgroundsChanged.Connect(*this,
                                                                         [this] { ChangeBackground(); });
    }
}

void BackgroundChanger::OnDisable() {
    if (_uiSystem) {
        _uiSystem->onStateChanged.DisconnectOwner(*this);
    }
    if (_backgroundsUnlockingManager) {
        _backgroundsUnlockingManager->OnLoadedBackgroundsChanged.DisconnectOwner(*this);
    }
}

// Slots 0 and 1 are the first set's home and gameplay images, 2 and 3 the second's: slot 3 gives
// index 1 of the second set. A list that is too short gives null, which callers skip.
Image* BackgroundChanger::At(std::size_t slot) const {
    const auto& set = slot < 2 ? _firstBackgroundsSet : _secondBackgroundsSet;
    const auto index = slot % 2;
    return index < set.size() ? set[index].Get() : nullptr;
}

void BackgroundChanger::SetOtherSet() {
    if (!_backgroundsUnlockingManager) {
        return;
    }
    // Picks the set that is not current, so this must run before ChangeBackground flips the
    // number. With set 1 current the base is 2; with 0 or 2 it is 0.
    const std::size_t base = _selectedBackgroundsSet == 1 ? 2 : 0;
    if (auto* home = At(base)) {
        home->SetSprite(_backgroundsUnlockingManager->LoadedHomeBackground());
    }
    if (auto* gameplay = At(base + 1)) {
        gameplay->SetSprite(_backgroundsUnlockingManager->LoadedGameplayBackground());
    }
}

void BackgroundChanger::Fade(std::size_t slot, float alpha) {
    auto* image = At(slot);
    if (image == nullptr) {
        return;
    }
    // The tween outlives this call, so its callbacks hold a Ref and test it in case the image goes
    // away in mid-fade.
    Ref<Image> target(image);
    _fades[slot] = GetWorld()
                       .GetTweens()
                       .To(
                           *image, [target] { return target ? target->Alpha() : 0.0f; },
                           [target](float value) {
                               if (target) {
                                   target->SetAlpha(value);
                               }
                           },
                           alpha, _swapDuration)
                       .SetEase(Ease::OutSine);
}

void BackgroundChanger::ChangeBackground() {
    if (!_backgroundsUnlockingManager ||
        _backgroundsUnlockingManager->LoadedGameplayBackground() == nullptr) {
        return;  // nothing loaded yet: an empty picture would show as a plain sheet
    }
    SetOtherSet();
    for (auto& fade : _fades) {
        fade.Kill();
    }
    const bool firstShown = _selectedBackgroundsSet == 1;
    for (std::size_t slot = 0; slot < 4; ++slot) {
        const bool first = slot < 2;
        Fade(slot, first == firstShown ? 0.0f : 1.0f);
    }
    _selectedBackgroundsSet = firstShown ? 2 : 1;
    if (_uiSystem && _uiSystem->CurrentState() != nullptr) {
        // Passing false keeps the cross-fade visible: completing the fades just started would jump
        // straight to the new pictures.
        CheckBackgroundsSwap(_uiSystem->CurrentState(), _uiSystem->CurrentState()->IsPopup(), false);
    }
}

void BackgroundChanger::CheckBackgroundsSwap(UIStateBase* newState, bool isPopup, bool shouldComplete) {
    if (isPopup || newState == nullptr) {
        return;
    }
    const bool gameplay =
        std::any_of(_gameplayStates.begin(), _gameplayStates.end(),
                    [newState](const Ref<UIStateBase>& state) { return state.Get() == newState; });
    EnableMenuBackground(gameplay, shouldComplete);
}

void BackgroundChanger::EnableMenuBackground(bool isGameplay, bool shouldComplete) {
    if (shouldComplete) {
        for (auto& fade : _fades) {
            fade.Complete();
        }
    }
    for (auto& fade : _fades) {
        fade.Kill();
    }
    // The current gameplay picture stays at 1 even under menus; only the home picture above it
    // changes. With set 2 current, the four alphas are 0, 0, 1, 1 over a menu and 0, 0, 0, 1 over
    // gameplay.
    const float menu = isGameplay ? 0.0f : 1.0f;
    const bool first = _selectedBackgroundsSet == 1;
    Fade(0, first ? menu : 0.0f);
    Fade(1, first ? 1.0f : 0.0f);
    Fade(2, first ? 0.0f : menu);
    Fade(3, first ? 0.0f : 1.0f);
}

}  // namespace tj

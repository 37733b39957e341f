#pragma once

#include <array>
#include <vector>

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace tj {

class BackgroundsUnlockingManager;
class Image;
class UISystem;
class UIStateBase;

/// Shows the selected background full screen: two sets of a home and a gameplay picture, so new pictures
/// go into the hidden set and cross-fade in over the old ones. Over gameplay screens only the gameplay
/// picture shows (dark and quiet, for the balls); over menus the bright home picture covers it. Popups
/// change nothing.
///
/// Data: `swapDuration`, `gameplayStates`, `uiSystem`, `firstBackgroundsSet` and `secondBackgroundsSet`
/// (each [home image, gameplay image]), `backgroundsUnlockingManager`.
class BackgroundChanger final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    void ChangeBackground();
    void CheckBackgroundsSwap(UIStateBase* newState, bool isPopup, bool shouldComplete);
    void EnableMenuBackground(bool isGameplay, bool shouldComplete);
    [[nodiscard]] int SelectedSet() const { return _selectedBackgroundsSet; }

private:
    void SetOtherSet();
    void Fade(std::size_t slot, float alpha);
    [[nodiscard]] Image* At(std::size_t slot) const;

    float _swapDuration = 0.4f;
    std::vector<Ref<UIStateBase>> _gameplayStates;
    Ref<UISystem> _uiSystem;
    std::vector<Ref<Image>> _firstBackgroundsSet;
    std::vector<Ref<Image>> _secondBackgroundsSet;
    Ref<BackgroundsUnlockingManager> _backgroundsUnlockingManager;
    std::array<Tween, 4> _fades;  // first home, first gameplay, second home, second gameplay
    int _selectedBackgroundsSet = 0;
};

}  // namespace tj

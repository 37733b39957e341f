#pragma once

#include <functional>
#include <string>

#include "engine/routine/task.h"
#include "engine/scene/fields.h"
#include "framework/ui/ui_behaviour.h"

namespace tj {

class AssetManagementSystem;
class BackgroundsUnlockingManager;
class BoolVariable_Configurable;
class Image;
class Label;
class PauseHandler;
class PopupDisplayEvent;
class Rect;
class SimpleEvent;
class StringActionEvent;
class StringVariable;
class UIStateBase;
struct Sprite;

/// The popup of a background given at a level end: its home picture (or, while that cannot be loaded, the
/// background's small preview, without the apply button), "Apply" and "No thanks". Apply selects it at once
/// when it is free; both end with the unlock's completion, and the closing is told on `onClosed`.
///
/// Data: the screen fields, `onBackgroundUnlockedPopupDisplay`, `onNextLevelButtonPress`,
/// `showRewardsInWinScreen`, `unlockButton`, `state`, `pauseHandler`, `onBackgroundUnlock`,
/// `assetManagementSystem`, `backgroundsUnlockingManager`, `image`, `loadingImage`, `selectedBackground`,
/// `onClosed`. Calls: `Apply`, `Decline`.
class UI_UnlockBackground final : public UIBehaviour {
public:
    static constexpr double kRetrySeconds = 1.0;

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    void OnBackgroundUnlock(const std::string& address, std::function<void()> onComplete);
    void ShowUnlockBackgroundPopup(PopupDisplayEvent* asker);
    void TryShow(PopupDisplayEvent* asker);
    void Apply();
    void Decline();
    [[nodiscard]] const std::string& BackgroundAddress() const { return _backgroundAddress; }
    [[nodiscard]] const Sprite* BackgroundPreview() const { return _backgroundPreview; }

protected:
    void OnClosed() override;

private:
    Routine Prepare(std::string address);
    void UpdateView();
    void Complete();

    Ref<PopupDisplayEvent> _onBackgroundUnlockedPopupDisplay;
    Ref<SimpleEvent> _onNextLevelButtonPress;
    Ref<BoolVariable_Configurable> _showRewardsInWinScreen;
    Ref<Rect> _unlockButton;
    Ref<UIStateBase> _state;
    Ref<PauseHandler> _pauseHandler;
    Ref<StringActionEvent> _onBackgroundUnlock;
    Ref<AssetManagementSystem> _assetManagementSystem;
    Ref<BackgroundsUnlockingManager> _backgroundsUnlockingManager;
    Ref<Image> _image;
    Ref<Rect> _loadingImage;
    Ref<StringVariable> _selectedBackground;
    Action _onClosed;

    std::function<void()> _onComplete;
    std::string _backgroundAddress;  // the home picture's address: the background's and "[2]"
    const Sprite* _backgroundPreview = nullptr;
    bool _stopped = false;
    bool _loadedPreview = false;
    bool _subscribedToNextLevel = false;
    Routine _preparing;
};

}  // namespace tj

#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/routine/task.h"
#include "engine/scene/fields.h"
#include "framework/ui/ui_behaviour.h"

namespace tj {

class AssetManagementSystem;
class BallModelSetActionEvent;
class BallSetUnlocks;
class BoolVariable_Configurable;
class BottleUnlockingManager;
class Image;
class IntVariable;
class Label;
class LocalizationSystem;
class PauseHandler;
class PopupDisplayEvent;
class Rect;
class SimpleEvent;
class StringActionEvent;
class StringVariable;
class UIStateBase;
struct Sprite;

/// The popup of a bottle theme or a ball set given at a level end. It prepares its preview as soon as the
/// unlock arrives (a theme's picture may need loading and is retried every second until it comes) and
/// opens when the win screen's bar asks for it, or on the Next button when the bars are not shown. Apply
/// selects the item at once (a priced one never); apply and close both end with the unlock's completion,
/// and its closing is told on `onClosed` (the win screen goes on).
///
/// Data: the screen fields, `showRewardsInWinScreen`, `onBottleUnlockedPopupDisplay`,
/// `onBallModelUnlockedPopupDisplay`, `onNextLevelButtonPress`, `unlockButton`, `state`, `pauseHandler`,
/// `onBottleModelUnlock`, `onBallModelUnlock`, `assetManagementSystem`, `ballSets`, `contentImages`,
/// `loadingImage`, `unlockMessage`, `localizationSystem`, `selectedBottleModel`, `selectedBallModelSet`,
/// `onSelectedBallModel`, `onSelectBottleTheme`, `bottleUnlockingManager`, `onClosed`. Calls: `Apply`,
/// `Close`.
class UI_UnlockBottleModel final : public UIBehaviour {
public:
    static constexpr const char* kBallUnlockKey = "unlock_ball_message";
    static constexpr const char* kBottleUnlockKey = "unlock_bottle_message";
    static constexpr double kRetrySeconds = 1.0;

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    void OnBottleModelUnlock(const std::string& address, std::function<void()> onComplete);
    void OnBallModelUnlock(int index, std::function<void()> onComplete);
    void ShowUnlockBottleModelPopup(PopupDisplayEvent* asker);
    void ShowBallUnlockModelPopup(PopupDisplayEvent* asker);
    void Apply();
    void Close();
    [[nodiscard]] bool IsBallPreview() const { return _isBallPreview; }
    [[nodiscard]] bool PreviewReady() const { return _loadedPreview || _loadedBallPreview; }

protected:
    void OnClosed() override;

private:
    Routine PrepareBottlePreview(std::string address);
    void UpdateView();
    void Open(PopupDisplayEvent* asker);
    void Complete();

    Ref<BoolVariable_Configurable> _showRewardsInWinScreen;
    Ref<PopupDisplayEvent> _onBottleUnlockedPopupDisplay;
    Ref<PopupDisplayEvent> _onBallModelUnlockedPopupDisplay;
    Ref<SimpleEvent> _onNextLevelButtonPress;
    Ref<Rect> _unlockButton;
    Ref<UIStateBase> _state;
    Ref<PauseHandler> _pauseHandler;
    Ref<StringActionEvent> _onBottleModelUnlock;
    Ref<BallModelSetActionEvent> _onBallModelUnlock;
    Ref<AssetManagementSystem> _assetManagementSystem;
    Ref<BallSetUnlocks> _ballSets;
    std::vector<Ref<Image>> _contentImages;
    Ref<Rect> _loadingImage;
    Ref<Label> _unlockMessage;
    Ref<LocalizationSystem> _localizationSystem;
    Ref<StringVariable> _selectedBottleModel;
    Ref<IntVariable> _selectedBallModelSet;
    Ref<SimpleEvent> _onSelectedBallModel;
    Ref<SimpleEvent> _onSelectBottleTheme;
    Ref<BottleUnlockingManager> _bottleUnlockingManager;
    Action _onClosed;

    std::function<void()> _onComplete;
    bool _isBallPreview = false;
    int _unlockedBallModelSet = 0;
    std::vector<const Sprite*> _ballsPreview;
    const Sprite* _bottleContentPreview = nullptr;
    std::string _bottleContentAddress;
    bool _stopped = false;
    bool _loadedPreview = false;
    bool _loadedBallPreview = false;
    bool _subscribedToNextLevel = false;  // which display events this enabling subscribed to
    Routine _preparing;
};

}  // namespace tj

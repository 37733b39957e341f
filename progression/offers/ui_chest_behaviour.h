#pragma once

#include <vector>

#include "engine/audio/audio.h"
#include "engine/render/sprites.h"
#include "framework/ui/ui_behaviour.h"
#include "progression/chest/reward.h"

namespace tj {

class CanvasGroup;
class CoinsAnimator;
class Image;
class Node;
class PauseHandler;
class Rect;
class Resource_HardCurrency;
class SimpleEvent;
class UI_ResourceReward;
class UIStateBase;
class WinScreenAds;

/// The chest-opening popup. When the win screen opens the chest it pauses into this popup, shows the three
/// rewards, and plays the chest: it shakes, bursts open and the reward lines pop in one by one. Collecting
/// grants the rewards once, or twice as much when the player doubles them with a rewarded ad (granted at
/// once when no ad is loaded; an ad not watched to its end brings the buttons back). The power-ups are
/// added at once and the coins of every coin line fly into the counter together; when the flight has landed
/// (at once without coins) play resumes and the chest-collected event tells the win screen.
///
/// Data: the screen fields, `onChestOpen`, `chestOpeningState`, `pauseHandler`, `lines`, `coins`,
/// `coinsAnimator` (the CoinsAnimator), `onChestCoinsAnimationEnded`, `onChestCollected`, `buttons`
/// (their node), `chest` (the chest image), `openSprite`, `closedSprite`, `chestOpeningDelay`,
/// `rewardDelay`, `chestOpeningSFX`, `rewardAppearSFX`, `winScreenAds`. Calls: `Collect`, `OnClickDouble`.
class UI_ChestBehaviour final : public UIBehaviour {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    void OnChestOpen(const std::vector<ResourceReward>& rewards);
    void Collect();
    void OnClickDouble();
    [[nodiscard]] bool IsCollected() const { return _isCollected; }

private:
    void Play();
    void Grant(int multiplier);
    void TriggerChestCollected(float delay);
    void SetButtonsShown(bool shown);

    Ref<ResourceRewardArrayEvent> _onChestOpen;
    Ref<UIStateBase> _chestOpeningState;
    Ref<PauseHandler> _pauseHandler;
    std::vector<Ref<UI_ResourceReward>> _lines;
    Ref<Resource_HardCurrency> _coins;
    Ref<CoinsAnimator> _coinsAnimator;
    Ref<SimpleEvent> _onChestCoinsAnimationEnded;
    Ref<SimpleEvent> _onChestCollected;
    Ref<Rect> _buttons;
    Ref<Image> _chest;
    SpriteRef _openSprite;
    SpriteRef _closedSprite;
    float _chestOpeningDelay = 0.3f;
    float _rewardDelay = 0.15f;
    SoundRef _chestOpeningSFX;
    SoundRef _rewardAppearSFX;
    Ref<WinScreenAds> _ads;
    std::vector<ResourceReward> _rewards;
    bool _isCollected = false;
    bool _waitingForAd = false;
    bool _flying = false;
};

}  // namespace tj

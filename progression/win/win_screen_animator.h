#pragma once

#include <vector>

#include "engine/audio/audio.h"
#include "engine/core/signal.h"
#include "engine/routine/scheduler.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace tj {

class BoolVariable;
class BoolVariable_Configurable;
class FloatVariable;
class IntVariable;
class Label;
class LocalizationSystem;
class NextLevelButtonAnimator;
class ParticleSystem;
class PauseHandler;
class RewardProgressAnimator;
class RewardsAnimator;
class SequentialFader;
class SimpleEvent;
class StarterPackHandler;
class StripAnimator;
class TitleAnimator;
class UIStateBase;
class WinChestHandler;
class WinScreenAds;

/// Everything between a won level and its Next button. It pauses play into the win screen, throws confetti,
/// sweeps the strip and drops the title, shows the end-of-level ad when the ads allow one, fills the chest
/// bar (and waits for an opened chest to be collected), fills the bars towards the next ball set, bottle
/// theme and background one after another (each waiting for its unlock popup), pops in the Next button and
/// offers the starter pack over it when its handler says so (and waits for that popup to close), then
/// raises the win-screen-ended event. When the level won is none of the next unlock levels the button comes
/// at once while the bars still run; either way the end step runs once per win.
///
/// Data: `animationDelay`, `stripDisappearDuration`, `stripWaitTime`, the five animators
/// (`rewardProgressAnimator`, `stripAnimator`, `nextLevelButtonAnimator`, `titleAnimator`,
/// `rewardsAnimator`), `sequentialFader`, `canPause`, `isPlayingWinScreen`, `showRewardsInWinScreen`,
/// `playingLevel`, `levelText` ("Level N complete"), `localizationSystem`, `confettiAudio`, `fireworksAudio`,
/// `onHideBottles`, `onPlayWinAnimation`, `onWinScreenAnimationEnded`, `onChestCollected`, `onLevelEnded`,
/// `onLevelStarted`, `winScreen`, `pauseHandler`, `confetti`, `winChestHandler`, `winScreenAds`,
/// `starterPackHandler`, `starterPackState` (its popup). Calls:
/// `SetBottlePopupClosed`, `SetBackgroundPopupClosed`, `SetStarterPackPopupClosed`.
class WinScreenAnimator final : public Component {
public:
    void Describe(Fields& fields) override;
    void Awake() override;
    void OnDestroy() override;

    void ShowLevelCompleted();
    void SetChestCollected() { _chestCollectTask.Complete(); }
    void SetBottlePopupClosed() { (_isBallPopup ? _ballPopupTask : _bottlePopupTask).Complete(); }
    void SetBackgroundPopupClosed() { _backgroundPopupTask.Complete(); }
    void SetStarterPackPopupClosed() { _starterPackTask.Complete(); }
    /// Opens the starter-pack popup when the offer is due; false when it is not.
    bool OfferStarterPack();
    [[nodiscard]] bool IsPlaying() const { return _running; }

    /// The gameplay HUD turns its buttons off on this.
    Signal<> OnWinScreenAnimationStarted;

private:
    Routine Opening();
    Routine Confetti();
    void TryPlaySecondAnimation();
    void PlaySecondAnimation();
    Routine ChestStep();
    Routine BallStep();
    void ContinueWithRewardsAnimation();
    Routine BottleStep();
    Routine BackgroundStep();
    void FinishAnimation();
    Routine EndStep();
    void ShowGameplayButtons();
    [[nodiscard]] bool ShowRewards() const;

    float _animationDelay = 0.3f;
    Ref<FloatVariable> _stripDisappearDuration;
    Ref<FloatVariable> _stripWaitTime;
    Ref<RewardProgressAnimator> _rewardProgressAnimator;
    Ref<StripAnimator> _stripAnimator;
    Ref<NextLevelButtonAnimator> _nextLevelButtonAnimator;
    Ref<TitleAnimator> _titleAnimator;
    Ref<RewardsAnimator> _rewardsAnimator;
    Ref<SequentialFader> _sequentialFader;
    Ref<BoolVariable> _canPause;
    Ref<BoolVariable> _isPlayingWinScreen;
    Ref<BoolVariable_Configurable> _showRewardsInWinScreen;
    Ref<IntVariable> _playingLevel;
    Ref<Label> _levelText;
    Ref<LocalizationSystem> _localizationSystem;
    SoundRef _confettiAudio;
    SoundRef _fireworksAudio;
    Ref<SimpleEvent> _onHideBottles;
    Ref<SimpleEvent> _onPlayWinAnimation;
    Ref<SimpleEvent> _onWinScreenAnimationEnded;
    Ref<SimpleEvent> _onChestCollected;
    Ref<SimpleEvent> _onLevelEnded;
    Ref<SimpleEvent> _onLevelStarted;
    Ref<UIStateBase> _winScreen;
    Ref<PauseHandler> _pauseHandler;
    std::vector<Ref<ParticleSystem>> _confetti;
    Ref<WinChestHandler> _winChestHandler;
    Ref<WinScreenAds> _ads;
    Ref<StarterPackHandler> _starterPackHandler;
    Ref<UIStateBase> _starterPackState;

    bool _fastFinishAnimation = false;
    bool _canFinishAnimation = false;
    bool _finished = false;  // the end step has run for this win
    bool _isBallPopup = false;
    bool _running = false;
    Completion _chestCollectTask;
    Completion _ballPopupTask;
    Completion _bottlePopupTask;
    Completion _backgroundPopupTask;
    Completion _starterPackTask;
    Routine _opening;
};

}  // namespace tj

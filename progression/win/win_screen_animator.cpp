/*
 * Runs the win screen as a chain of routines started by the end-of-level event. Opening waits
 * until pausing is allowed, then starts the confetti and the strip; after the title come an
 * optional ad, the chest bar, and the ball, bottle and background bars in turn. Each bar step
 * waits twice, for its sequence and then for a task that a popup may hold open. The steps lead to
 * FinishAnimation, where `_canFinishAnimation` and `_finished` keep the end from running twice in
 * a win; the end brings the Next button, a possible offer and the closing event.
 */
#include "progression/win/win_screen_animator.h"

#include <algorithm>

#include "engine/render/particle_system.h"
#include "engine/scene/world.h"
#include "engine/ui/label.h"
#include "framework/events/event_assets.h"
#include "framework/localization/localization_system.h"
#include "framework/remote/configurable.h"
#include "framework/ui/pause_handler.h"
#include "framework/ui/ui_state.h"
#include "progression/chest/win_chest_handler.h"
#include "progression/economy/sound_play.h"
#include "progression/shop/starter_pack.h"
#include "progression/win/next_level_button_animator.h"
#include "progression/win/reward_progress_animator.h"
#include "progression/win/rewards_animator.h"
#include "progression/win/sequential_fader.h"
#include "progression/win/strip_animator.h"
#include "progression/win/title_animator.h"
#include "progression/win/win_screen_ads.h"

namespace tj {

namespace {
constexpr double kConfettiSoundDelay = 1.25;
using Kind = RewardsAnimator::Kind;
}  // namespace

void WinScreenAnimator::Describe(Fields& fields) {
    fields("animationDelay", _animationDelay);
    fields("stripDisappearDuration", _stripDisappearDuration);
    fields("stripWaitTime", _stripWaitTime);
    fields("rewardProgressAnimator", _rewardProgressAnimator);
    fields("stripAnimator", _stripAnimator);
    fields("nextLevelButtonAnimator", _nextLevelButtonAnimator);
    fields("titleAnimator", _titleAnimator);
    fields("rewardsAnimator", _rewardsAnimator);
    fields("sequentialFader", _sequentialFader);
    fields("canPause", _canPause);
    fields("isPlayingWinScreen", _isPlayingWinScreen);
    fields("showRewardsInWinScreen", _showRewardsInWinScreen);
    fields("playingLevel", _playingLevel);
    fields("levelText", _levelText);
    fields("localizationSystem", _localizationSystem);
    fields("confettiAudio", _confettiAudio);
    fields("fireworksAudio", _fireworksAudio);
    fields("onHideBottles", _onHideBottles);
    fields("onPlayWinAnimation", _onPlayWinAnimation);
    fields("onWinScreenAnimationEnded", _onWinScreenAnimationEnded);
    fields("onChestCollected", _onChestCollected);
    fields("onLevelEnded", _onLevelEnded);
    fields("onLevelStarted", _onLevelStarted);
    fields("winScreen", _winScreen);
    fields("pauseHandler", _pauseHandler);
    fields("confetti", _confetti);
    fields("winChestHandler", _winChestHandler);
    fields("winScreenAds", _ads);
    fields("starterPackHandler", _starterPackHandler);
    fields("starterPackState", _starterPackState);
    fields.Call("SetChestCollected", [this] { SetChestCollected(); });
    fields.Call("SetBottlePopupClosed", [this] { SetBottlePopupClosed(); });
    fields.Call("SetBackgroundPopupClosed", [this] { SetBackgroundPopupClosed(); });
    fields.Call("SetStarterPackPopupClosed", [this] { SetStarterPackPopupClosed(); });
}

// The subscriptions last from Awake to OnDestroy and do not follow enabling, unlike those of the
// strip and title animators.
void WinScreenAnimator::Awake() {
    if (_onLevelEnded) {
        _onLevelEnded->Subscribe(*this, [this] {
            ShowLevelCompleted();
            if (_isPlayingWinScreen) {
                _isPlayingWinScreen->SetValue(true);
            }
        });
    }
    if (_onLevelStarted) {
        _onLevelStarted->Subscribe(*this, [this] {
            ShowGameplayButtons();
            if (_isPlayingWinScreen) {
                _isPlayingWinScreen->SetValue(false);
            }
        });
    }
    if (_onChestCollected) {
        _onChestCollected->Subscribe(*this, [this] {
            FinishAnimation();
            SetChestCollected();
        });
    }
}

void WinScreenAnimator::OnDestroy() {
    for (auto* event : {_onLevelEnded.Get(), _onLevelStarted.Get(), _onChestCollected.Get()}) {
        if (event != nullptr) {
            event->Unsubscribe(*this);
        }
    }
}

bool WinScreenAnimator::ShowRewards() const {
    return _showRewardsInWinScreen && _showRewardsInWinScreen->Value();
}

void WinScreenAnimator::ShowLevelCompleted() {
    OnWinScreenAnimationStarted.Emit();
    if (_levelText && _playingLevel) {
        // Read at the level's end, before the level counter moves on to the next one.
        const int level = _playingLevel->Value();
        _levelText->SetText(_localizationSystem
                                ? _localizationSystem->Localize("level_complete", TextCase::AsIs, {level})
                                : std::to_string(level));
    }
    // Cleared for each win, or FinishAnimation would return at once because of the win before.
    _finished = false;
    _running = true;
    // Stops an opening still waiting from an earlier win, so that two do not run together.
    _opening.Stop();
    _opening = Opening();
}

void WinScreenAnimator::ShowGameplayButtons() {
    _running = false;
    if (_sequentialFader) {
        // Passing true leaves a fade that is still running alone, and there is then no sequence to
        // play. Confetti passes false and replaces a running one.
        if (auto fade = _sequentialFader->GetAnimationSequence(true, 1, _sequentialFader->FadeDuration(),
                                                               _sequentialFader->ButtonsDelay())) {
            fade->Play();
        }
    }
}

Routine WinScreenAnimator::Opening() {
    if (_canPause && !_canPause->Value()) {
        // The variable is tested again at each check because it may go away during the wait;
        // without it pausing counts as allowed.
        auto allowed = Until([this] { return !_canPause || _canPause->Value(); });
        co_await allowed;
    }
    if (_pauseHandler && _winScreen) {
        _pauseHandler->Pause(_winScreen.Get());
    }
    // Not awaited, so the strip below does not wait for the confetti to end.
    auto confetti = Confetti();
    (void)confetti;
    if (_stripAnimator) {
        _stripAnimator->CreateStripAnimation().Play();
    }
}

Routine WinScreenAnimator::Confetti() {
    for (const auto& system : _confetti) {
        if (system) {
            system->Play();
        }
    }
    PlaySound(GetWorld(), _confettiAudio, kConfettiSoundDelay);
    // Only the first system gives the time; an empty list or an empty first slot counts as 0,
    // which leaves `_animationDelay` alone.
    const float confettiTime = !_confetti.empty() && _confetti.front() ? _confetti.front()->Time() : 0.0f;
    auto first = Seconds(confettiTime + _animationDelay);
    co_await first;

    PlaySound(GetWorld(), _fireworksAudio);
    if (_onHideBottles) {
        _onHideBottles->Invoke();
    }
    if (_sequentialFader) {
        if (auto fade = _sequentialFader->GetAnimationSequence(false, 0, _sequentialFader->FadeDuration(),
                                                               _sequentialFader->ButtonsDelay())) {
            fade->Play();
        }
    }
    // The strip's hold and exit, less the first system's time as read now. It can fall below zero:
    // 0.6 + 0.3 - 1.0 is -0.1, and the max below then waits for the title's 0.45 instead.
    const float stripTime = (_stripWaitTime ? _stripWaitTime->Value() : 0.0f) +
                            (_stripDisappearDuration ? _stripDisappearDuration->Value() : 0.0f) -
                            (!_confetti.empty() && _confetti.front() ? _confetti.front()->Time() : 0.0f);
    float titleTime = 0;
    if (_titleAnimator) {
        _titleAnimator->CreateTitleSequence().Play();
        titleTime = _titleAnimator->AnimationDuration();
    }
    if (_onPlayWinAnimation) {
        _onPlayWinAnimation->Invoke();
    }
    auto second = Seconds(std::max(stripTime, titleTime));
    co_await second;
    TryPlaySecondAnimation();
}

void WinScreenAnimator::TryPlaySecondAnimation() {
    if (_ads && _ads->CanShowOnEndLevel()) {
        // The ad may close after this component is gone, so the callback holds a Ref and tests it
        // instead of capturing `this`.
        Ref<WinScreenAnimator> self(this);
        _ads->AttemptShowInterstitial("level_complete", [self] {
            if (self) {
                self->PlaySecondAnimation();
            }
        });
        return;
    }
    PlaySecondAnimation();
}

void WinScreenAnimator::PlaySecondAnimation() {
    auto chest = ChestStep();
    (void)chest;
}

Routine WinScreenAnimator::ChestStep() {
    _fastFinishAnimation = false;
    // A new task for each win: a completed one from the win before would end the wait below at
    // once. It has to be made before the bar gets its copy.
    _chestCollectTask = Completion();
    std::optional<Sequence> bar;
    if (_rewardProgressAnimator && _rewardProgressAnimator->IsRewardAvailable()) {
        bar = _rewardProgressAnimator->CreateRewardProgressSequence(_chestCollectTask);
    }
    if (bar) {
        bar->Play();
        auto played = Until([sequence = *bar] { return !sequence.IsActive(); });
        co_await played;
    } else {
        // With no bar nothing else would complete the task, so it is done here and the wait below
        // falls through.
        _chestCollectTask.Complete();
    }
    // A separate wait from the bar's, because a full bar ends well before the player has collected
    // the chest.
    auto collected = _chestCollectTask.Wait();
    co_await collected;

    if (ShowRewards()) {
        auto ball = BallStep();
        (void)ball;
    } else {
        _canFinishAnimation = true;
        FinishAnimation();
    }
    if (_rewardsAnimator) {
        _rewardsAnimator->Initialize();
        const int playing = _playingLevel ? _playingLevel->Value() : 0;
        // NextLevel is the unlock's level plus one, as refreshed by Initialize. With targets 10,
        // 12 and 20, playing level 8 matches none, so the end starts now and does not wait for the
        // bars; level 10 matches one, so the end is left to the steps and their popups. If the end
        // has already started above, `_finished` makes this call return.
        if (playing != _rewardsAnimator->NextLevel(Kind::Ball) &&
            playing != _rewardsAnimator->NextLevel(Kind::Bottle) &&
            playing != _rewardsAnimator->NextLevel(Kind::Background)) {
            _canFinishAnimation = true;
            _fastFinishAnimation = true;
            FinishAnimation();
        }
    }
}

Routine WinScreenAnimator::BallStep() {
    if (_rewardsAnimator && _rewardsAnimator->HasAnimation(Kind::Ball)) {
        _isBallPopup = true;
        // Made new before CreateAnimation, which copies it into the last step of the bar; the
        // bottle and background steps do the same.
        _ballPopupTask = Completion();
        auto bar = _rewardsAnimator->CreateAnimation(Kind::Ball, _ballPopupTask);
        bar.Play();
        auto played = Until([bar] { return !bar.IsActive(); });
        co_await played;
        auto closed = _ballPopupTask.Wait();
        co_await closed;
    }
    ContinueWithRewardsAnimation();
}

void WinScreenAnimator::ContinueWithRewardsAnimation() {
    const bool bottle = _rewardsAnimator && _rewardsAnimator->HasAnimation(Kind::Bottle);
    const bool background = _rewardsAnimator && _rewardsAnimator->HasAnimation(Kind::Background);
    // With `_fastFinishAnimation` set and no bars left this still goes to BackgroundStep, which
    // then skips both its bar and the finish, because ChestStep has already asked for the end.
    if (bottle || background || _fastFinishAnimation) {
        auto step = bottle ? BottleStep() : BackgroundStep();
        (void)step;
        return;
    }
    _canFinishAnimation = true;
    FinishAnimation();
}

// Uses `_rewardsAnimator` without a test because ContinueWithRewardsAnimation comes here only
// after finding a bottle bar. The background step follows in any case and checks for its own bar.
Routine WinScreenAnimator::BottleStep() {
    _isBallPopup = false;
    _bottlePopupTask = Completion();
    auto bar = _rewardsAnimator->CreateAnimation(Kind::Bottle, _bottlePopupTask);
    bar.Play();
    auto played = Until([bar] { return !bar.IsActive(); });
    co_await played;
    auto closed = _bottlePopupTask.Wait();
    co_await closed;
    auto next = BackgroundStep();
    (void)next;
}

Routine WinScreenAnimator::BackgroundStep() {
    if (_rewardsAnimator && _rewardsAnimator->HasAnimation(Kind::Background)) {
        _backgroundPopupTask = Completion();
        auto bar = _rewardsAnimator->CreateAnimation(Kind::Background, _backgroundPopupTask);
        bar.Play();
        auto played = Until([bar] { return !bar.IsActive(); });
        co_await played;
        auto closed = _backgroundPopupTask.Wait();
        co_await closed;
    }
    if (!_fastFinishAnimation) {
        _canFinishAnimation = true;
        FinishAnimation();
    }
}

// Called from several steps and from the chest event; the first call to pass the flags and the
// chest test starts EndStep, and later ones in the same win return.
void WinScreenAnimator::FinishAnimation() {
    if (!_canFinishAnimation || _finished) {
        return;
    }
    // `_canFinishAnimation` stays true on this return, so the call made when the chest is
    // collected can still finish.
    if (_rewardProgressAnimator && _rewardProgressAnimator->IsRewardAvailable() && _winChestHandler &&
        _winChestHandler->IsUnlocking()) {
        return;  // the chest is about to open
    }
    _canFinishAnimation = false;
    _finished = true;
    auto end = EndStep();
    (void)end;
}

// True means that the offer is open and `_starterPackTask` has to wait for its closing. The state
// is activated only after the handler has shown the popup; a missing handler or state gives false.
bool WinScreenAnimator::OfferStarterPack() {
    if (!_starterPackHandler || !_starterPackState || !_starterPackHandler->ShowStarterPackPopup()) {
        return false;
    }
    _starterPackState->Activate();
    return true;
}

Routine WinScreenAnimator::EndStep() {
    _starterPackTask = Completion();
    Completion shown;
    if (_nextLevelButtonAnimator) {
        // The starter-pack offer comes over the Next button; without one its step ends with the button.
        auto button = _nextLevelButtonAnimator->CreateNextLevelButtonSequence([this, shown]() mutable {
            if (!OfferStarterPack()) {
                _starterPackTask.Complete();
            }
            shown.Complete();
        });
        button.Play();
    } else {
        // Without the button there is no offer either, so both tasks are completed here and the
        // closing event still goes out.
        _starterPackTask.Complete();
        shown.Complete();
    }
    auto buttonShown = shown.Wait();
    co_await buttonShown;
    // Passes at once when no offer opened, and otherwise holds the closing event back until the
    // offer is done.
    auto offerClosed = _starterPackTask.Wait();
    co_await offerClosed;
    if (_onWinScreenAnimationEnded) {
        _onWinScreenAnimationEnded->Invoke();
    }
}

}  // namespace tj

/*
 * Animates the chest progress on the win screen: the group pops in, the bar and its "n/needed"
 * text move up to the current points, then either the chest opens or the caller's task completes.
 * Whether the level was a replay is noted when it ends and used later, when the sequence is built.
 * Each level start, and enabling the component, hides the group and empties the bar.
 */
#include "progression/win/reward_progress_animator.h"

#include <cmath>

#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/label.h"
#include "engine/ui/rect.h"
#include "framework/events/event_assets.h"
#include "framework/remote/configurable.h"
#include "framework/ui/progress_bar.h"
#include "progression/chest/win_chest_handler.h"
#include "progression/economy/sound_play.h"
#include "progression/win/ui_tweens.h"

namespace tj {

// Playing level 7 with current level 12 is a replay; 12 with 12 is not. If either variable is
// missing, the level counts as new.
bool IsReplayedLevel(const IntVariable* playingLevel, const IntVariable* currentLevel) {
    return playingLevel != nullptr && currentLevel != nullptr &&
           playingLevel->Value() < currentLevel->Value();
}

void RewardProgressAnimator::Describe(Fields& fields) {
    fields("scaleDuration", _scaleDuration);
    fields("fillDuration", _fillDuration);
    fields("rewardAvailable", _rewardAvailable);
    fields("openChestDelay", _openChestDelay);
    fields("rewardProgress", _rewardProgress);
    fields("progressText", _progressText);
    fields("rewardProgressBar", _rewardProgressBar);
    fields("group", _group);
    fields("winChestHandler", _winChestHandler);
    fields("winBarFillingSFX", _winBarFillingSFX);
    fields("playingLevel", _playingLevel);
    fields("currentLevel", _currentLevel);
    fields("onLevelEnded", _onLevelEnded);
    fields("onLevelStarted", _onLevelStarted);
}

void RewardProgressAnimator::OnEnable() {
    if (_onLevelEnded) {
        // Only the flag is stored here; `CreateRewardProgressSequence` reads it afterwards, so the
        // level-ended event must come before that call.
        _onLevelEnded->Subscribe(
            *this, [this] { _replay = IsReplayedLevel(_playingLevel.Get(), _currentLevel.Get()); });
    }
    if (_onLevelStarted) {
        _onLevelStarted->Subscribe(*this, [this] { Hide(); });
    }
    Hide();
}

void RewardProgressAnimator::OnDisable() {
    if (_onLevelEnded) {
        _onLevelEnded->Unsubscribe(*this);
    }
    if (_onLevelStarted) {
        _onLevelStarted->Unsubscribe(*this);
    }
}

bool RewardProgressAnimator::IsRewardAvailable() const {
    return _rewardAvailable && _rewardAvailable->Value();
}

void RewardProgressAnimator::Hide() {
    if (_rewardProgressBar) {
        _rewardProgressBar->SetFillAmountInstant(0);
    }
    if (_group) {
        _group->GetNode().SetLocalScale(0);
    }
}

void RewardProgressAnimator::ShowProgress(int shown) {
    _lastShownProgress = shown;
    if (_progressText && _winChestHandler) {
        _progressText->SetText(std::to_string(shown) + "/" +
                               std::to_string(_winChestHandler->ProgressPointsToUnlock()));
    }
}

// Returns nothing when there is no reward to show, and `task` is then left uncompleted, so the
// caller must go on by itself. Otherwise the sequence comes back paused, with the bar and text
// already set to the starting value.
std::optional<Sequence> RewardProgressAnimator::CreateRewardProgressSequence(Completion task) {
    if (!IsRewardAvailable() || !_winChestHandler || !_rewardProgress) {
        return std::nullopt;
    }
    const int points = _rewardProgress->Value();
    // The points already include the level just won, so the bar starts one lower: with 4 points a
    // new level runs from 3 to 4, while a replay starts and stays at 4.
    const int old = std::max(points - 1, 0) + (_replay ? 1 : 0);
    // At least 1, so the divisions below never divide by zero.
    const float needed = static_cast<float>(std::max(1, _winChestHandler->ProgressPointsToUnlock()));
    ShowProgress(old);
    if (_rewardProgressBar) {
        _rewardProgressBar->SetFillAmountInstant(static_cast<float>(old) / needed);
    }
    auto& tweens = GetWorld().GetTweens();
    auto sequence = tweens.NewSequence(*this).Pause();
    if (_group) {
        sequence.Append(ScaleTo(_group->GetNode(), 1, _scaleDuration).SetEase(Ease::OutBack));
    }
    SoundRef sfx = _winBarFillingSFX;
    sequence.AppendCallback([this, sfx] { PlaySound(GetWorld(), sfx); });
    // Copied so that the tween keeps the value from when the sequence was built, even if `_replay`
    // changes later.
    const bool replay = _replay;
    sequence.Append(tweens.Value(*this, static_cast<float>(old), static_cast<float>(points), _fillDuration,
                                 [this, replay, needed](float x) {
                                     if (replay) {
                                         return;  // a replay earns nothing: the bar stays as it is
                                     }
                                     if (_rewardProgressBar) {
                                         _rewardProgressBar->SetFillAmountInstant(x / needed);
                                     }
                                     // The cast drops the fraction, so going from 3 to 4 the text
                                     // reads 3 until the value reaches 4. Comparing with the last
                                     // shown number avoids setting the text on every step.
                                     if (static_cast<int>(x) != _lastShownProgress) {
                                         ShowProgress(static_cast<int>(x));
                                     }
                                 }));
    sequence.AppendCallback([this, task]() mutable {
        // Checked when the fill has finished, not when the sequence was built, so it sees the
        // chest's state at that moment. When the chest is unlocking, `task` is not completed here.
        if (IsRewardAvailable() && _winChestHandler && _winChestHandler->IsUnlocking()) {
            // The chest opens; the win screen waits for its collection.
            Ref<WinChestHandler> chest = _winChestHandler;
            // The delay is 0.4 when no variable is set. The chest is held by `Ref` and tested
            // again, since it may be gone by the time the delay ends.
            GetWorld().GetScheduler().After(*this, _openChestDelay ? _openChestDelay->Value() : 0.4, [chest] {
                if (chest) {
                    chest->OpenChest();
                }
            });
        } else {
            task.Complete();
        }
    });
    return sequence;
}

}  // namespace tj

/*
 * Runs three progress bars through one code path, in which a kind picks the unlock table, the
 * views and the slot in `_bars`. The end-of-level event fixes whether the win was a replay;
 * CreateAnimation then finds the target level, fills texts and previews and returns a paused
 * sequence for the caller to play. That sequence scales the bar in, plays a sound, fills by one
 * level and at last completes the given task or asks for a popup. Ask HasAnimation first, since a
 * kind with nothing ahead has no real target.
 */
#include "progression/win/rewards_animator.h"

#include <algorithm>

#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect.h"
#include "framework/events/event_assets.h"
#include "framework/localization/localization_system.h"
#include "framework/ui/progress_bar.h"
#include "framework/variables/variable_kinds.h"
#include "progression/cosmetics/backgrounds_unlocking_manager.h"
#include "progression/cosmetics/ball_set_unlocks.h"
#include "progression/cosmetics/unlock_events.h"
#include "progression/economy/sound_play.h"
#include "progression/win/reward_progress_animator.h"
#include "progression/win/ui_tweens.h"

namespace tj {

void RewardsAnimator::BarViews::Describe(Fields& fields) {
    fields("targetText", targetText);
    fields("progressText", progressText);
    fields("bar", bar);
    fields("group", group);
    fields("previews", previews);
}

void RewardsAnimator::Describe(Fields& fields) {
    fields("scaleDuration", _scaleDuration);
    fields("fillDuration", _fillDuration);
    fields("currentLevel", _currentLevel);
    fields("playingLevel", _playingLevel);
    fields("unlockedBallModels", _unlockedBallModels);
    fields("onBottleUnlockedPopupDisplay", _onBottleUnlockedPopupDisplay);
    fields("onBackgroundUnlockedPopupDisplay", _onBackgroundUnlockedPopupDisplay);
    fields("onBallUnlockedPopupDisplay", _onBallUnlockedPopupDisplay);
    fields("ball", _ball);
    fields("bottle", _bottle);
    fields("background", _background);
    fields("winBarFillingSFX", _winBarFillingSFX);
    fields("localizationSystem", _localizationSystem);
    fields("bottleUnlockingManager", _bottleUnlockingManager);
    fields("backgroundsUnlockingManager", _backgroundsUnlockingManager);
    fields("ballUnlockingManager", _ballUnlockingManager);
    fields("ballSets", _ballSets);
    fields("onLevelEnded", _onLevelEnded);
    fields("onLevelStarted", _onLevelStarted);
}

// The replay flag is stored here because CreateAnimation reads it later, when the bars are built.
void RewardsAnimator::OnEnable() {
    if (_onLevelEnded) {
        _onLevelEnded->Subscribe(
            *this, [this] { _replay = IsReplayedLevel(_playingLevel.Get(), _currentLevel.Get()); });
    }
    if (_onLevelStarted) {
        _onLevelStarted->Subscribe(*this, [this] { Hide(); });
    }
    Hide();
}

void RewardsAnimator::OnDisable() {
    if (_onLevelEnded) {
        _onLevelEnded->Unsubscribe(*this);
    }
    if (_onLevelStarted) {
        _onLevelStarted->Unsubscribe(*this);
    }
}

void RewardsAnimator::Hide() {
    for (auto kind : {Kind::Ball, Kind::Bottle, Kind::Background}) {
        // Killed before the resets below, or a running tween would write its own fill and scale
        // over them.
        _bars[Index(kind)].sequence.Kill();
        auto& views = ViewsOf(kind);
        if (views.bar) {
            views.bar->SetFillAmountInstant(0);
        }
        if (views.group) {
            views.group->GetNode().SetLocalScale(0);
        }
    }
}

// Lends the manager's own table, or null when that manager is not set; ComputeRequired and
// HasAnimation then treat the kind as having nothing to unlock.
const UnlockTable* RewardsAnimator::TableOf(Kind kind) const {
    switch (kind) {
        case Kind::Ball:
            return _ballUnlockingManager ? &_ballUnlockingManager->Table() : nullptr;
        case Kind::Bottle:
            return _bottleUnlockingManager ? &_bottleUnlockingManager->Table() : nullptr;
        case Kind::Background:
            return _backgroundsUnlockingManager ? &_backgroundsUnlockingManager->Table() : nullptr;
    }
    return nullptr;
}

RewardsAnimator::BarViews& RewardsAnimator::ViewsOf(Kind kind) {
    return kind == Kind::Ball ? _ball : kind == Kind::Bottle ? _bottle : _background;
}

int RewardsAnimator::CurrentLevel() const {
    return _currentLevel ? _currentLevel->Value() : 0;
}

// Finds the nearest unlock not yet passed and stores its level plus one. With the current level at
// 7 and entries at 5, 9 and 14, the 5 is skipped, 9 gives 10, and 14 gives 15, which is not
// smaller, so the target is 10.
void RewardsAnimator::ComputeRequired(Kind kind) {
    auto& bar = _bars[Index(kind)];
    // The reset lets the first entry ahead win the comparison below, and leaves kNoLevel when none
    // is ahead.
    bar.requiredLevel = kNoLevel;
    const auto* table = TableOf(kind);
    if (table == nullptr) {
        return;
    }
    for (const auto& entry : table->Entries()) {
        // The first entry wins among equal levels.
        if (entry.level >= CurrentLevel() && entry.level + 1 < bar.requiredLevel) {
            bar.requiredLevel = entry.level + 1;
            bar.requiredKey = entry.address;
        }
    }
}

void RewardsAnimator::Initialize() {
    for (auto kind : {Kind::Ball, Kind::Bottle, Kind::Background}) {
        ComputeRequired(kind);
    }
}

// Uses the same level test as ComputeRequired, so true means that CreateAnimation will find a
// target.
bool RewardsAnimator::HasAnimation(Kind kind) const {
    const auto* table = TableOf(kind);
    return table != nullptr &&
           std::any_of(table->Entries().begin(), table->Entries().end(),
                       [this](const UnlockEntry& entry) { return entry.level >= CurrentLevel(); });
}

std::optional<int> RewardsAnimator::GetMaxBottleAvailableLevel() const {
    return _bottleUnlockingManager ? _bottleUnlockingManager->Table().MaxLevel() : std::nullopt;
}

std::optional<int> RewardsAnimator::GetMaxBackgroundAvailableLevel() const {
    return _backgroundsUnlockingManager ? _backgroundsUnlockingManager->Table().MaxLevel() : std::nullopt;
}

// Reads requiredKey, so ComputeRequired has to run first. Slots and pictures may differ in number:
// with three slots and one picture the first is shown and the other two are disabled, while
// pictures beyond the last slot are dropped.
void RewardsAnimator::ShowPreview(Kind kind) {
    auto& views = ViewsOf(kind);
    const auto& key = _bars[Index(kind)].requiredKey;
    std::vector<const Sprite*> pictures;
    if (kind == Kind::Ball) {
        // Turns a number counted from 1 into an index from 0: number 3 reads index 2, and a key
        // without a number reads index 0. An index past the list gives no pictures.
        const int index = AddressNumber(key).value_or(1) - 1;
        if (_ballSets && index >= 0 && index < _ballSets->Count()) {
            for (const auto& ball : _ballSets->Sets()[index].balls) {
                pictures.push_back(ball.Get());
            }
        }
    } else if (kind == Kind::Bottle && _bottleUnlockingManager) {
        pictures.push_back(_bottleUnlockingManager->GetMarginPreview(key));
    } else if (_backgroundsUnlockingManager) {
        pictures.push_back(_backgroundsUnlockingManager->GetPreview(key));
    }
    for (std::size_t i = 0; i < views.previews.size(); ++i) {
        if (auto* image = views.previews[i].Get()) {
            const Sprite* picture = i < pictures.size() ? pictures[i] : nullptr;
            image->SetSprite(picture);
            image->SetEnabled(picture != nullptr);
        }
    }
}

// Tells whether the item due at the current level is really owned, which the level count alone
// does not show.
bool RewardsAnimator::ItemOfThisLevelUnlocked(Kind kind) const {
    switch (kind) {
        case Kind::Ball: {
            if (!_ballUnlockingManager || !_unlockedBallModels) {
                return false;
            }
            // The last set of this level counts; the board's list holds indices from 0.
            const auto& entries = _ballUnlockingManager->Table().Entries();
            for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) {
                if (entry->level == CurrentLevel()) {
                    const auto& owned = _unlockedBallModels->Value();
                    return std::find(owned.begin(), owned.end(), entry->number - 1) != owned.end();
                }
            }
            return false;
        }
        case Kind::Bottle:
            return _bottleUnlockingManager && _bottleUnlockingManager->HasBottleAtCurrentLevelUnlocked();
        case Kind::Background:
            return _backgroundsUnlockingManager &&
                   _backgroundsUnlockingManager->HasBackgroundAtCurrentLevelUnlocked();
    }
    return false;
}

PopupDisplayEvent* RewardsAnimator::PopupEventOf(Kind kind) const {
    return (kind == Kind::Ball     ? _onBallUnlockedPopupDisplay
            : kind == Kind::Bottle ? _onBottleUnlockedPopupDisplay
                                   : _onBackgroundUnlockedPopupDisplay)
        .Get();
}

// Returns the sequence paused; the caller plays it, waits for it to end and then waits for `task`.
// A copy stays in the bar's slot so that Hide or the next call can kill it.
Sequence RewardsAnimator::CreateAnimation(Kind kind, Completion task) {
    ComputeRequired(kind);
    auto& bar = _bars[Index(kind)];
    auto& views = ViewsOf(kind);
    const int required = bar.requiredLevel;
    // A win runs from `old` to `old + 1`. At level 7 with a target of 10 it goes from 7/10 to
    // 8/10, while a replay stands at 8/10. The target is at least the current level plus one, so
    // neither passes it.
    const int old = CurrentLevel() + (_replay ? 1 : 0);
    ShowPreview(kind);
    if (views.targetText) {
        const std::string text =
            _localizationSystem
                ? _localizationSystem->Localize("rewards_target_message", TextCase::AsIs, {required})
                : std::to_string(required);
        views.targetText->SetText(text);
    }
    auto showProgress = [this, kind, required](int shown) {
        _bars[Index(kind)].lastShownProgress = shown;
        if (auto* label = ViewsOf(kind).progressText.Get()) {
            label->SetText(std::to_string(shown) + "/" + std::to_string(required));
        }
    };
    showProgress(old);
    if (views.bar) {
        views.bar->SetFillAmountInstant(static_cast<float>(old) / static_cast<float>(required));
    }
    auto& tweens = GetWorld().GetTweens();
    bar.sequence.Kill();
    bar.sequence = tweens.NewSequence(*this).Pause();
    if (views.group) {
        bar.sequence.Append(ScaleTo(views.group->GetNode(), 1, _scaleDuration).SetEase(Ease::OutBack));
    }
    SoundRef sfx = _winBarFillingSFX;
    bar.sequence.AppendCallback([this, sfx] { PlaySound(GetWorld(), sfx); });
    const bool replay = _replay;
    bar.sequence.Append(tweens.Value(*this, static_cast<float>(old), static_cast<float>(old + 1),
                                     _fillDuration, [this, kind, replay, required, showProgress](float x) {
                                         // A replay keeps the tween for its length only, so the
                                         // step after it comes at the same time.
                                         if (replay) {
                                             return;
                                         }
                                         if (auto* progress = ViewsOf(kind).bar.Get()) {
                                             progress->SetFillAmountInstant(x / static_cast<float>(required));
                                         }
                                         // The cast drops the fraction: from 7 to 8 the bar passes
                                         // 7.5 of 10 as 0.75 while the text stays at 7, and the
                                         // text turns to 8 once x reaches it.
                                         if (static_cast<int>(x) != _bars[Index(kind)].lastShownProgress) {
                                             showProgress(static_cast<int>(x));
                                         }
                                     }));
    // The tests run left to right, so Request is called only for a win that reaches the target
    // with the item owned and an event set. Level 9 going to 10 of 10 gets that far, 7 going to 8
    // does not. If the request is accepted, the task is left open here.
    bar.sequence.AppendCallback([this, kind, old, required, replay, task]() mutable {
        auto* popup = PopupEventOf(kind);
        // When no popup opens (nothing given, or its picture still loading) nothing will close one either.
        if (old + 1 < required || replay || !ItemOfThisLevelUnlocked(kind) || popup == nullptr ||
            !popup->Request()) {
            task.Complete();
        }
    });
    return bar.sequence;
}

}  // namespace tj

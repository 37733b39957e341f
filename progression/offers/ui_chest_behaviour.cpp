/*
 * Runs a chest from its opening event to the collected event. OnChestOpen stores the rewards,
 * pauses play and schedules Play, which animates the chest and lines and then shows the buttons.
 * Collect or OnClickDouble leads to Grant, which pays out once per opening, guarded by
 * _isCollected; _waitingForAd blocks both buttons' handlers while a rewarded ad is pending. Coins
 * may fly first, in which case the animation's end event, not Grant, leads on to
 * TriggerChestCollected.
 */
#include "progression/offers/ui_chest_behaviour.h"

#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "engine/ui/rect.h"
#include "framework/events/event_assets.h"
#include "framework/ui/pause_handler.h"
#include "framework/ui/ui_state.h"
#include "progression/economy/coins_animator.h"
#include "progression/economy/resource.h"
#include "progression/economy/sound_play.h"
#include "progression/offers/ui_resource_reward.h"
#include "progression/win/ui_tweens.h"
#include "progression/win/win_screen_ads.h"

namespace tj {

namespace {
constexpr float kCollectedDelay = 0.1f;
constexpr float kShakeSeconds = 0.45f;
}  // namespace

void UI_ChestBehaviour::Describe(Fields& fields) {
    UIBehaviour::Describe(fields);
    fields("onChestOpen", _onChestOpen);
    fields("chestOpeningState", _chestOpeningState);
    fields("pauseHandler", _pauseHandler);
    fields("lines", _lines);
    fields("coins", _coins);
    fields("coinsAnimator", _coinsAnimator);
    fields("onChestCoinsAnimationEnded", _onChestCoinsAnimationEnded);
    fields("onChestCollected", _onChestCollected);
    fields("buttons", _buttons);
    fields("chest", _chest);
    fields("openSprite", _openSprite);
    fields("closedSprite", _closedSprite);
    fields("chestOpeningDelay", _chestOpeningDelay);
    fields("rewardDelay", _rewardDelay);
    fields("chestOpeningSFX", _chestOpeningSFX);
    fields("rewardAppearSFX", _rewardAppearSFX);
    fields("winScreenAds", _ads);
    fields.Call("Collect", [this] { Collect(); });
    fields.Call("OnClickDouble", [this] { OnClickDouble(); });
}

void UI_ChestBehaviour::OnEnable() {
    UIBehaviour::OnEnable();
    if (_onChestOpen) {
        _onChestOpen->Subscribe(*this, [this](std::vector<ResourceReward> rewards) { OnChestOpen(rewards); });
    }
    if (_onChestCoinsAnimationEnded) {
        _onChestCoinsAnimationEnded->Subscribe(*this, [this] {
            // An end event counts only if this chest started a flight. Clearing the flag first
            // means a repeated event cannot collect twice.
            if (_flying) {
                _flying = false;
                TriggerChestCollected(kCollectedDelay);
            }
        });
    }
}

void UI_ChestBehaviour::OnDisable() {
    if (_onChestOpen) {
        _onChestOpen->Unsubscribe(*this);
    }
    if (_onChestCoinsAnimationEnded) {
        _onChestCoinsAnimationEnded->Unsubscribe(*this);
    }
    UIBehaviour::OnDisable();
}

void UI_ChestBehaviour::OnChestOpen(const std::vector<ResourceReward>& rewards) {
    // Kept as a copy because Grant multiplies the stored rewards in place.
    _rewards = rewards;
    _isCollected = false;
    _waitingForAd = false;
    for (std::size_t i = 0; i < _lines.size(); ++i) {
        if (auto* line = _lines[i].Get()) {
            // All lines start hidden, including those beyond the number of rewards; Play reveals
            // the used ones. They are filled in now so that they are ready when shown.
            line->GetNode().SetActive(false);
            if (i < _rewards.size()) {
                line->SetResourceItem(_rewards[i]);
            }
        }
    }
    SetButtonsShown(false);
    if (_chest) {
        _chest->SetSprite(_closedSprite.Get());
        _chest->GetNode().SetLocalScale(1);
    }
    if (_pauseHandler && _chestOpeningState) {
        _pauseHandler->Pause(_chestOpeningState.Get());
    }
    GetWorld().GetScheduler().After(*this, _chestOpeningDelay, [this] { Play(); });
}

void UI_ChestBehaviour::Play() {
    PlaySound(GetWorld(), _chestOpeningSFX);
    auto& tweens = GetWorld().GetTweens();
    auto sequence = tweens.NewSequence(*this);
    if (_chest) {
        // The tween callbacks hold a Ref and test it on each call, as the node may be gone before
        // the sequence ends.
        Ref<Node> chest(_chest->GetNode());
        sequence.Append(tweens.Shake(
            *this, [chest] { return chest ? chest->LocalPosition() : glm::vec2(0); },
            [chest](glm::vec2 at) {
                if (chest) {
                    chest->SetLocalPosition(at);
                }
            },
            glm::vec2(14, 6), kShakeSeconds));
        Ref<Image> image = _chest;
        const Sprite* open = _openSprite.Get();
        // Placed between the shake and the punch, so the chest shakes closed and bounces open.
        sequence.AppendCallback([image, open] {
            if (image) {
                image->SetSprite(open);
            }
        });
        sequence.Append(tweens.Punch(
            *this, [chest] { return chest ? chest->LocalScale().x : 1.0f; },
            [chest](float scale) {
                if (chest) {
                    chest->SetLocalScale(scale);
                }
            },
            0.18f, 0.3f));
    }
    // The lines pop in one after another, then the buttons.
    for (std::size_t i = 0; i < _lines.size() && i < _rewards.size(); ++i) {
        Ref<UI_ResourceReward> line = _lines[i];
        SoundRef sound = _rewardAppearSFX;
        sequence.AppendCallback([this, line, sound] {
            if (line) {
                line->GetNode().SetActive(true);
                // The line must start at 0 for the tween to 1 to make it grow. That tween runs
                // beside the sequence; it is the interval below that spaces the lines.
                line->GetNode().SetLocalScale(0);
                ScaleTo(line->GetNode(), 1, 0.2f).SetEase(Ease::OutBack);
                PlaySound(GetWorld(), sound);
            }
        });
        sequence.AppendInterval(_rewardDelay);
    }
    sequence.AppendCallback([this] {
        // Collect can run before the sequence is over, and the buttons must not come back after
        // it.
        if (!_isCollected) {
            SetButtonsShown(true);
        }
    });
}

void UI_ChestBehaviour::SetButtonsShown(bool shown) {
    if (_buttons) {
        _buttons->GetNode().SetActive(shown);
    }
}

void UI_ChestBehaviour::Collect() {
    if (_isCollected || _waitingForAd) {
        return;  // the first collect or double wins
    }
    Grant(1);
}

void UI_ChestBehaviour::OnClickDouble() {
    if (_isCollected || _waitingForAd) {
        return;
    }
    if (!_ads) {
        Grant(2);  // without an ad to show, the double is granted
        return;
    }
    // Set before the ad is asked for: a callback that ran within ShowRewarded would clear the
    // flag, and setting it afterwards would leave both handlers blocked.
    _waitingForAd = true;
    SetButtonsShown(false);
    Ref<UI_ChestBehaviour> self(this);
    // Passed to ShowRewarded twice, so two of its three outcomes pay the double; only the middle
    // callback gives the buttons back for another choice. The Ref is tested because the screen may
    // be gone when the ad ends.
    auto granted = [self] {
        if (self) {
            self->_waitingForAd = false;
            self->Grant(2);
        }
    };
    _ads->ShowRewarded(
        "reward_double", granted,
        [self] {
            if (self) {
                self->_waitingForAd = false;
                self->SetButtonsShown(true);
            }
        },
        granted);
}

void UI_ChestBehaviour::Grant(int multiplier) {
    // Tested here as well as in the button handlers, so that a second ad callback cannot pay
    // again.
    if (_isCollected) {
        return;
    }
    _isCollected = true;
    SetButtonsShown(false);
    int coins = 0;
    std::optional<glm::vec2> from;
    for (std::size_t i = 0; i < _rewards.size(); ++i) {
        auto& reward = _rewards[i];
        reward.ApplyMultiplier(multiplier);
        auto* line = i < _lines.size() ? _lines[i].Get() : nullptr;
        if (line != nullptr) {
            line->SetResourceItem(reward);
        }
        auto* resource = reward.baseReward.resourceItem.Get();
        // A reward without a resource still updates its line but pays nothing.
        if (resource == nullptr) {
            continue;
        }
        if (resource == _coins.Get()) {
            // Every coin line flies in one flight, from the first of them.
            coins += reward.TotalAmount();
            if (!from && line != nullptr) {
                from = line->GetNode().WorldPosition();
            }
        } else {
            // Resources other than coins are paid at once; coins are summed first and dealt with
            // after the loop.
            resource->SetValue(resource->Value() + reward.TotalAmount());
        }
    }
    if (coins > 0 && _coinsAnimator) {
        // Raised before the call so that an end event fired during it is still recognised. On this
        // path _coins is not changed here: the sum goes to the animator, and collection waits for
        // the end event.
        _flying = true;
        // The fixed point is the start of the flight when no coin reward had a line to start from.
        _coinsAnimator->PlayCoinsAnimation(from.value_or(glm::vec2(540, 960)), coins,
                                           _onChestCoinsAnimationEnded.Get());
        return;
    }
    if (coins > 0 && _coins) {
        _coins->SetValue(_coins->Value() + coins);  // no flight on this screen: straight into the balance
    }
    TriggerChestCollected(0);
}

void UI_ChestBehaviour::TriggerChestCollected(float delay) {
    // Even a delay of 0 goes through the scheduler. Unpausing comes first, so listeners to the
    // collected event run with the pause already lifted.
    GetWorld().GetScheduler().After(*this, delay, [this] {
        if (_pauseHandler) {
            _pauseHandler->Unpause();
        }
        if (_onChestCollected) {
            _onChestCollected->Invoke();
        }
    });
}

}  // namespace tj

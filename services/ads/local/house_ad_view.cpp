/*
 * Fills an ad's labels and pictures and, for a card, runs its countdown and closing. `Present`
 * puts in the creative; `StartCard` then resets the state, stores the two callbacks and connects
 * the close button. From there `Update` drives `ShowCountdown` until the reward is earned, or
 * `Close` ends the card first.
 */
#include "services/ads/local/house_ad_view.h"

#include <cmath>

#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/localization/localization_system.h"
#include "services/ads/local/house_ad_creatives.h"

namespace tj {
namespace {

constexpr const char* kBadgeKey = "ad_badge";

}  // namespace

void HouseAdView::Describe(Fields& fields) {
    fields("title", _title);
    fields("message", _message);
    fields("badge", _badge);
    fields("pictures", _pictures);
    fields("countdown", _countdown);
    fields("close", _close);
    fields("localizationSystem", _localizationSystem);
}

std::string HouseAdView::Text(const std::string& key, long long argument) const {
    auto* localization = _localizationSystem.Get();
    if (localization == nullptr) {
        return key;
    }
    // A negative argument means the text has none; 0 is passed on as a real number.
    return argument < 0 ? localization->Localize(key)
                        : localization->Localize(key, TextCase::AsIs, {argument});
}

void HouseAdView::Write(Label* label, const std::string& key, long long argument) const {
    if (label == nullptr) {
        return;
    }
    const auto* localization = _localizationSystem.Get();
    label->SetRightToLeft(localization != nullptr && localization->CurrentLanguage() == Language::Arabic);
    label->SetText(Text(key, argument));
}

void HouseAdView::Present(const HouseAdCreative& creative) {
    Write(_title.Get(), creative.title);
    Write(_message.Get(), creative.message);
    Write(_badge.Get(), kBadgeKey);
    for (std::size_t i = 0; i < _pictures.size(); ++i) {
        auto* image = _pictures[i].Get();
        if (image == nullptr) {
            continue;
        }
        // Picture slots beyond the creative's list, or with an empty entry, are hidden: three
        // slots and two pictures leave the third one off.
        const bool shown = i < creative.pictures.size() && creative.pictures[i];
        image->GetNode().SetActive(shown);
        if (shown) {
            image->SetSprite(creative.pictures[i].Get());
        }
    }
}

void HouseAdView::StartCard(double rewardSeconds, std::function<void()> onRewardEarned,
                            std::function<void()> onClosed) {
    _rewardSeconds = rewardSeconds;
    _onRewardEarned = std::move(onRewardEarned);
    _onClosed = std::move(onClosed);
    _shownAt = GetWorld().RealTime();
    // With 0 seconds nothing counts, the countdown label is hidden and no reward is ever reported.
    _counting = rewardSeconds > 0;
    _earned = false;
    _closed = false;
    if (auto* countdown = _countdown.Get()) {
        countdown->GetNode().SetActive(_counting);
    }
    if (auto* close = _close.Get()) {
        close->OnClick.Connect(*this, [this] { Close(); });
    }
    // Writes the first number at once, so the label does not show its old text until the next
    // update.
    ShowCountdown();
}

void HouseAdView::Update(float) {
    if (_counting) {
        ShowCountdown();
    }
}

void HouseAdView::ShowCountdown() {
    if (!_counting) {
        return;
    }
    // Measured from the start time and not summed from frames, so the game's delta time has no
    // part in it.
    const double left = _rewardSeconds - (GetWorld().RealTime() - _shownAt);
    if (left <= 0) {
        // Stopped before the callback runs, so the reward cannot be reported again by a later
        // update.
        _counting = false;
        _earned = true;
        Write(_countdown.Get(), "ad_reward_earned");
        // The callback is moved out before it is called, so it is no longer held by the view while
        // it runs. A moved-from `std::function` has no specified content, hence the explicit
        // reset.
        if (auto callback = std::move(_onRewardEarned)) {
            _onRewardEarned = nullptr;
            callback();
        }
        return;
    }
    // Rounded up so that the label never reads 0 while time remains: 2.6 seconds left shows 3, and
    // 0.9 shows 1. The text is written only when this number changes.
    const int second = static_cast<int>(std::ceil(left));
    if (second != _shownSecond) {
        _shownSecond = second;
        Write(_countdown.Get(), "ad_reward_in", second);
    }
}

void HouseAdView::Close() {
    if (_closed) {
        return;
    }
    _closed = true;
    // Ends the countdown too, so an update before the node is gone cannot still earn the reward.
    _counting = false;
    // The node is gone only at the end of the frame, so the members used below are still there.
    GetNode().Destroy();
    if (auto callback = std::move(_onClosed)) {
        _onClosed = nullptr;
        callback();
    }
}

}  // namespace tj

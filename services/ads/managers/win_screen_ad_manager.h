#pragma once

#include "progression/win/win_screen_ads.h"

namespace tj {

class AdsSystem;
class BoolVariable;
class RewardedAdManager;
class StringVariable;

/// The ads of the win screen and its chest: the interstitial after a win's reward, where the positions list
/// has "end_after_reward" and no-ads was not bought, asked of the interstitial rules directly with the
/// placement it is given; and the rewarded ad that doubles the chest, asked through the rewarded manager so
/// that each ending reaches the main thread. Its data asset is named `WinScreenAds`.
///
/// Data: `adsSystem`, `rewardedAdManager`, `adsPositioning`, `boughtNoAds`.
class WinScreenAdManager final : public WinScreenAds {
public:
    void Describe(Fields& fields) override;

    [[nodiscard]] bool CanShowOnEndLevel() const override;
    void AttemptShowInterstitial(const std::string& placement, std::function<void()> onClosed) override;
    void ShowRewarded(const std::string& placement, std::function<void()> onRewarded,
                      std::function<void()> onNotRewarded, std::function<void()> onNotLoaded) override;

private:
    Ref<AdsSystem> _adsSystem;
    Ref<RewardedAdManager> _rewardedAdManager;
    Ref<StringVariable> _adsPositioning;
    Ref<BoolVariable> _boughtNoAds;
};

}  // namespace tj

#pragma once

#include "progression/refill/refill_ads.h"

namespace tj {

class AdsUiHelper;
class RewardedAdManager;

/// The ads of the power-up refills: a rewarded ad asked through the rewarded manager, so that each ending
/// reaches the main thread, and the no-video notice when none could be shown (offline too: the refill asks
/// for no connection popup of its own). Its data asset is named `RefillAds`.
///
/// Data: `rewardedAdManager`, `adsUiHelper`.
class RefillAdManager final : public RefillAds {
public:
    void Describe(Fields& fields) override;

    void ShowRewarded(const std::string& placement, std::function<void()> onRewarded,
                      std::function<void()> onNotLoaded) override;
    void ShowNoAdsAvailable() override;

private:
    Ref<RewardedAdManager> _rewardedAdManager;
    Ref<AdsUiHelper> _adsUiHelper;
};

}  // namespace tj

#pragma once

#include <functional>
#include <string>

#include "services/ads/full_screen_ads_handler.h"
#include "services/ads/qu_ads.h"

namespace tj {

/// Decides whether a rewarded ad may show now and shows the best one, or a loaded interstitial that pays
/// more and may stand in for it. Exactly one of the three endings runs for every attempt: `onNotLoaded` at
/// once when it is refused or no ad is there, else `onRewarded` or `onNotRewarded` when the ad ends.
class QU_RewardedAdsHandler final : public QU_BaseFullScreenAdsHandler<QU_RewardedAd> {
public:
    explicit QU_RewardedAdsHandler(AdsSystem& owner)
        : QU_BaseFullScreenAdsHandler(owner, AdFormat::Rewarded) {}

    void AttemptShow(const std::string& placement, std::string& result, std::function<void()> onRewarded,
                     std::function<void()> onNotRewarded, std::function<void()> onNotLoaded);
    /// A rewarded ad is loaded, or an interstitial may stand in for one.
    [[nodiscard]] bool IsReady() const;

    [[nodiscard]] QU_RewardedAd* LastAd() const { return _lastAd.Get(); }
    [[nodiscard]] int AdsShown() const { return _adsShown; }

private:
    Ref<QU_RewardedAd> _lastAd;
    int _adsShown = 0;
};

}  // namespace tj

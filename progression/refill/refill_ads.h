#pragma once

#include <functional>
#include <string>

#include "engine/scene/asset.h"

namespace tj {

/// What a power-up refill needs of the ads: a rewarded ad, and the notice that there is none to watch. The
/// ads implement it as the data asset `RefillAds`; without one every refill by ad finds no ad.
class RefillAds : public Asset {
public:
    /// Shows a rewarded ad; `onRewarded` runs when it paid, `onNotLoaded` when there was none, and nothing
    /// runs when the player closed it early.
    virtual void ShowRewarded(const std::string& placement, std::function<void()> onRewarded,
                              std::function<void()> onNotLoaded) = 0;
    virtual void ShowNoAdsAvailable() = 0;
};

}  // namespace tj

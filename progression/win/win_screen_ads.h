#pragma once

#include <functional>
#include <string>

#include "engine/scene/asset.h"

namespace tj {

/// What the win screen and the chest popup need of the ads: whether the end-of-level interstitial may show
/// now and showing it, and a rewarded ad for the doubled chest. The ads implement it as a data asset named
/// `WinScreenAds`; until one exists the win screen goes on without ads and a double is granted at once.
class WinScreenAds : public Asset {
public:
    [[nodiscard]] virtual bool CanShowOnEndLevel() const = 0;
    /// Shows the interstitial of `placement`; `onClosed` runs exactly once, after the ad or at once when
    /// there is none.
    virtual void AttemptShowInterstitial(const std::string& placement, std::function<void()> onClosed) = 0;
    /// Shows a rewarded ad; exactly one of the three answers runs.
    virtual void ShowRewarded(const std::string& placement, std::function<void()> onRewarded,
                              std::function<void()> onNotRewarded, std::function<void()> onNotLoaded) = 0;
};

}  // namespace tj

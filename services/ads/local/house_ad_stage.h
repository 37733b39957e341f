#pragma once

#include <functional>
#include <string>

#include "services/ads/ad_units.h"

namespace tj {

/// Where house ads are drawn: a banner along the bottom of the screen, and a full-screen card marked as an
/// ad with a close button. A rewarded card counts its reward time down and reports when it is earned; any
/// card reports when the player closed it. The house-ad service decides what to show, the stage how; the
/// stage offers itself as a world module while it is on screen.
class HouseAdStage {
public:
    virtual ~HouseAdStage() = default;

    /// Puts a card for the creative on screen; false when it cannot (nothing is shown then).
    virtual bool ShowCard(AdFormat format, const std::string& creative, double rewardSeconds,
                          std::function<void()> onRewardEarned, std::function<void()> onClosed) = 0;
    virtual bool ShowBanner(const std::string& creative) = 0;
    virtual void HideBanner() = 0;
    /// The banner's height in the screen's units, for a screen `ScreenHeight` units tall.
    [[nodiscard]] virtual double BannerHeight() const = 0;
    [[nodiscard]] virtual double ScreenHeight() const = 0;
};

}  // namespace tj

#pragma once

#include "engine/core/signal.h"

namespace tj {

/// What the safe area needs of the ads' banner: whether one shows, how tall it is, and when that changes.
/// The ads system provides it as a world module (`world.Provide<BannerSource>(...)`); without one, no banner
/// ever covers the screen.
class BannerSource {
public:
    virtual ~BannerSource() = default;
    [[nodiscard]] virtual bool IsShowing() const = 0;
    /// The banner's height in the units of `canvasHeight` (given the screen's height in pixels, pixels).
    [[nodiscard]] virtual float GetBannerHeight(float canvasHeight) const = 0;
    /// Told true when a banner appears and false when it goes.
    Signal<bool> OnBannerVisibilityChanged;
};

}  // namespace tj

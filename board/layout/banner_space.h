#pragma once

namespace tj {

/// What the board layout asks of the banner ad: how tall it is on a canvas of the given height. The ads
/// service provides it to the world as a module; without one the layout keeps the banner's smallest room.
class IBannerSpace {
public:
    virtual ~IBannerSpace() = default;
    [[nodiscard]] virtual float GetBannerHeight(float canvasHeight) const = 0;
};

}  // namespace tj

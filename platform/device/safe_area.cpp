#include "platform/device/safe_area.h"

#include <algorithm>

namespace tj {

SafeArea::SafeArea(SafeAreaInsets insets)
    : _insets{std::max(insets.left, 0), std::max(insets.right, 0), std::max(insets.top, 0),
              std::max(insets.bottom, 0)} {}

ScreenRect SafeArea::For(int screenWidth, int screenHeight) const {
    const int left = std::min(_insets.left, screenWidth);
    const int bottom = std::min(_insets.bottom, screenHeight);
    const int width = std::max(screenWidth - left - _insets.right, 0);
    const int height = std::max(screenHeight - bottom - _insets.top, 0);
    return {static_cast<float>(left), static_cast<float>(bottom), static_cast<float>(width),
            static_cast<float>(height)};
}

}  // namespace tj

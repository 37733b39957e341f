#pragma once

namespace tj {

/// A rectangle in screen pixels, from the bottom left corner.
struct ScreenRect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;
    bool operator==(const ScreenRect&) const = default;
};

/// Pixels at each edge that a notch, rounded corners or a system bar cover.
struct SafeAreaInsets {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;
};

/// The part of the screen that nothing covers, where buttons and text must stay. A desktop window has no
/// insets, so it is the whole screen, unless settings give insets to try a layout on a phone's shape.
class SafeArea {
public:
    explicit SafeArea(SafeAreaInsets insets = {});

    /// Insets larger than the screen leave an empty area, never a negative one.
    [[nodiscard]] ScreenRect For(int screenWidth, int screenHeight) const;

private:
    SafeAreaInsets _insets;
};

}  // namespace tj

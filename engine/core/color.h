/*
 * Defines the colour value type, with factories from packed integers and text, and channel-wise
 * tinting and blending.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace tj {

/// A colour with straight (not premultiplied) alpha, each channel 0..1.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    static constexpr Color White() { return {1, 1, 1, 1}; }
    // White with zero alpha, so blending towards `White` changes only the alpha and doesn't pass
    // through grey.
    static constexpr Color Clear() { return {1, 1, 1, 0}; }
    // 0xFF8000 gives red 1, green about 0.502 and blue 0; bits above the lowest 24 are ignored.
    static constexpr Color Rgb(std::uint32_t rgb, float alpha = 1) {
        return {static_cast<float>((rgb >> 16) & 0xFF) / 255.0f,
                static_cast<float>((rgb >> 8) & 0xFF) / 255.0f, static_cast<float>(rgb & 0xFF) / 255.0f,
                alpha};
    }
    /// "#RRGGBB" or "#RRGGBBAA".
    static std::optional<Color> Parse(std::string_view text);

    [[nodiscard]] Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    [[nodiscard]] Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    bool operator==(const Color&) const = default;
};

[[nodiscard]] Color Lerp(const Color& from, const Color& to, float t);

}  // namespace tj

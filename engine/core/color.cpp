/*
 * Parses hex colour text and blends two colours channel by channel.
 */
#include "engine/core/color.h"

#include <charconv>

namespace tj {

std::optional<Color> Color::Parse(std::string_view text) {
    if (text.empty() || text[0] != '#' || (text.size() != 7 && text.size() != 9)) {
        return std::nullopt;
    }
    std::uint32_t value = 0;
    auto [end, error] = std::from_chars(text.data() + 1, text.data() + text.size(), value, 16);
    // Stopping early means a character that isn't a hex digit, as in "#12345G".
    if (error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    if (text.size() == 7) {
        return Rgb(value);
    }
    // "#FF000080" splits into 0xFF0000 and alpha 0x80, about 0.5.
    return Rgb(value >> 8, static_cast<float>(value & 0xFF) / 255.0f);
}

// `t` isn't clamped, so values outside 0..1 run past the ends.
Color Lerp(const Color& from, const Color& to, float t) {
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
            from.a + (to.a - from.a) * t};
}

}  // namespace tj

/*
 * Matches colours to ball codes by tolerance and codes back to colours by index, with palette
 * entry 0 as code 1.
 */
#include "puzzle/model/palette.h"

#include <cmath>

namespace tj {

namespace {
constexpr float kTolerance = 0.01f;
}

bool IsIdentical(Rgba left, Rgba right) {
    return std::fabs(left.r - right.r) < kTolerance && std::fabs(left.g - right.g) < kTolerance &&
           std::fabs(left.b - right.b) < kTolerance && std::fabs(left.a - right.a) < kTolerance;
}

int ColorCode(std::span<const Rgba> palette, Rgba color) {
    // The first entry within tolerance wins, so entries that close together share the lower code.
    for (std::size_t i = 0; i < palette.size(); ++i) {
        if (IsIdentical(palette[i], color)) {
            return static_cast<int>(i) + 1;
        }
    }
    return 0;
}

Rgba ColorOfCode(std::span<const Rgba> palette, int code) {
    // Code 0 and the hidden code -1 both end here.
    if (code < 1 || code > static_cast<int>(palette.size())) {
        return {};
    }
    return palette[static_cast<std::size_t>(code - 1)];
}

}  // namespace tj

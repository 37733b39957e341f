/*
 * Maps palette colours to codes and back, with codes one above their list index so that 0 stays
 * free for an empty place.
 */
#include "puzzle/level/colors_handler.h"

#include <cmath>

#include "engine/scene/fields.h"
#include "puzzle/model/bottle_settings.h"

namespace tj {

namespace {

bool IsIdentical(Color left, Color right) {
    // All four channels must agree, alpha included. In 8-bit steps of about 0.0039, a difference
    // of two matches and three does not.
    constexpr float kTolerance = 0.01f;
    return std::abs(left.r - right.r) < kTolerance && std::abs(left.g - right.g) < kTolerance &&
           std::abs(left.b - right.b) < kTolerance && std::abs(left.a - right.a) < kTolerance;
}

}  // namespace

void ColorsHandler::Describe(Fields& fields) {
    fields("availableColors", _availableColors);
    fields("hiddenColor", _hiddenColor);
}

int ColorsHandler::GetColorIndex(Color color) const {
    for (std::size_t i = 0; i < _availableColors.size(); ++i) {
        if (IsIdentical(_availableColors[i], color)) {
            return static_cast<int>(i) + 1;
        }
    }
    return BottleSettings::EMPTY_BOTTLE_COLOR_CODE;
}

Color ColorsHandler::ColorOf(int code) const {
    if (code == BottleSettings::INVISIBLE_COLOR_CODE) {
        return _hiddenColor;
    }
    // With 12 entries, code 12 reads index 11 and code 13 falls through to the clear colour.
    if (code >= 1 && code <= static_cast<int>(_availableColors.size())) {
        return _availableColors[static_cast<std::size_t>(code - 1)];
    }
    return Color{0, 0, 0, 0};
}

}  // namespace tj

#pragma once

#include <array>

namespace tj {

/// The fixed numbers of the bottle model, shared by the level data, the saved state, the solver and the
/// views.
namespace BottleSettings {
inline constexpr int MAX_BOTTLES = 16;
inline constexpr int MAXIMUM_EXTRA_BOTTLES = 2;
inline constexpr int COLORS_RECEIVED_ON_HIDE_MODE =
    8;  // a level row with hidden marks: 4 marks, then 4 codes
inline constexpr int EMPTY_BOTTLE_COLOR_CODE = 0;
inline constexpr int INVISIBLE_COLOR_CODE = -1;  // a hidden ball, in a level row or in a shown slot
inline constexpr int MAX_COLORS_IN_BOTTLE = 4;
inline constexpr int FIRST_COLOR_CODE = 1;
inline constexpr int LAST_COLOR_CODE = 12;  // codes 1..12 name palette entries 0..11
inline constexpr float BALL_MOVE_SPEED = 30.0f;
inline constexpr float BALL_HIGHLIGHT_SPEED = 30.0f;
inline constexpr float BALL_UNHIGHLIGHT_SPEED = 15.0f;
// Speed of a falling ball, indexed by 3 minus the number of balls below it.
inline constexpr std::array<float, 4> BALL_UNHIGHLIGHT_SPEEDS{4.0f, 6.0f, 8.0f, 10.0f};
inline constexpr float FADE_DURATION = 0.1f;
inline constexpr int NO_BOTTLE_SELECTED_INDEX = -1;
}  // namespace BottleSettings

}  // namespace tj

#pragma once

#include <string_view>

#include "framework/bus/command.h"

namespace tj {

/// The insets as offsets from each edge, in screen pixels; part of the safe area's vocabulary for handlers
/// that want edges rather than a rectangle.
struct SafeAreaOffsets {
    float Left = 0;
    float Right = 0;
    float Top = 0;
    float Bottom = 0;
};

/// `GetSafeArea` answers the current safe area as a ScreenRect (screen pixels, from the bottom left).
struct SafeAreaCommands {
    static constexpr std::string_view kGroup = "SafeAreaCommands";
    static inline const Command GetSafeArea{kGroup, "GetSafeArea"};
};

/// Notified after every change of the safe area.
struct SafeAreaEvents {
    static constexpr std::string_view kGroup = "SafeAreaEvents";
    static inline const Event SafeAreaChanged{kGroup, "SafeAreaChanged"};
};

}  // namespace tj

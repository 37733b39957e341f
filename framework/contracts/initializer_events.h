#pragma once

#include <string_view>

#include "framework/bus/command.h"

namespace tj {

/// Notified when the main systems have initialised, and again when the lazy ones have.
struct InitializerEvents {
    static constexpr std::string_view kGroup = "InitializerEvents";
    static inline const Event AllSystemsInitialized{kGroup, "AllSystemsInitialized"};
};

/// The application's own life: pause and focus carry a bool (paused, focused); quit carries nothing.
struct ApplicationSubsystemEvents {
    static constexpr std::string_view kGroup = "ApplicationSubsystemEvents";
    static inline const Event OnApplicationPause{kGroup, "OnApplicationPause"};
    static inline const Event OnApplicationFocus{kGroup, "OnApplicationFocus"};
    static inline const Event OnApplicationQuit{kGroup, "OnApplicationQuit"};
};

}  // namespace tj

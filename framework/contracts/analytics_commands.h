#pragma once

#include <string>
#include <string_view>

#include "framework/bus/command.h"

namespace tj {

/// The analytics front's commands (parameters: AnalyticsEvent, UserProperty, LogExceptionParameters).
struct CustomAnalyticsCommands {
    static constexpr std::string_view kGroup = "CustomAnalyticsCommands";
    static inline const Command LogEvent{kGroup, "LogEvent"};
    static inline const Command SetUserProperty{kGroup, "SetUserProperty"};
    static inline const Command LogException{kGroup, "LogException"};
};

/// What `AnalyticsCommands.TutorialCompleted` carries.
struct TutorialCompletedParameters {
    std::string tutorialName;
};

/// Questions and reports answered by the analytics service's handler. The launch questions are asked with
/// a typed awaitable execute and answer a bool; the counters answer an int.
struct AnalyticsCommands {
    static constexpr std::string_view kGroup = "AnalyticsCommands";
    static inline const Command IsLaunchAfterInstall{kGroup, "IsLaunchAfterInstall"};
    static inline const Command IsLaunchAfterUpgrade{kGroup, "IsLaunchAfterUpgrade"};
    static inline const Command TutorialCompleted{kGroup, "TutorialCompleted"};
    static inline const Command GetSessionCount{kGroup, "GetSessionCount"};
    static inline const Command GetTimeSpent{kGroup, "GetTimeSpent"};
    static inline const Command LogException{kGroup, "LogException"};
};

}  // namespace tj

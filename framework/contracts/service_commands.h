#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "framework/bus/command.h"

namespace tj {

/// States of the install's attribution as the attribution service reports them.
enum class AttributionState { Preliminary = 0, Final = 1, Updated = 2 };

/// What `AttributionEvents.OnAttributionUpdate` carries.
struct AttributionUpdate {
    AttributionState state = AttributionState::Preliminary;
    bool changed = false;
};

/// The attribution service. `TrackEvent` carries the event name as text; `GetAdvertisingId` answers a text.
struct AttributionCommands {
    static constexpr std::string_view kGroup = "AttributionCommands";
    static inline const Command TrackEvent{kGroup, "TrackEvent"};
    static inline const Command GetAdvertisingId{kGroup, "GetAdvertisingId"};
};

struct AttributionEvents {
    static constexpr std::string_view kGroup = "AttributionEvents";
    static inline const Event OnAttributionUpdate{kGroup, "OnAttributionUpdate"};
};

/// The review prompt: `AskForReview` takes nothing; the handler decides whether to show it now.
struct AppReviewCommands {
    static constexpr std::string_view kGroup = "AppReviewCommands";
    static inline const Command AskForReview{kGroup, "AskForReview"};
};

/// Notified by the consent system when it has initialised.
struct GDPREvent {
    static constexpr std::string_view kGroup = "GDPREvent";
    static inline const Event OnSystemInitialized{kGroup, "OnSystemInitialized"};
};

/// What `AdsCommands.AttemptShowInterstitial` carries: the placement, and what to run when the ad closes
/// (at once when the ads rules refuse one).
struct InterstitialRequest {
    std::string placement;
    std::function<void()> onClosed;
};

struct AdsCommands {
    static constexpr std::string_view kGroup = "AdsCommands";
    static inline const Command AttemptShowInterstitial{kGroup, "AttemptShowInterstitial"};
};

/// The developer tools' backend. `IsQADevice` is asked with a typed execute and answers a bool, so a
/// handler must be registered before anything asks.
struct GamesManagerCommands {
    static constexpr std::string_view kGroup = "GamesManagerCommands";
    static inline const Command IsQADevice{kGroup, "IsQADevice"};
};

/// Notified after the rendering resolution changed.
struct ResolutionControlEvents {
    static constexpr std::string_view kGroup = "ResolutionControlEvents";
    static inline const Event ScreenSizeChanged{kGroup, "ScreenSizeChanged"};
};

/// The time service: `SecondsSinceStart` answers an int, `GetTimestamp` the device's Unix time as an int64.
struct TimeCommands {
    static constexpr std::string_view kGroup = "TimeCommands";
    static inline const Command SecondsSinceStart{kGroup, "SecondsSinceStart"};
    static inline const Command GetTimestamp{kGroup, "GetTimestamp"};
};

struct ConnectivityCommands {
    static constexpr std::string_view kGroup = "ConnectivityCommands";
    static inline const Command HasInternet{kGroup, "HasInternet"};
};

}  // namespace tj

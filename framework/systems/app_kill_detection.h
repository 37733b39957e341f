#pragma once

#include <string>
#include <vector>

#include "framework/bus/analytics.h"

namespace tj {

class Trackable;
class World;

/// Remembers when the previous run lost focus, paused or quit, in the plain preference store (one key per
/// event, "AppKillDetection.Timestamp_" and its name, holding Unix seconds as text, flushed at once), so
/// that the next start-up can report how the last session ended.
class AppKillDetection {
public:
    static constexpr const char* kKeyPrefix = "AppKillDetection.Timestamp";
    enum class AppEvent { focus_lost = 0, pause = 1, quit = 2 };

    [[nodiscard]] static std::string KeyOf(AppEvent event);
    /// The last session's stamps as parameters (`current_timestamp_utc`, then for each stored event its
    /// "_timestamp_utc" and "seconds_since_" pair); deletes them. Empty when none was stored.
    static std::vector<Parameter> ProcessLastSessionParameters(World& world);
    /// Stamps focus loss, pause and quit of this run, for as long as `holder` lives.
    static void SubscribeToEvents(World& world, const Trackable& holder);
};

}  // namespace tj

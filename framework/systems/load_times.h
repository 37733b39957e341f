#pragma once

#include <span>
#include <string>
#include <vector>

#include "framework/systems/quorvel_system.h"

namespace tj {

class World;

/// Where one system's start-up began and ended on the loading clock (seconds since the game started, less
/// the time it spent paused), and how it ended.
struct SystemLoadTime {
    std::string name;
    double startTime = 0;
    double endTime = 0;
    SystemInitializationStatus status = SystemInitializationStatus::Ok;
    bool forced = false;
};

/// Every system that has reported ready, in the order they began.
[[nodiscard]] std::vector<SystemLoadTime> CollectLoadTimes(World& world);

/// The developer's chart of a start-up: one bar a system on a shared time axis, so the system that holds
/// the loading screen up, and what waited for it, stand out. Green ended well, red with an error, amber was
/// forced ready by its failsafe. A picture in SVG, for a browser or the image viewer.
[[nodiscard]] std::string LoadTimesChart(std::span<const SystemLoadTime> times);

}  // namespace tj

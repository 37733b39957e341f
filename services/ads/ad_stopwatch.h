#pragma once

#include "engine/scene/world.h"

namespace tj {

/// Seconds since it was last started, on the world's real time (so a paused game still counts), plus any
/// time credited to it. Before its first start it holds only its credit.
class AdStopwatch {
public:
    void Start(const World& world) {
        _world = &world;
        _startedAt = world.RealTime();
        _credit = 0;
    }
    void AddTime(double seconds) { _credit += seconds; }
    [[nodiscard]] bool Started() const { return _world != nullptr; }
    [[nodiscard]] double TimePassed() const {
        return _credit + (_world != nullptr ? _world->RealTime() - _startedAt : 0);
    }

private:
    const World* _world = nullptr;
    double _startedAt = 0;
    double _credit = 0;
};

}  // namespace tj

#pragma once

#include "engine/core/trackable.h"
#include "engine/routine/scheduler.h"

namespace tj {

class World;

/// A stopwatch on the game's slow update, for rules of the kind "at least a minute between two ads": it
/// adds one slow-update interval of game time to `TimePassed` at every slow tick while it is not paused.
/// Stopping keeps what has passed; starting again begins from zero.
class QU_Timer final : public Trackable {
public:
    static constexpr double kSlowUpdateInterval = 0.25;

    explicit QU_Timer(World& world) : _world(world) {}

    void Start();
    void Stop();
    void Pause() { _paused = true; }
    void Unpause() { _paused = false; }
    void Reset() { _timePassed = 0; }
    void AddTime(double seconds) { _timePassed += seconds; }

    [[nodiscard]] bool Started() const { return _started; }
    /// The world's real time when it was started.
    [[nodiscard]] double StartedAt() const { return _startedAt; }
    [[nodiscard]] double TimePassed() const { return _timePassed; }
    [[nodiscard]] bool IsPaused() const { return _paused; }

private:
    World& _world;
    bool _started = false;
    bool _paused = false;
    double _startedAt = 0;
    double _timePassed = 0;
    TimerHandle _routine;
};

}  // namespace tj

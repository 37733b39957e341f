/*
 * Counts running time in steps of `kSlowUpdateInterval` with a scheduled routine that Start sets
 * going and Stop ends.
 */
#include "framework/shell/time/elapsed_timer.h"

#include "engine/scene/world.h"

namespace tj {

void QU_Timer::Start() {
    Stop();
    _started = true;
    _timePassed = 0;
    _startedAt = _world.RealTime();
    _routine = _world.GetScheduler().Every(*this, kSlowUpdateInterval, [this] {
        // The routine keeps firing while paused but adds nothing.
        if (!_paused) {
            _timePassed += kSlowUpdateInterval;
        }
    });
}

void QU_Timer::Stop() {
    _routine.Stop();
    _started = false;
}

}  // namespace tj

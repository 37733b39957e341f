/*
 * Finds or makes the world's updater and drives its subscribed timers from one routine that waits,
 * updates them and repeats. Subscribing starts the routine when it is not running; it ends once
 * the list is empty, either from Unsubscribe or by itself at the end of a tick. Awake registers
 * the instance with the world, which is how later lookups and duplicates find it.
 */
#include "framework/shell/time/time_updater.h"

#include <algorithm>
#include <cmath>

#include "engine/data/data_node.h"
#include "engine/routine/scheduler.h"
#include "engine/scene/world.h"
#include "framework/logging/log.h"

namespace tj {

TimeUpdater& TimeUpdater::Instance(World& world) {
    if (auto* cached = world.Find<TimeUpdater>()) {
        return *cached;
    }
    // Catches an updater that is in the world but not registered yet, so that no second one is
    // made.
    if (auto* found = world.FindFirst<TimeUpdater>()) {
        return *found;
    }
    Node& scene = world.LoadScene(DataNode::Map(), "Time Updater");
    return scene.AddChild("Time Updater").AddComponent<TimeUpdater>();
}

std::int64_t TimeUpdater::GetDeviceTimestamp(const World& world) {
    return static_cast<std::int64_t>(std::floor(world.GetClock().UnixSeconds()));
}

void TimeUpdater::Awake() {
    auto& world = GetWorld();
    if (auto* existing = world.Find<TimeUpdater>(); existing != nullptr && existing != this) {
        TimeLogger.Log("Destroying this instance of TimeUpdater because I found another one.",
                       LogSeverity::Warning);
        // Set before the node is destroyed, so that OnDestroy leaves the registered updater in
        // place.
        _duplicate = true;
        GetNode().Destroy();
        return;
    }
    world.Provide<TimeUpdater>(*this);
}

void TimeUpdater::OnDestroy() {
    if (!_duplicate && GetWorld().Find<TimeUpdater>() == this) {
        GetWorld().Withdraw<TimeUpdater>();
    }
}

void TimeUpdater::Subscribe(ITimerUpdater& timer) {
    if (IsSubscribed(timer)) {
        TimeLogger.Log("Timer already subscribed!", LogSeverity::Warning);
        return;
    }
    // The watch is kept beside the raw pointer because a timer can be destroyed without
    // unsubscribing; Tick follows the pointer only after the watch says the timer is alive.
    _timers.push_back({&timer, OwnerWatch(timer.Lifetime())});
    if (!_updateRoutine.IsRunning()) {
        _updateRoutine = Tick();
    }
}

void TimeUpdater::Unsubscribe(ITimerUpdater& timer) {
    std::erase_if(_timers, [&timer](const Entry& entry) { return entry.timer == &timer; });
    // Inside a tick the routine ends by itself once the list is empty; it cannot be stopped while it runs.
    if (_timers.empty() && !_inTick) {
        _updateRoutine.Stop();
    }
}

bool TimeUpdater::IsSubscribed(const ITimerUpdater& timer) const {
    return std::any_of(_timers.begin(), _timers.end(),
                       [&timer](const Entry& entry) { return entry.timer == &timer && entry.alive.Alive(); });
}

Routine TimeUpdater::Tick() {
    for (;;) {
        auto second = RealSeconds(kTickSeconds);
        co_await second;
        // A tick may start, stop or restart timers; walk a copy and skip those gone from the list meanwhile.
        const auto ticking = _timers;
        _inTick = true;
        for (const Entry& entry : ticking) {
            // A timer added during this tick is not in the copy and gets its first update on the
            // next one.
            if (entry.alive.Alive() && IsSubscribed(*entry.timer)) {
                entry.timer->Update();
            }
        }
        _inTick = false;
        // Timers destroyed without unsubscribing leave the list here, so they cannot keep the
        // routine going.
        std::erase_if(_timers, [](const Entry& entry) { return !entry.alive.Alive(); });
        if (_timers.empty()) {
            co_return;
        }
    }
}

}  // namespace tj

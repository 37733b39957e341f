#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/trackable.h"
#include "engine/routine/task.h"
#include "engine/scene/component.h"

namespace tj {

class World;

/// Something the time updater ticks once a second while it is subscribed: a running timer.
class ITimerUpdater {
public:
    virtual void Update() = 0;
    /// The object whose life bounds the subscription; a timer that is gone is never ticked.
    [[nodiscard]] virtual const Trackable& Lifetime() const = 0;

protected:
    ~ITimerUpdater() = default;
};

/// Ticks every running timer once a second of real time, in the order they subscribed, so that timers run on
/// while the game's time is paused and stop costing anything when none runs. There is one per world: the
/// first asked for is made in a scene of its own, which no scene change unloads; another one found in a
/// scene logs a warning and removes itself.
class TimeUpdater final : public Component {
public:
    static constexpr double kTickSeconds = 1;

    /// The world's updater, made when there is none.
    static TimeUpdater& Instance(World& world);
    /// The device's Unix time in seconds, on the world's clock.
    [[nodiscard]] static std::int64_t GetDeviceTimestamp(const World& world);

    void Awake() override;
    void OnDestroy() override;

    void Subscribe(ITimerUpdater& timer);
    void Unsubscribe(ITimerUpdater& timer);
    [[nodiscard]] bool IsSubscribed(const ITimerUpdater& timer) const;
    [[nodiscard]] bool IsTicking() const { return _updateRoutine.IsRunning(); }

private:
    struct Entry {
        ITimerUpdater* timer;
        OwnerWatch alive;
    };
    Routine Tick();

    std::vector<Entry> _timers;
    Routine _updateRoutine;
    bool _duplicate = false;
    bool _inTick = false;
};

}  // namespace tj

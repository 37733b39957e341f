#pragma once

#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "engine/core/signal.h"
#include "framework/shell/time/timer_variable_base.h"

namespace tj {

/// A countdown's record: when it starts and ends (Unix seconds) and the seconds left at the last tick.
struct TimerData {
    std::int64_t startTimestamp = 0;
    std::int64_t endTimestamp = 0;
    std::int64_t remainingTime = 0;
    bool operator==(const TimerData&) const = default;
};
void to_json(nlohmann::ordered_json& json, const TimerData& data);
void from_json(const nlohmann::ordered_json& json, TimerData& data);

/// A countdown between two timestamps on the device's clock, kept across launches: a live feature stores
/// when its offer ends, and a later launch picks the timer up where the clock stands. While running it
/// recomputes what is left once a second, tells `OnAboutToEnd` once when that falls to the about-to-end
/// limit, and stops at zero. Pausing takes it off the updater; on resuming, what is left is measured from
/// the end again, so a pause never lengthens it. Each recomputation notifies the value's subscribers.
///
/// Data: `key`, `default` (the stored JSON record), `onTimeAboutToEndLimit` (seconds).
class TimerVariable : public TimerVariableBase<TimerData> {
public:
    void Describe(Fields& fields) override;

    /// The tick: what is left now, the about-to-end notice, and the stop at zero.
    void Update() override;
    /// Starts counting unless the end has passed, which is logged and changes nothing. The timestamps stay
    /// as they are: starting only brings what is left up to date.
    void Start() override;
    void Stop() override;

    [[nodiscard]] bool Started() const { return Value().startTimestamp <= GetTimestamp(); }
    [[nodiscard]] bool Expired() const { return Value().endTimestamp <= GetTimestamp(); }
    [[nodiscard]] bool IsPaused() const { return _isPaused; }
    void Pause();
    void Unpause();
    /// Stops and returns to the default record.
    void Reset();
    void InitRemainingTime();
    [[nodiscard]] std::int64_t GetTimestamp() const;
    /// What is left, as the timers show it ("01:02:05").
    [[nodiscard]] std::string DisplayValue() const;

    Signal<> OnStart;
    Signal<bool> OnPause;
    Signal<> OnAboutToEnd;
    Signal<> OnStop;

private:
    void SetRemaining(std::int64_t seconds, bool notify);

    std::int64_t _onTimeAboutToEndLimit = 0;
    bool _isPaused = false;
    bool _onAboutToEndTriggered = false;
};

}  // namespace tj

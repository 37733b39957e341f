#pragma once

#include <chrono>
#include <cstdint>
#include <nlohmann/json_fwd.hpp>

#include "engine/core/signal.h"
#include "framework/shell/time/timer_variable_base.h"
#include "framework/variables/persistent_variable.h"

namespace tj {

/// A shift of the clock in days, hours, minutes and seconds, as developer screens set it to try a live
/// feature's later days.
struct TimerOffset {
    int d = 0;
    int h = 0;
    int m = 0;
    int s = 0;
    [[nodiscard]] std::chrono::seconds Span() const {
        return std::chrono::seconds(((static_cast<std::int64_t>(d) * 24 + h) * 60 + m) * 60 + s);
    }
    bool operator==(const TimerOffset&) const = default;
};
void to_json(nlohmann::ordered_json& json, const TimerOffset& offset);
void from_json(const nlohmann::ordered_json& json, TimerOffset& offset);

struct TimerDataWithOffset {
    std::int64_t startTimestamp = 0;
    std::int64_t endTimestamp = 0;
    TimerOffset timeOffset;
    bool operator==(const TimerDataWithOffset&) const = default;
};
void to_json(nlohmann::ordered_json& json, const TimerDataWithOffset& data);
void from_json(const nlohmann::ordered_json& json, TimerDataWithOffset& data);

/// A countdown to an end timestamp measured against the UTC clock shifted by the record's own offset, so a
/// developer can move one feature's clock without touching the device's. Each tick tells `OnUpdate` and,
/// once the end is reached, stops and tells `OnExpired`. It counts as expired whenever it is not running.
///
/// Data: `key`, `default` (the stored JSON record).
class TimerWithOffsetVariable : public TimerVariableBase<TimerDataWithOffset> {
public:
    void Update() override;
    void Start() override;

    [[nodiscard]] bool Expired() const { return !IsRunning(); }
    [[nodiscard]] TimerOffset TimeOffset() const { return Value().timeOffset; }
    void SetTimeOffset(TimerOffset offset);
    /// The shifted clock, in Unix seconds.
    [[nodiscard]] std::int64_t Now() const;
    [[nodiscard]] std::chrono::seconds GetRemainingTime() const;
    /// Stores both timestamps and starts; it first ticks a second later.
    void SetStartAndEndTime(std::int64_t start, std::int64_t end);

    Signal<> OnExpired;
    Signal<> OnUpdate;
};

/// A clock shift alone: `Now` is the UTC clock moved by the stored offset. Developer screens shift
/// live-event and shop timers with it.
///
/// Data: `key`, `default` (the stored JSON offset).
class TimeOffsetVariable
    : public ReactiveVariable_CustomSerialized<TimerOffset, CustomSerializer_JSON_Rich<TimerOffset>> {
public:
    [[nodiscard]] std::int64_t Now() const;
};

}  // namespace tj

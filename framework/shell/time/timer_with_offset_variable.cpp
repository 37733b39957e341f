/*
 * Adds a stored offset to the device clock and counts down to the end timestamp on that shifted
 * clock. The offset lives in the same record as the timestamps, so setting it rewrites the record
 * and then runs Update at once. Running state comes from the base class: starting subscribes to
 * the updater, and an Update that finds the end reached stops the timer.
 */
#include "framework/shell/time/timer_with_offset_variable.h"

#include <nlohmann/json.hpp>

#include "framework/variables/serializers_json.h"

namespace tj {

void to_json(nlohmann::ordered_json& json, const TimerOffset& offset) {
    json = {{"d", offset.d}, {"h", offset.h}, {"m", offset.m}, {"s", offset.s}};
}

// A missing unit reads as zero, so a stored offset may name just the units it needs.
void from_json(const nlohmann::ordered_json& json, TimerOffset& offset) {
    offset.d = json.value("d", 0);
    offset.h = json.value("h", 0);
    offset.m = json.value("m", 0);
    offset.s = json.value("s", 0);
}

void to_json(nlohmann::ordered_json& json, const TimerDataWithOffset& data) {
    json = {{"startTimestamp", data.startTimestamp},
            {"endTimestamp", data.endTimestamp},
            {"timeOffset", data.timeOffset}};
}

// A record without an offset loads with no shift, but at throws if either timestamp is missing.
void from_json(const nlohmann::ordered_json& json, TimerDataWithOffset& data) {
    data.startTimestamp = json.at("startTimestamp").get<std::int64_t>();
    data.endTimestamp = json.at("endTimestamp").get<std::int64_t>();
    data.timeOffset = json.value("timeOffset", TimerOffset{});
}

template struct CustomSerializer_JSON_Rich<TimerOffset>;
template struct CustomSerializer_JSON_Rich<TimerDataWithOffset>;

void TimerWithOffsetVariable::Update() {
    // Emitted before the expiry check, so the final tick sends it too, ahead of OnExpired.
    OnUpdate.Emit();
    if (Value().endTimestamp - Now() <= 0) {
        // Stopping comes first so that listeners to OnExpired already see Expired return true.
        Stop();
        OnExpired.Emit();
    }
}

void TimerWithOffsetVariable::Start() {
    TimerVariableBase::Start();
    // Ticks at once rather than a second later, so an end already past stops the timer within this
    // call.
    Update();
}

void TimerWithOffsetVariable::SetTimeOffset(TimerOffset offset) {
    TimerDataWithOffset data = Value();
    data.timeOffset = offset;
    StoreQuietly(data);
    ForceSerialize();
    Update();
}

std::int64_t TimerWithOffsetVariable::Now() const {
    // An offset of 1 day and 2 hours puts the result 93600 seconds ahead of the device.
    return TimeUpdater::GetDeviceTimestamp(GetWorld()) + Value().timeOffset.Span().count();
}

// Negative once the shifted clock has passed the end.
std::chrono::seconds TimerWithOffsetVariable::GetRemainingTime() const {
    return std::chrono::seconds(Value().endTimestamp - Now());
}

void TimerWithOffsetVariable::SetStartAndEndTime(std::int64_t start, std::int64_t end) {
    TimerDataWithOffset data = Value();
    data.startTimestamp = start;
    data.endTimestamp = end;
    StoreQuietly(data);
    // The base version is named to leave out the immediate tick of this class's Start.
    TimerVariableBase::Start();
    ForceSerialize();
}

std::int64_t TimeOffsetVariable::Now() const {
    return TimeUpdater::GetDeviceTimestamp(GetWorld()) + Value().Span().count();
}

}  // namespace tj

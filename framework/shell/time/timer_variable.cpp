/*
 * Runs a countdown by comparing the stored end timestamp with the device clock, and writes the
 * result back into the value as the remaining time. Start subscribes to the updater through the
 * base class, each tick enters Update, and Update calls Stop when the end is reached. Two flags
 * track a pause in progress and whether the about-to-end notice has gone out.
 */
#include "framework/shell/time/timer_variable.h"

#include <nlohmann/json.hpp>

#include "framework/logging/log.h"
#include "framework/shell/time/formatted_time.h"
#include "framework/variables/serializers_json.h"

namespace tj {

void to_json(nlohmann::ordered_json& json, const TimerData& data) {
    json = {{"StartTimestamp", data.startTimestamp},
            {"EndTimestamp", data.endTimestamp},
            {"RemainingTime", data.remainingTime}};
}

// Both timestamps must be present, since at throws on a missing key; a missing remaining time
// reads as zero.
void from_json(const nlohmann::ordered_json& json, TimerData& data) {
    data.startTimestamp = json.at("StartTimestamp").get<std::int64_t>();
    data.endTimestamp = json.at("EndTimestamp").get<std::int64_t>();
    data.remainingTime = json.value("RemainingTime", std::int64_t{0});
}

template struct CustomSerializer_JSON_Rich<TimerData>;

void TimerVariable::Describe(Fields& fields) {
    TimerVariableBase::Describe(fields);
    fields("onTimeAboutToEndLimit", _onTimeAboutToEndLimit);
}

std::int64_t TimerVariable::GetTimestamp() const {
    return TimeUpdater::GetDeviceTimestamp(GetWorld());
}

void TimerVariable::Update() {
    const std::int64_t remaining = Value().endTimestamp - GetTimestamp();
    SetRemaining(remaining, true);
    // With a limit of 10 and an end at 1000, the first tick at or after 990 emits; the flag then
    // holds the notice back until Stop or Reset clears it.
    if (remaining <= _onTimeAboutToEndLimit && !_onAboutToEndTriggered) {
        _onAboutToEndTriggered = true;
        OnAboutToEnd.Emit();
    }
    if (remaining <= 0) {
        // A tick may come after the end and leave, say, -3 from the call above, so the value is
        // brought to 0 before OnStop goes out.
        SetRemaining(0, true);
        Stop();
    }
}

void TimerVariable::Start() {
    if (Expired()) {
        TimeLogger.Log("Timer expired. Value: " + CurrentText(), LogSeverity::Error);
        return;
    }
    // Restarting a running timer first ends the old run, OnStop included, and clears both flags.
    Stop();
    InitRemainingTime();
    TimerVariableBase::Start();
    OnStart.Emit();
}

void TimerVariable::Stop() {
    _isPaused = false;
    _onAboutToEndTriggered = false;
    if (IsRunning()) {
        TimerVariableBase::Stop();
        OnStop.Emit();
    }
}

// IsRunning stays true through a pause, so stopping a paused timer still emits OnStop.
void TimerVariable::Pause() {
    if (IsRunning() && !_isPaused) {
        _isPaused = true;
        UnsubscribeFromUpdater();
        OnPause.Emit(true);
    }
}

void TimerVariable::Unpause() {
    if (IsRunning() && _isPaused) {
        _isPaused = false;
        SubscribeToUpdater();
        OnPause.Emit(false);
    }
}

void TimerVariable::Reset() {
    if (IsRunning()) {
        Stop();
    }
    SetValue(DefaultValue());
    InitRemainingTime();
    _isPaused = false;
    _onAboutToEndTriggered = false;
}

void TimerVariable::InitRemainingTime() {
    if (Started()) {
        SetRemaining(Value().endTimestamp - GetTimestamp(), true);
    } else {
        // Before the start the full length is stored, 3600 for a timer from 1000 to 4600.
        SetRemaining(Value().endTimestamp - Value().startTimestamp, false);
    }
}

std::string TimerVariable::DisplayValue() const {
    return FormattedTime(Value().remainingTime);
}

void TimerVariable::SetRemaining(std::int64_t seconds, bool notify) {
    TimerData data = Value();
    data.remainingTime = seconds;
    if (notify) {
        SetValue(data);
    } else {
        StoreQuietly(data);
    }
}

}  // namespace tj

/*
 * Keeps a clock that can be stopped by several holders at once and offers it to the world while
 * the asset is enabled. The pause event is one more holder, with the clock itself standing as its
 * key.
 */
#include "framework/systems/loading_time.h"

#include <algorithm>

#include "engine/scene/fields.h"
#include "engine/scene/world.h"
#include "framework/events/event_assets.h"

namespace tj {

void LoadingTime::Describe(Fields& fields) {
    fields("onPause", _onPause);
}

void LoadingTime::OnEnable() {
    _appStartTime = GetWorld().RealTime();
    GetWorld().Provide<LoadingTime>(*this);
    if (_onPause) {
        _onPause->Subscribe(*this, [this](bool paused) {
            if (paused) {
                Pause(*this);
            } else {
                Unpause(*this);
            }
        });
    }
}

void LoadingTime::OnDisable() {
    if (_onPause) {
        _onPause->Unsubscribe(*this);
    }
    // Withdraws only its own registration, so a different clock that the world now holds stays in
    // place.
    if (GetWorld().Find<LoadingTime>() == this) {
        GetWorld().Withdraw<LoadingTime>();
    }
}

double LoadingTime::Current(const World& world) {
    auto* clock = world.Find<LoadingTime>();
    return clock != nullptr ? clock->Now() : world.RealTime();
}

double LoadingTime::Now() const {
    // While anyone holds the clock, time stands at the moment the pause began. Enabled at 2,
    // paused from 10 to 13: at real time 12 this gives 10 - 0 - 2 = 8, and at 20 it gives 20 - 3 -
    // 2 = 15.
    const double now = _holders.empty() ? GetWorld().RealTime() : _lastPauseTime;
    return now - _totalPauseTime - _appStartTime;
}

void LoadingTime::Pause(const Trackable& holder) {
    // A holder counts once however often it pauses, so a single Unpause releases it.
    if (std::find(_holders.begin(), _holders.end(), &holder) != _holders.end()) {
        return;
    }
    if (_holders.empty()) {
        _lastPauseTime = GetWorld().RealTime();
        onLoadingTimePause.Emit(true);
    }
    _holders.push_back(&holder);
}

void LoadingTime::Unpause(const Trackable& holder) {
    auto found = std::find(_holders.begin(), _holders.end(), &holder);
    if (found == _holders.end()) {
        return;
    }
    _holders.erase(found);
    // Time runs again only when the last holder leaves. The pause is added to the total before the
    // signal, so listeners already read the corrected clock.
    if (_holders.empty()) {
        _totalPauseTime += GetWorld().RealTime() - _lastPauseTime;
        onLoadingTimePause.Emit(false);
    }
}

}  // namespace tj

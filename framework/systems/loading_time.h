#pragma once

#include <vector>

#include "engine/core/signal.h"
#include "engine/scene/asset.h"

namespace tj {

class BoolEvent;
class World;

/// The start-up clock: real seconds since the asset was enabled, less the time the application spent paused
/// (on its pause event, or while some holder such as a system dialog pauses it).
class LoadingTime final : public Asset {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    /// The world's loading clock, or its real time when it has none.
    [[nodiscard]] static double Current(const World& world);
    [[nodiscard]] double Now() const;

    void Pause(const Trackable& holder);
    void Unpause(const Trackable& holder);
    /// Told true when the clock stops and false when it runs again.
    Signal<bool> onLoadingTimePause;

private:
    Ref<BoolEvent> _onPause;
    std::vector<const Trackable*> _holders;
    double _totalPauseTime = 0;
    double _lastPauseTime = 0;
    double _appStartTime = 0;
};

}  // namespace tj

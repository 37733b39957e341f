#pragma once

#include "framework/events/event_assets.h"

namespace tj {

/// The bus's "all systems initialised" as an event asset that data can name: it raises itself once, when the
/// start-up first reports the main systems ready (at once when that has already happened), so the currencies
/// and the chest hear it exactly one time per run.
class SystemsInitializedEvent final : public SimpleEvent {
public:
    /// The bus subscription belongs to this asset and ends with it.
    void OnEnable() override;
    [[nodiscard]] bool Fired() const { return _fired; }

private:
    bool _fired = false;
};

}  // namespace tj

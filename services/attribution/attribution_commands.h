#pragma once

#include "framework/contracts/service_commands.h"

namespace tj {

/// The attribution commands that only the services send. `TrackAdRevenue` carries NamedPars: ad_platform,
/// revenue, currency, network, source, adUnit and the install's lifetime_revenue.
struct AttributionServiceCommands : AttributionCommands {
    static inline const Command TrackAdRevenue{kGroup, "TrackAdRevenue"};
};

}  // namespace tj

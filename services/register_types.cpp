#include "services/register_types.h"

#include "engine/scene/types.h"
#include "services/analytics/analytics_system.h"
#include "services/attribution/attribution_system.h"
#include "services/qa/games_manager_system.h"

namespace tj {

void RegisterServicesTypes(Types& types) {
    types.Asset<AnalyticsSystem>("AnalyticsSystem");
    types.Asset<AttributionSystem>("AttributionSystem");
    types.Asset<GamesManagerSystem>("GamesManagerSystem");
}

}  // namespace tj

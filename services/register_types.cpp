#include "services/register_types.h"

#include "engine/scene/types.h"
#include "services/ads/ad_revenue_data.h"
#include "services/ads/ads_system.h"
#include "services/ads/ads_variables.h"
#include "services/ads/bool_variable_condition.h"
#include "services/ads/internet_reachability.h"
#include "services/ads/local/house_ad_creatives.h"
#include "services/ads/quorvel_game_config_ads.h"
#include "services/analytics/analytics_system.h"
#include "services/attribution/attribution_system.h"
#include "services/qa/games_manager_system.h"

namespace tj {

void RegisterServicesTypes(Types& types) {
    types.Asset<AnalyticsSystem>("AnalyticsSystem");
    types.Asset<AttributionSystem>("AttributionSystem");
    types.Asset<GamesManagerSystem>("GamesManagerSystem");

    types.Asset<AdsSystem>("AdsSystem");
    types.Asset<QuorvelGameConfig_Ads>("QuorvelGameConfig_Ads");
    types.Asset<AdSystemConfigVariable>("AdSystemConfigVariable");
    types.Asset<AdSystemConfigOverridesVariable>("AdSystemConfigOverridesVariable");
    types.Asset<AdsUnitsDataVariable>("AdsUnitsDataVariable");
    types.Asset<DynamicAllocationVariable>("DynamicAllocationVariable");
    types.Asset<DisabledNetworksVariable>("DisabledNetworksVariable");
    types.Asset<AdRevenueDataVariable>("AdRevenueDataVariable");
    types.Asset<ReactiveCondition_BoolVariable>("ReactiveCondition_BoolVariable");
    types.Asset<InternetReachability>("InternetReachability");
    types.Asset<HouseAdCreatives>("HouseAdCreatives");
}

}  // namespace tj

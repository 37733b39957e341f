/*
 * Binds the service classes to the names that data uses for them, as assets or as components, in a
 * single function that fills the given Types.
 */
#include "services/register_types.h"

#include "engine/scene/types.h"
#include "services/ads/ad_break_system.h"
#include "services/ads/ad_revenue_data.h"
#include "services/ads/ads_system.h"
#include "services/ads/ads_variables.h"
#include "services/ads/bool_variable_condition.h"
#include "services/ads/internet_reachability.h"
#include "services/ads/local/house_ad_creatives.h"
#include "services/ads/local/house_ad_stage_view.h"
#include "services/ads/local/house_ad_view.h"
#include "services/ads/managers/ad_managers.h"
#include "services/ads/managers/banner_manager.h"
#include "services/ads/managers/interstitial_displayer.h"
#include "services/ads/managers/no_ads_item.h"
#include "services/ads/managers/refill_ad_manager.h"
#include "services/ads/managers/win_screen_ad_manager.h"
#include "services/ads/quorvel_game_config_ads.h"
#include "services/ads/rewarded_ads_tool.h"
#include "services/analytics/analytics_system.h"
#include "services/attribution/attribution_system.h"
#include "services/qa/games_manager_system.h"

namespace tj {

// The string is the contract with the data, not the class name: a class can be renamed freely as
// long as its string stays, while a changed string leaves existing data naming an unknown type.
void RegisterServicesTypes(Types& types) {
    types.Asset<AnalyticsSystem>("AnalyticsSystem");
    // AttributionSystem and GamesManagerSystem derive from Asset, so they are registered as such.
    // Their subsystems have no entry here because each system creates its own in OnEnable.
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
    // Registered without the "View" ending of its class, so data must write "HouseAdStage". The
    // other entries use the class name unchanged.
    types.Component<HouseAdStageView>("HouseAdStage");
    types.Component<HouseAdView>("HouseAdView");
    types.Asset<AdBreakSystem>("AdBreakSystem");
    types.Asset<QuorvelGameConfig_AdBreak>("QuorvelGameConfig_AdBreak");
    types.Asset<BannerManager>("BannerManager");
    // A component among the managers, which are assets; the same holds for InterstitialDisplayer
    // below. Choose the call by the kind of the type, not by its neighbours.
    types.Component<NoAdsItem>("NoAdsItem");
    types.Asset<WinScreenAdManager>("WinScreenAdManager");
    types.Asset<RefillAdManager>("RefillAdManager");
    types.Asset<InterstitialManager>("InterstitialManager");
    types.Asset<RewardedAdManager>("RewardedAdManager");
    types.Asset<AdsUiHelper>("AdsUiHelper");
    types.Component<InterstitialDisplayer>("InterstitialDisplayer");
    types.Asset<RewardedAdsHandler>("RewardedAdsHandler");
    types.Asset<QuorvelGameConfig_AdsTools>("QuorvelGameConfig_AdsTools");
}

}  // namespace tj

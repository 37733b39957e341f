/*
 * Enters the shop's packs, feedback, starter pack and comeback gift classes into the registry, as
 * the shop part of the run that RegisterProgressionTypes makes.
 */
#include "progression/shop/register_shop_types.h"

#include "engine/scene/types.h"
#include "progression/shop/comeback_gift.h"
#include "progression/shop/starter_pack.h"
#include "progression/shop/ui_ask_rewarded_ad.h"
#include "progression/shop/ui_coin_flight.h"
#include "progression/shop/ui_iap_pack.h"
#include "progression/shop/ui_shop_animation.h"
#include "progression/shop/ui_starter_pack.h"

namespace tj {

void RegisterShopTypes(Types& types) {
    types.Component<UI_IAPPack>("UI_IAPPack");
    types.Component<UI_IAPPack_Price>("UI_IAPPack_Price");
    types.Component<UI_IAPPack_Name>("UI_IAPPack_Name");
    types.Component<UI_IAPPack_BundleGrid>("UI_IAPPack_BundleGrid");
    types.Component<UI_ContentRefresher>("UI_ContentRefresher");
    types.Component<UI_ShopAnimation>("UI_ShopAnimation");
    types.Component<UI_CoinFlight>("UI_CoinFlight");
    types.Component<UI_AskRewardedAd>("UI_AskRewardedAd");
    // The only two assets in this list; the other entries are components.
    types.Asset<StarterPackHandler>("StarterPackHandler");
    types.Asset<IAP_StarterPack>("IAP_StarterPack");
    types.Component<UI_StarterPackHandler>("UI_StarterPackHandler");
    types.Component<UI_StarterPackCountdownText>("UI_StarterPackCountdownText");
    types.Component<IAP_BuyButtonStarterPackPopup>("IAP_BuyButtonStarterPackPopup");
    // The gift's three components need names, but ReawakeningGiftItem does not: it is a plain
    // struct that the controller reads through its items field. ReawakenGiftAnimation in turn
    // refers to the controller, so data needs both names.
    types.Component<ReawakeningGiftItemUi>("ReawakeningGiftItemUi");
    types.Component<ReawakeningGiftController>("ReawakeningGiftController");
    types.Component<ReawakenGiftAnimation>("ReawakenGiftAnimation");
}

}  // namespace tj

/*
 * Enters the progression classes into the type registry it is handed, each under the string by
 * which data names it. A class goes in through one of two calls, Asset or Component, and in each
 * line the string repeats the C++ class name letter for letter. The work is one straight run
 * without conditions or a result, grouped by feature, and it ends by passing the same registry on
 * to the store's and the shop's own functions, so a single call covers all three sets.
 */
#include "progression/register_types.h"

#include "progression/store/register_store_types.h"

#include "engine/scene/types.h"
#include "progression/chest/chest_item.h"
#include "progression/chest/chest_progress_handler.h"
#include "progression/chest/chest_reward_config.h"
#include "progression/chest/reward.h"
#include "progression/chest/win_chest_handler.h"
#include "progression/collection/ball_item_views.h"
#include "progression/collection/collection_controller.h"
#include "progression/collection/collection_state.h"
#include "progression/collection/item_parts.h"
#include "progression/collection/ui_background_item.h"
#include "progression/collection/ui_ball_item.h"
#include "progression/collection/ui_bottle_item.h"
#include "progression/collection/ui_item_loading_progress.h"
#include "progression/collection/ui_theme_scroller.h"
#include "progression/collection/ui_themes_events.h"
#include "progression/collection/ui_toggle.h"
#include "progression/cosmetics/asset_management_system.h"
#include "progression/cosmetics/background_changer.h"
#include "progression/cosmetics/backgrounds_unlocking_manager.h"
#include "progression/cosmetics/ball_set_unlocks.h"
#include "progression/cosmetics/bottle_model_changer.h"
#include "progression/cosmetics/items_setter.h"
#include "progression/cosmetics/themes_manager.h"
#include "progression/cosmetics/ui_unlock_background.h"
#include "progression/cosmetics/ui_unlock_bottle_model.h"
#include "progression/cosmetics/unlock_events.h"
#include "progression/cosmetics/unlock_records.h"
#include "progression/cosmetics/unlocking_manager.h"
#include "progression/economy/coin_events.h"
#include "progression/economy/coins_animator.h"
#include "progression/economy/currency_manager.h"
#include "progression/economy/particles_progress.h"
#include "progression/economy/resource.h"
#include "progression/economy/rewards_giver.h"
#include "progression/economy/systems_initialized_event.h"
#include "progression/map/ui_map_level_button.h"
#include "progression/map/ui_map_line.h"
#include "progression/map/ui_map_scroll.h"
#include "progression/map/ui_map_unlock_item.h"
#include "progression/offers/ui_chest_behaviour.h"
#include "progression/offers/ui_resource_reward.h"
#include "progression/refill/currency_widgets.h"
#include "progression/refill/ui_currency_toggler.h"
#include "progression/refill/ui_in_game_currency_shop.h"
#include "progression/refill/ui_refills_placer.h"
#include "progression/shop/register_shop_types.h"
#include "progression/win/localized_labels.h"
#include "progression/win/next_level_button_animator.h"
#include "progression/win/reward_progress_animator.h"
#include "progression/win/rewards_animator.h"
#include "progression/win/sequential_fader.h"
#include "progression/win/strip_animator.h"
#include "progression/win/title_animator.h"
#include "progression/win/win_screen_animator.h"

namespace tj {

// The header only forward-declares Types, so engine/scene/types.h has to be included here for the
// calls to compile. Each class is a template argument and must be declared too: a new type takes
// an include above and a line below. The compiler does not tie a class to its string, so after a
// rename of the class alone data still finds it, while a changed string no longer matches data
// that writes the old one.
void RegisterProgressionTypes(Types& types) {
    // Resource has a line of its own beside the two currency names, so data can write any of the
    // three. The gift and starter pack code holds its resources as plain Ref<Resource>.
    types.Asset<Resource>("Resource");
    types.Asset<Resource_HardCurrency>("Resource_HardCurrency");
    types.Asset<Resource_SoftCurrency>("Resource_SoftCurrency");
    types.Asset<CurrencyManager>("CurrencyManager");
    types.Asset<SystemsInitializedEvent>("SystemsInitializedEvent");
    types.Asset<Vector2IntEvent>("Vector2IntEvent");
    types.Component<UI_ParticlesProgress>("UI_ParticlesProgress");
    types.Component<UI_ParticlesAudio>("UI_ParticlesAudio");
    types.Component<RewardsGiver>("RewardsGiver");
    types.Component<CoinsAnimator>("CoinsAnimator");
    types.Component<LocalizedLabels>("LocalizedLabels");
    types.Component<UI_CurrencyDisplay>("UI_CurrencyDisplay");
    types.Component<UI_CurrencyCostSetter>("UI_CurrencyCostSetter");
    types.Component<UI_InGameCurrencyShop>("UI_InGameCurrencyShop");
    types.Component<UI_CurrencyToggler>("UI_CurrencyToggler");
    types.Component<UI_RestartsToggler>("UI_RestartsToggler");
    // Only the component gets a name. Its Refill entries are nested structs with a Describe of
    // their own, which belong to the component's list, so they have no line here.
    types.Component<UI_RefillsPlacer>("UI_RefillsPlacer");

    types.Asset<ResourceRewardArrayEvent>("ResourceRewardArrayEvent");
    types.Asset<RewardBoolEvent>("RewardBoolEvent");
    types.Asset<ChestRewardVariable_Configurable>("ChestRewardVariable_Configurable");
    types.Asset<ChestItem>("ChestItem");
    types.Asset<WinChestHandler>("WinChestHandler");
    types.Asset<ProgressHandler>("ProgressHandler");

    // Backgrounds and bottles each have a data variable and a _Configurable one. These are
    // separate entries, so data chooses between them by the exact name, suffix included.
    types.Asset<BackgroundsDataVariable>("BackgroundsDataVariable");
    types.Asset<BackgroundsVariable_Configurable>("BackgroundsVariable_Configurable");
    types.Asset<BottlesDataVariable>("BottlesDataVariable");
    types.Asset<BottlesVariable_Configurable>("BottlesVariable_Configurable");
    types.Asset<BallUnlockDataConfigurable>("BallUnlockDataConfigurable");
    types.Asset<BallSetUnlocks>("BallSetUnlocks");
    types.Asset<BottleUnlockingManager>("BottleUnlockingManager");
    types.Asset<BallUnlockingManager>("BallUnlockingManager");
    types.Asset<QuorvelGameConfig_AssetManagement>("QuorvelGameConfig_AssetManagement");
    types.Asset<AssetManagementSystem>("AssetManagementSystem");
    types.Asset<BackgroundsUnlockingManager>("BackgroundsUnlockingManager");
    types.Asset<ThemesManager>("ThemesManager");
    types.Asset<ItemsSetter>("ItemsSetter");
    types.Asset<BallModelSetActionEvent>("BallModelSetActionEvent");
    types.Asset<PopupDisplayEvent>("PopupDisplayEvent");
    // The cosmetics group changes from Asset to Component here. The call has to suit the base of
    // the class: UI_RefillsPlacer, for one, derives from Component and StarterPackHandler from
    // Asset.
    types.Component<BackgroundChanger>("BackgroundChanger");
    types.Component<BottleModelChanger>("BottleModelChanger");
    types.Component<UI_UnlockBottleModel>("UI_UnlockBottleModel");
    types.Component<UI_UnlockBackground>("UI_UnlockBackground");

    types.Component<UI_MapScroll>("UI_MapScroll");
    types.Component<UI_MapLine>("UI_MapLine");
    types.Component<UI_MapLevelButton>("UI_MapLevelButton");
    types.Component<UI_MapUnlockItem>("UI_MapUnlockItem");
    types.Component<UI_MapItemPreview>("UI_MapItemPreview");

    // The one asset of the collection group; the lines after it, down to the ball views, are
    // components.
    types.Asset<CollectionStateVariable>("CollectionStateVariable");
    types.Component<CollectionController>("CollectionController");
    types.Component<UI_ThemeScroller>("UI_ThemeScroller");
    types.Component<UI_VisualsLine>("UI_VisualsLine");
    types.Component<UI_ThemesEvents>("UI_ThemesEvents");
    types.Component<UI_Toggle>("UI_Toggle");
    types.Component<UI_BackgroundItem>("UI_BackgroundItem");
    types.Component<UI_BallItem>("UI_BallItem");
    types.Component<UI_BottleItem>("UI_BottleItem");
    types.Component<UI_ItemLoadingProgress>("UI_ItemLoadingProgress");
    // The next nine lines are a grid of three parts (Coins, Level, LockedButton) by three kinds
    // (Background, Ball, Bottle). Each combination is a class of its own, so a fourth kind with
    // the same parts would take three more lines.
    types.Component<UI_BackgroundCoins>("UI_BackgroundCoins");
    types.Component<UI_BallCoins>("UI_BallCoins");
    types.Component<UI_BottleCoins>("UI_BottleCoins");
    types.Component<UI_BackgroundLevel>("UI_BackgroundLevel");
    types.Component<UI_BallLevel>("UI_BallLevel");
    types.Component<UI_BottleLevel>("UI_BottleLevel");
    types.Component<UI_BackgroundLockedButton>("UI_BackgroundLockedButton");
    types.Component<UI_BallLockedButton>("UI_BallLockedButton");
    types.Component<UI_BottleLockedButton>("UI_BottleLockedButton");
    // These six names exist for balls only. The Epic names are entries in their own right beside
    // the plain ones, not a setting of them.
    types.Component<UI_BallToggler>("UI_BallToggler");
    types.Component<UI_BallItemUnlocked>("UI_BallItemUnlocked");
    types.Component<UI_BallItemUnlockedEpic>("UI_BallItemUnlockedEpic");
    types.Component<UI_BallItemLocked>("UI_BallItemLocked");
    types.Component<UI_BallItemLockedEpic>("UI_BallItemLockedEpic");
    types.Component<UI_BallItemEpicReward>("UI_BallItemEpicReward");

    types.Component<UI_ChestBehaviour>("UI_ChestBehaviour");
    types.Component<UI_ResourceReward>("UI_ResourceReward");

    types.Component<WinScreenAnimator>("WinScreenAnimator");
    types.Component<RewardProgressAnimator>("RewardProgressAnimator");
    types.Component<RewardsAnimator>("RewardsAnimator");
    types.Component<TitleAnimator>("TitleAnimator");
    types.Component<StripAnimator>("StripAnimator");
    types.Component<NextLevelButtonAnimator>("NextLevelButtonAnimator");
    types.Component<SequentialFader>("SequentialFader");

    // The store and shop classes are listed in their own files, so a new shop type such as another
    // pack view belongs in RegisterShopTypes. Both calls are unconditional: a caller that ran this
    // function and then RegisterShopTypes as well would enter the shop names twice.
    RegisterStoreTypes(types);
    RegisterShopTypes(types);
}

}  // namespace tj

/*
 * Buys packs through a shop scene, a store and saved data, then checks that coins, hints and
 * purchase history match what was bought. Launch stands for one run of the game over a folder, so
 * two launches in turn over the same folder show what survived. A tap on a sold pack raises a
 * purchase sheet event, whose answer callback is kept in sheetAnswer for the test to call with
 * true or false. Bought coins are first counted in PendingCoins and move to Coins as the flight
 * lands, so checks made before its end add the two. The purchase advances with Step, so tests step
 * after a tap and after an answer.
 */
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/particle_system.h"
#include "engine/ui/button.h"
#include "framework/shell/back/generic_popup.h"
#include "framework/shell/register_types.h"
#include "framework/storage/quorvel_game_data.h"
#include "framework/storage/storage_system.h"
#include "framework/systems/platform_access.h"
#include "platform/storage/preference_store.h"
#include "progression/economy/resource.h"
#include "progression/shop/ui_iap_pack.h"
#include "progression/shop/ui_shop_animation.h"
#include "progression/store/iap_system.h"
#include "progression/store/local/local_store.h"
#include "progression/store/purchase_records.h"
#include "progression_fixture.h"

namespace tj {
namespace {

// The store of the game with its ledgers, a coins-and-hints pack, a hints-only pack, a pack the store does
// not sell, and the wallet that keeps the coins and the coins in flight.
constexpr const char* kStore = R"y(
- {type: IntVariable, name: PendingCoins}
- {type: Resource, name: Coins, default: 100, autoReportAnalyticsData: false}
- {type: Resource, name: Hints, default: 1, autoReportAnalyticsData: false}
- {type: BoolVariable, name: BoughtNoAds}
- {type: FloatVariable, name: IapRevenue}
- {type: PurchasesDataVariable, name: PurchasesData}
- {type: UndeliveredPurchasesVariable, name: UndeliveredPurchases}
- {type: StringEvent, name: PurchaseSucceeded}
- {type: SimpleEvent, name: PurchaseFailed}
- {type: PopupEvent, name: OpenGenericPopup}
- {type: SimpleEvent, name: CloseGenericPopup}
- {type: PurchaseSheetEvent, name: PurchaseSheet}
- {type: IAPSystem_Pack, name: CoinsPack, iapSystem: IAPSystem, code: coins_500, priceUSD: 1.99,
   rewards: [{resource: Coins, amount: 500}, {resource: Hints, amount: 3}]}
- {type: IAPSystem_Pack, name: HintsPack, iapSystem: IAPSystem, code: hints_only, priceUSD: 0.99,
   rewards: [{resource: Hints, amount: 2}]}
- {type: IAPSystem_Pack, name: NotSold, iapSystem: IAPSystem, code: not_sold, priceUSD: 0.99}
- type: IAPSystem
  name: IAPSystem
  productPacks: [CoinsPack, HintsPack]
  purchaseFailedEvent: PurchaseFailed
  purchaseSucceededEvent: PurchaseSucceeded
  popupOpen: OpenGenericPopup
  popupClose: CloseGenericPopup
  iapRevenue: IapRevenue
  purchasesData: PurchasesData
  undeliveredPurchases: UndeliveredPurchases
  boughtNoAds: BoughtNoAds
  purchaseSheet: PurchaseSheet
- {type: StorageSystem, name: StorageSystem}
- {type: QuorvelGameData, name: Wallet, fileId: wallet, saveOnChange: true, storageSystem: StorageSystem,
   dataVariables: [Coins, Hints, PendingCoins]}
- {type: QuorvelGameData, name: Purchases, fileId: purchases, saveOnChange: true, storageSystem: StorageSystem,
   dataVariables: [BoughtNoAds, IapRevenue, PurchasesData, UndeliveredPurchases]}
- {type: QuorvelGameConfig_Storage, name: GameConfig_Storage, gameData: [Wallet, Purchases]}
)y";

// A shop of three entries over one coin flight whose coins land on a counter 300 units up.
constexpr const char* kShop = R"y(
nodes:
  - name: Counter
    position: [0, 300]
    components:
      - {type: BoxCollider, size: [400, 60]}
  - name: Flight
    components:
      - type: ParticleSystem
        duration: 1
        bursts: [{time: 0, count: 0}]
        speed: [150, 600]
        direction: 90
        spread: 0
        lifetime: 30
        collision: die
        colliders: [/Counter]
      - {type: UI_ParticlesProgress, defaultResource: Coins}
      - {type: UI_CoinFlight, particlesProgress: ., coins: Coins, coinsToAward: PendingCoins, wallet: Wallet,
         maxParticles: 20}
  - name: Burst
    components:
      - {type: ParticleSystem, duration: 0.1, bursts: [{time: 0, count: 0}], lifetime: 0.5}
  - name: Coins
    components:
      - {type: UI_IAPPack, pack: CoinsPack}
      - {type: UI_ShopAnimation, coinFlight: /Flight, itemsParticles: [/Burst], coinsOwned: Coins, buttons: [Buy],
         purchaseSucceededEvent: PurchaseSucceeded, purchaseFailedEvent: PurchaseFailed}
    children:
      - name: Buy
        components:
          - {type: Button, onClick: ["..:UI_ShopAnimation.LockButtons", "..:UI_ShopAnimation.SetBoughtPack", "..:UI_IAPPack.BUY"]}
  - name: Hints
    components:
      - {type: UI_IAPPack, pack: HintsPack}
      - {type: UI_ShopAnimation, coinFlight: /Flight, coinsOwned: Coins, buttons: [Buy],
         purchaseSucceededEvent: PurchaseSucceeded, purchaseFailedEvent: PurchaseFailed}
    children:
      - name: Buy
        components:
          - {type: Button, onClick: ["..:UI_ShopAnimation.LockButtons", "..:UI_ShopAnimation.SetBoughtPack", "..:UI_IAPPack.BUY"]}
  - name: Missing
    components:
      - {type: UI_IAPPack, pack: NotSold}
      - {type: UI_ShopAnimation, coinFlight: /Flight, coinsOwned: Coins, buttons: [Buy],
         purchaseSucceededEvent: PurchaseSucceeded, purchaseFailedEvent: PurchaseFailed}
    children:
      - name: Buy
        components:
          - {type: Button, onClick: ["..:UI_ShopAnimation.LockButtons", "..:UI_ShopAnimation.SetBoughtPack", "..:UI_IAPPack.BUY"]}
)y";

/// One launch over one data folder, with the shop open. A kill is the end of a launch at any frame.
class Launch : public ProgressionWorld {
public:
    // Both stores live in the given folder, so a later Launch over the same folder reads what an
    // earlier one saved. With withShop false no scene is loaded, which suits a launch that only
    // inspects balances and history.
    explicit Launch(const std::filesystem::path& folder, bool withShop = true)
        : saves(PreferenceStore::Open(folder / "save.db", PreferenceStore::Kind::Obfuscated, "key")),
          plain(PreferenceStore::Open(folder / "prefs.db", PreferenceStore::Kind::Plain)) {
        // The type registry is shared by the launches of a process, so the shell types are added
        // once, ahead of LoadAssets, which needs the types named in kStore.
        static const bool registered = [] {
            RegisterShellTypes(Types::Global());
            return true;
        }();
        (void)registered;
        // The store pointers are filled in before the access is provided and before StorageSystem
        // is initialized.
        access.saveStore = &saves;
        access.plainStore = &plain;
        world.Provide<PlatformAccess>(access);
        LoadAssets(kStore);
        // Stands in for the player at the purchase sheet: nothing is answered here, the callback
        // is only kept. Until a sheet has been requested sheetAnswer is empty, and calling an
        // empty std::function throws, hence the assertions before some of its uses.
        Asset<PurchaseSheetEvent>("PurchaseSheet")
            .Subscribe(owner, [this](const std::string&, const std::string&,
                                     std::function<void(bool)> answer) { sheetAnswer = std::move(answer); });
        Asset<PopupEvent>("OpenGenericPopup")
            .Subscribe(owner, [this](const std::string& title, const std::string&,
                                     std::vector<GenericPopupButton>) { popups.push_back(title); });
        // Storage starts a step ahead of the store, because the ledgers the store works on,
        // PurchasesData and UndeliveredPurchases, are variables of the saved Purchases data.
        Asset<StorageSystem>("StorageSystem").Initialize();
        Step();
        Asset<IAPSystem>("IAPSystem").Initialize();
        Step();
        if (withShop) {
            scene = &LoadScene(kShop);
            Step();
            // The test opens the shop by hand, calling Activated on the animation of each entry
            // after the scene has had its first step.
            for (auto* entry : world.FindAll<UI_ShopAnimation>()) {
                entry->Activated();  // the shop is open
            }
        }
    }
    // The entry is a root node name in kShop: Coins, Hints or Missing. It needs a launch with the
    // shop, as scene is null otherwise. Clicking the button calls LockButtons, SetBoughtPack and
    // BUY, listed in that order so that a failure raised inside BUY finds the buttons already
    // locked and can unlock them.
    Button& Buy(const std::string& entry) { return *scene->Find(entry + "/Buy")->GetComponent<Button>(); }
    UI_ShopAnimation& Entry(const std::string& entry) {
        return *scene->Find(entry)->GetComponent<UI_ShopAnimation>();
    }
    int Coins() { return Asset<Resource>("Coins").Value(); }
    int Hints() { return Asset<Resource>("Hints").Value(); }
    // Coins awarded but still in flight. Wallet saves this variable beside Coins, so a launch cut
    // short in the middle of a flight still accounts for them.
    int Pending() { return Asset<IntVariable>("PendingCoins").Value(); }
    std::size_t History() {
        return Asset<PurchasesDataVariable>("PurchasesData").Value().purchasesData.size();
    }

    PreferenceStore saves;
    PreferenceStore plain;
    PlatformAccess access;
    Trackable owner;
    Node* scene = nullptr;
    // Holds the answer of the latest sheet; a new request replaces it.
    std::function<void(bool)> sheetAnswer;
    // Titles of the popups requested during this launch, in order, successes and failures alike.
    std::vector<std::string> popups;
};

// A pack bought from the open shop is stopped at every frame from the tap to the last landed coin. At every
// moment, the next launch holds the pack exactly once: coins plus coins in flight are the award, the hints
// are the award, and the history has one purchase. A kill before the store took the "buy" leaves nothing.
TEST(ShopFeedbackTest, APurchaseWithItsFeedbackKilledAtAnyFrameIsGrantedAndRecordedOnce) {
    // The loop runs from -1 to 39. At -1 the launch ends with the sheet still unanswered, at 0
    // right after the answer, and at 39 after 39 steps of 0.05 s, or 1.95 s of play.
    constexpr int kFrames = 40;
    bool sawFlight = false;
    for (int killAt = -1; killAt < kFrames; ++killAt) {
        SCOPED_TRACE(killAt);
        // A new folder for each round keeps one round's purchase out of the next round's balances.
        TempFolder own;
        {
            // The inner block ends this launch, closing its stores, before the next launch opens
            // the same folder.
            Launch game(own.Path());
            game.Buy("Coins").Click();
            game.Step();
            ASSERT_TRUE(game.sheetAnswer);
            if (killAt >= 0) {
                game.sheetAnswer(true);
                for (int frame = 0; frame < killAt; ++frame) {
                    game.Step(0.05);
                    // Remembers whether any round caught coins in the air. Without it the sums
                    // below would also hold if the award went straight to the balance, and the
                    // test would no longer cover a kill during the flight.
                    sawFlight = sawFlight || game.Pending() > 0;
                }
            }
        }
        Launch again(own.Path(), false);
        again.Steps(3);
        const bool bought = killAt >= 1;  // at 0 the store had not yet taken the answer
        // The wallet starts with 100 coins and 1 hint, and the pack adds 500 and 3, giving 600 and
        // 4. The sum is compared because this launch has no shop, and so no flight to land the
        // pending coins.
        EXPECT_EQ(again.Coins() + again.Pending(), bought ? 600 : 100);
        EXPECT_EQ(again.Hints(), bought ? 4 : 1);
        EXPECT_EQ(again.History(), bought ? 1u : 0u);
    }
    EXPECT_TRUE(sawFlight) << "the coins never flew";
}

TEST(ShopFeedbackTest, TheFlightCountsTheCoinsInAndUnlocksOnlyTheBoughtEntryWhenTheLastLands) {
    TempFolder folder;
    Launch game(folder.Path());
    game.Buy("Coins").Click();
    // The three entries listen to the same success and failure events, so this lock shows whether
    // an entry that was not bought stays untouched when the purchase succeeds.
    game.Buy("Hints").SetInteractable(false);  // another entry locked for its own reasons
    game.Step();
    game.sheetAnswer(true);
    // Three steps make 0.15 s, in which even the fastest coin, at 600 units per second, covers 90
    // of the 300 units to the counter. The checks that follow therefore see an unfinished flight.
    game.Steps(3, 0.05);
    EXPECT_TRUE(game.Entry("Coins").ButtonsLocked());
    EXPECT_LT(game.Coins(), 600);
    EXPECT_EQ(game.Coins() + game.Pending(), 600);
    // The flight's maxParticles is 20, so for 500 coins a particle stands for 25 on average.
    EXPECT_LE(game.world.FindFirst<ParticleSystem>()->ParticleCount(), 20) << "thousands fly as a few";
    // The limit of 200 steps, 10 s of play, turns a flight that never ends into a failed check
    // instead of a hang.
    for (int frame = 0; frame < 200 && game.Entry("Coins").ButtonsLocked(); ++frame) {
        game.Step(0.05);
    }
    EXPECT_FALSE(game.Entry("Coins").ButtonsLocked());
    EXPECT_TRUE(game.Entry("Hints").ButtonsLocked());
    EXPECT_EQ(game.Coins(), 600);
    EXPECT_EQ(game.Pending(), 0);
    EXPECT_EQ(game.Hints(), 4);
}

TEST(ShopFeedbackTest, APackWithoutCoinsEndsItsFeedbackAtOnce) {
    TempFolder folder;
    Launch game(folder.Path());
    game.Buy("Hints").Click();
    game.Step();
    game.sheetAnswer(true);
    game.Steps(3, 0.05);
    // With no coins in the rewards there is no landing to wait for, so the entry must be unlocked
    // within 0.15 s. Hints go from 1 to 3 and coins stay at 100.
    EXPECT_FALSE(game.Entry("Hints").ButtonsLocked());
    EXPECT_EQ(game.Hints(), 3);
    EXPECT_EQ(game.Coins(), 100);
}

// Cancelling on the sheet, and a pack the store does not sell (whose failure comes inside the tap), both
// show the failure popup and leave the entry's buttons usable.
TEST(ShopFeedbackTest, ACancelledOrUnavailablePurchaseShowsTheFailureAndUnlocksItsEntry) {
    TempFolder folder;
    Launch game(folder.Path());
    game.Buy("Coins").Click();
    game.Step();
    EXPECT_TRUE(game.Entry("Coins").ButtonsLocked());
    game.sheetAnswer(false);
    game.Steps(2);
    EXPECT_FALSE(game.Entry("Coins").ButtonsLocked());

    // No step follows this tap: the failure must arrive and undo the lock before Click returns.
    game.Buy("Missing").Click();
    EXPECT_FALSE(game.Entry("Missing").ButtonsLocked());
    // One title comes from the cancelled sheet and one from the unsold pack, so neither failure
    // may stay silent or be shown twice.
    EXPECT_EQ(game.popups, (std::vector<std::string>{"purchase_fail_title", "purchase_fail_title"}));
    EXPECT_EQ(game.Coins(), 100);
    EXPECT_EQ(game.History(), 0u);

    game.Buy("Coins").Click();  // and the shop still sells
    game.Step();
    ASSERT_TRUE(game.sheetAnswer);
    game.sheetAnswer(true);
    // After 0.3 s the fastest coin has covered at most 180 units, so the coins are still flying
    // and only the sum reaches 600.
    game.Steps(3);
    EXPECT_EQ(game.Coins() + game.Pending(), 600);
}

}  // namespace
}  // namespace tj

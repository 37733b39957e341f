/*
 * Checks the offers made to a player: the starter pack's time window, its sale through the store,
 * the comeback gift, and the free coins on leaving the shop. The offers take their tuning from
 * named variables in YAML assets, which the tests change to reach an edge. The starter pack and
 * gift worlds run on a manual clock, so hours and days pass by setting it, while frames pass
 * through `Step()`. The sale is checked over two launches on one folder, so that saved balances
 * are tested as well as live ones.
 */
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/clock.h"
#include "engine/render/particle_system.h"
#include "engine/ui/label.h"
#include "framework/shell/back/generic_popup.h"
#include "framework/shell/register_types.h"
#include "framework/storage/quorvel_game_data.h"
#include "framework/storage/storage_system.h"
#include "framework/systems/platform_access.h"
#include "framework/ui/ui_state.h"
#include "framework/variables/variable_kinds.h"
#include "platform/storage/preference_store.h"
#include "progression/economy/coin_events.h"
#include "progression/economy/resource.h"
#include "progression/shop/comeback_gift.h"
#include "progression/shop/starter_pack.h"
#include "progression/shop/ui_ask_rewarded_ad.h"
#include "progression/store/iap_system.h"
#include "progression/store/local/local_store.h"
#include "progression_fixture.h"

namespace tj {
namespace {

// Must equal the default of FirstOpenTime in the starter pack's assets, or the windows computed
// below no longer line up. The value and the later stamps still fit a 32-bit int, which ends at
// 2,147,483,647, so the casts to int lose nothing.
constexpr double kStart = 1'800'000'000;  // a first opening
constexpr double kHour = 3600;
constexpr double kDay = 86400;

// The starter pack of the game: 48 hours from the first opening, from level 5, 3 days of pause, once.
constexpr const char* kStarterPack = R"y(
- {type: IntVariable, name: CurrentLevel, default: 5}
- {type: IntVariable, name: FirstOpenTime, default: 1800000000}
- {type: IntVariable, name: Duration, default: 48}
- {type: IntVariable, name: MinLevel, default: 5}
- {type: BoolVariable, name: Active, default: true}
- {type: IntVariable, name: Purchases, default: 0}
- {type: IntVariable, name: MaxPurchase, default: 1}
- {type: IntVariable, name: Frequency, default: 3}
- {type: FloatVariable, name: IapRevenue, default: 0}
- {type: IntVariable, name: StartTimeStamp, default: 0}
- {type: IntVariable, name: PopupMinLevel, default: 10}
- {type: IntVariable, name: PopupFrequency, default: 5}
- type: StarterPackHandler
  name: StarterPackHandler
  firstOpenTimeStamp: FirstOpenTime
  starterPackDuration: Duration
  starterPackMinLevel: MinLevel
  starterPackActive: Active
  starterPackPurchasesCount: Purchases
  starterPackMaxPurchase: MaxPurchase
  starterPackFrequency: Frequency
  iapRevenue: IapRevenue
  starterPackStartTimeStamp: StartTimeStamp
  crazyDealPopupMinLevel: PopupMinLevel
  crazyDealPopupFrequency: PopupFrequency
  currentLevel: CurrentLevel
)y";

class StarterPackWorld : public ProgressionWorld {
public:
    // The base receives the clock's address before the member is constructed, so it may only keep
    // the pointer at that point. The clock exists by the time the body loads the assets.
    StarterPackWorld() : ProgressionWorld({}, &clock) { LoadAssets(kStarterPack); }
    StarterPackHandler& Handler() { return Asset<StarterPackHandler>("StarterPackHandler"); }
    // The handler reads its variables when asked, so a value set in the middle of a test counts at
    // the next call without reloading the assets.
    void Set(const std::string& name, int value) { Asset<IntVariable>(name).SetValue(value); }
    ManualClock clock{kStart};
};

TEST(OfferTest, TheStarterPackOpensFromItsLevelForItsHoursAndAgainAfterThePauseUnlessThePlayerPaid) {
    StarterPackWorld game;
    // Level 4 is refused although the time is inside the window, so only the level can be the
    // reason.
    game.Set("CurrentLevel", 4);
    game.clock.Set(kStart + kHour);
    EXPECT_FALSE(game.Handler().IsActive());
    game.Set("CurrentLevel", 5);
    game.clock.Set(kStart + 47 * kHour);
    EXPECT_TRUE(game.Handler().IsActive());
    // The window is stamped with the first opening, not with the 47th hour at which it was asked
    // for.
    EXPECT_EQ(game.Asset<IntVariable>("StartTimeStamp").Value(), static_cast<int>(kStart));

    // Past the window: the pause counts from its end, in whole days.
    game.clock.Set(kStart + 49 * kHour);
    EXPECT_FALSE(game.Handler().IsActive());
    // One second before the pause ends the pack is still closed, and at the exact second it opens:
    // 48 hours of window and then 3 days of pause.
    game.clock.Set(kStart + 48 * kHour + 3 * kDay - 1);
    EXPECT_FALSE(game.Handler().IsActive());
    game.clock.Set(kStart + 48 * kHour + 3 * kDay);
    // No frame runs between setting the clock and reading the stamp, so `IsActive()` is more than
    // a query: it opens the new window itself and stores the current time as its start.
    EXPECT_TRUE(game.Handler().IsActive());
    EXPECT_EQ(game.Asset<IntVariable>("StartTimeStamp").Value(),
              static_cast<int>(kStart + 48 * kHour + 3 * kDay));
    // The second window starts at 48 hours plus 3 days and lasts another 48 hours, which gives 96
    // hours plus 3 days.
    EXPECT_EQ(game.Handler().WindowEnd(), static_cast<std::int64_t>(kStart + 96 * kHour + 3 * kDay));

    // A paying player gets no new window once this one has passed; a purchase up to the maximum ends it.
    game.Asset<FloatVariable>("IapRevenue").SetValue(0.99f);
    // The second window ended at 96 hours plus 3 days and its pause at 96 hours plus 6 days. Ten
    // days is past both, so only the revenue of 0.99 keeps the pack closed.
    game.clock.Set(kStart + 96 * kHour + 10 * kDay);
    EXPECT_FALSE(game.Handler().IsActive());
    // A duration of 0 lifts the time limit, and with it the pack is open even to a player who has
    // paid.
    game.Set("Duration", 0);
    EXPECT_TRUE(game.Handler().IsActive()) << "no time limit";
    // One purchase reaches MaxPurchase, which closes the pack even without a time limit.
    game.Set("Purchases", 1);
    EXPECT_FALSE(game.Handler().IsActive());
}

TEST(OfferTest, TheWinScreenOffersTheStarterPackFromItsLevelEveryFewLevels) {
    struct Case {
        int frequency;
        int level;
        bool shown;
    };
    // With a frequency of 5, level 9 is under the popup's minimum of 10, level 12 falls between
    // two showings, and 10, 15 and 20 are shown. A frequency of 0 shows the popup at level 10 but
    // not at 15, while -1 still shows it at 13.
    const Case cases[] = {{5, 9, false}, {5, 10, true},  {5, 12, false}, {5, 15, true}, {5, 20, true},
                          {0, 10, true}, {0, 15, false}, {1, 11, true},  {-1, 13, true}};
    StarterPackWorld game;
    // One hour into the 48-hour window the offer itself is open, so the cases differ only by
    // frequency and level.
    game.clock.Set(kStart + kHour);
    for (const auto& entry : cases) {
        SCOPED_TRACE(testing::Message() << "frequency " << entry.frequency << " level " << entry.level);
        game.Set("PopupFrequency", entry.frequency);
        game.Set("CurrentLevel", entry.level);
        EXPECT_EQ(game.Handler().ShowStarterPackPopup(), entry.shown);
    }
    game.Asset<BoolVariable>("Active").SetValue(false);
    game.Set("CurrentLevel", 10);
    EXPECT_FALSE(game.Handler().ShowStarterPackPopup()) << "only while the offer is open";
}

// The starter pack sold by the store: its tuned amounts are its rewards, given and counted once, also across
// a relaunch.
constexpr const char* kStarterStore = R"y(
- {type: IntVariable, name: PendingCoins}
- {type: Resource, name: Coins, default: 100, autoReportAnalyticsData: false}
- {type: Resource, name: Hints, default: 1, autoReportAnalyticsData: false}
- {type: Resource, name: Undos, default: 1, autoReportAnalyticsData: false}
- {type: Resource, name: Restarts, default: 1, autoReportAnalyticsData: false}
- {type: IntVariable, name: StarterCoins, default: 1000}
- {type: IntVariable, name: StarterHints, default: 5}
- {type: IntVariable, name: StarterUndos, default: 0}
- {type: IntVariable, name: StarterPurchases, default: 0}
- {type: FloatVariable, name: IapRevenue}
- {type: PurchasesDataVariable, name: PurchasesData}
- {type: UndeliveredPurchasesVariable, name: UndeliveredPurchases}
- {type: StringEvent, name: PurchaseSucceeded}
- {type: PurchaseSheetEvent, name: PurchaseSheet}
- {type: IAP_StarterPack, name: StarterPack, iapSystem: IAPSystem, code: starter_pack, priceUSD: 2.99,
   starterPackCoins: StarterCoins, starterPackHints: StarterHints, starterPackUndos: StarterUndos,
   coinsOwned: Coins, hintsOwned: Hints, undosOwned: Undos, restartsOwned: Restarts,
   starterPackPurchasesCount: StarterPurchases}
- {type: IAPSystem, name: IAPSystem, productPacks: [StarterPack], purchaseSucceededEvent: PurchaseSucceeded,
   iapRevenue: IapRevenue, purchasesData: PurchasesData, undeliveredPurchases: UndeliveredPurchases,
   purchaseSheet: PurchaseSheet}
- {type: StorageSystem, name: StorageSystem}
- {type: QuorvelGameData, name: Wallet, fileId: wallet, saveOnChange: true, storageSystem: StorageSystem,
   dataVariables: [Coins, Hints, Undos, Restarts, PendingCoins, StarterPurchases]}
- {type: QuorvelGameData, name: Purchases, fileId: purchases, saveOnChange: true, storageSystem: StorageSystem,
   dataVariables: [IapRevenue, PurchasesData, UndeliveredPurchases]}
- {type: QuorvelGameConfig_Storage, name: GameConfig_Storage, gameData: [Wallet, Purchases]}
)y";

// One launch of the store over a folder of save files; a second object over the same folder acts
// as a relaunch. The constructor returns with storage and shop both started, so a test can buy at
// once.
class StoreLaunch : public ProgressionWorld {
public:
    explicit StoreLaunch(const std::filesystem::path& folder)
        : saves(PreferenceStore::Open(folder / "save.db", PreferenceStore::Kind::Obfuscated, "key")),
          plain(PreferenceStore::Open(folder / "prefs.db", PreferenceStore::Kind::Plain)) {
        // `access` holds plain pointers to the two stores, so they are filled in before it is
        // provided to the world and before the assets are loaded.
        access.saveStore = &saves;
        access.plainStore = &plain;
        world.Provide<PlatformAccess>(access);
        LoadAssets(kStarterStore);
        // Plays a player who confirms: the purchase sheet's question is answered with yes as soon
        // as it is asked. It is subscribed before the shop starts, so that a purchase finds
        // someone to answer it.
        Asset<PurchaseSheetEvent>("PurchaseSheet")
            .Subscribe(owner, [](const std::string&, const std::string&, std::function<void(bool)> answer) {
                answer(true);
            });
        // Storage starts before the shop and gets a frame of its own, because the shop's revenue,
        // purchase data and undelivered purchases are kept in the files storage looks after.
        Asset<StorageSystem>("StorageSystem").Initialize();
        Step();
        Asset<IAPSystem>("IAPSystem").Initialize();
        Steps(2);
    }
    int Balance(const std::string& name) { return Asset<Resource>(name).Value(); }
    PreferenceStore saves;
    PreferenceStore plain;
    PlatformAccess access;
    Trackable owner;
};

TEST(OfferTest, ABoughtStarterPackGivesItsTunedAmountsAndIsCountedOnce) {
    TempFolder folder;
    {
        // The inner scope ends this launch before the next one opens the same folder, so the later
        // balances can only come from what was saved.
        StoreLaunch game(folder.Path());
        game.Asset<IntVariable>("StarterHints").SetValue(7);  // tuned remotely after the start
        game.Asset<IAPSystem>("IAPSystem").PurchaseItem("starter_pack");
        game.Steps(5);
        // 100 owned plus 1000 from the pack. The hints go from 1 to 8, not to 6, because the pack
        // reads its amount of 7 at the purchase and not the default of 5 from the load.
        EXPECT_EQ(game.Balance("Coins"), 1100);
        EXPECT_EQ(game.Balance("Hints"), 8);
        EXPECT_EQ(game.Balance("Undos"), 1) << "an amount of 0 gives nothing";
        EXPECT_EQ(game.Asset<IntVariable>("StarterPurchases").Value(), 1);
    }
    StoreLaunch again(folder.Path());
    again.Steps(3);
    // Tells two failures apart: 2100 would mean that the relaunch delivered the pack again, and
    // 100 that the first delivery was never saved.
    EXPECT_EQ(again.Balance("Coins"), 1100);
    EXPECT_EQ(again.Balance("Hints"), 8);
    EXPECT_EQ(again.Asset<IntVariable>("StarterPurchases").Value(), 1);
}

// The comeback gift: 3 days away, from level 3, coins 200 and hints 2 (undos 0 are not offered).
constexpr const char* kGift = R"y(
- {type: IntVariable, name: PendingCoins}
- {type: Resource, name: Coins, default: 100, autoReportAnalyticsData: false}
- {type: Resource, name: Hints, default: 1, autoReportAnalyticsData: false}
- {type: Resource, name: Undos, default: 1, autoReportAnalyticsData: false}
- {type: IntVariable, name: GiftDays, default: 3}
- {type: IntVariable, name: CurrentLevel, default: 10}
- {type: BoolVariable, name: GiftActive, default: true}
- {type: BoolVariable, name: Checking, default: false}
- {type: DateTimeVariable, name: LastOpening}
- {type: SimpleEvent, name: GameStarted}
- {type: IntVariable, name: GiftCoins, default: 200}
- {type: IntVariable, name: GiftHints, default: 2}
- {type: IntVariable, name: GiftUndos, default: 0}
)y";

// Items and lines pair up by position, so Line2 belongs to the undos, whose amount is 0. Particles
// die on reaching Counter, 300 units away; at the lowest speed of 150 that takes about 2 seconds,
// far less than their lifetime of 30, so a flight ends by arrival and not by age.
constexpr const char* kGiftScene = R"y(
nodes:
  - name: Counter
    position: [0, 300]
    components:
      - {type: BoxCollider, size: [400, 60]}
  - name: Flight
    components:
      - {type: ParticleSystem, duration: 1, bursts: [{time: 0, count: 0}], speed: [150, 600], direction: 90,
         spread: 0, lifetime: 30, collision: die, colliders: [/Counter]}
      - {type: UI_ParticlesProgress, defaultResource: Coins}
      - {type: UI_CoinFlight, particlesProgress: ., coins: Coins, coinsToAward: PendingCoins}
  - name: Gift
    components:
      - type: ReawakeningGiftController
        reawakenGiftDays: GiftDays
        currentLevel: CurrentLevel
        reawakeningGiftActive: GiftActive
        isCheckingReawakeningGift: Checking
        lastAppOpeningDate: LastOpening
        onGameStarted: GameStarted
        lines: [Line0, Line1, Line2]
        items:
          - {amount: GiftCoins, resource: Coins}
          - {amount: GiftHints, resource: Hints}
          - {amount: GiftUndos, resource: Undos}
      - {type: ReawakenGiftAnimation, isCheckingReawakeningGift: Checking, coinFlight: /Flight, coinsOwned: Coins,
         reawakeningGiftController: .}
    children:
      - {name: Line0, components: [{type: ReawakeningGiftItemUi}]}
      - {name: Line1, components: [{type: ReawakeningGiftItemUi}]}
      - {name: Line2, components: [{type: ReawakeningGiftItemUi}]}
)y";

class GiftWorld : public ProgressionWorld {
public:
    GiftWorld() : ProgressionWorld({}, &clock) {
        // The assets come first because the scene's components refer to them by name.
        LoadAssets(kGift);
        scene = &LoadScene(kGiftScene);
        Step();
    }
    /// A start of the game `daysAway` after the stored last one.
    void StartAfter(double daysAway) {
        const auto last = DateTime(std::chrono::seconds(static_cast<std::int64_t>(kStart)));
        // The stored date is set back to `kStart` on each call, so `daysAway` is the whole absence
        // whatever ran before. The event has to come last: on it the controller compares the
        // stored date with the clock and then stores the new start.
        Asset<DateTimeVariable>("LastOpening").SetValue(last);
        clock.Set(kStart + daysAway * kDay);
        Asset<SimpleEvent>("GameStarted").Invoke();
    }
    // The controller and the popup share this flag. It rises when a start finds a gift due and
    // falls once the gift is collected, so the tests use it to see whether a gift is still open.
    bool Checking() { return Asset<BoolVariable>("Checking").Value(); }
    bool LineShown(int index) { return scene->Find("Gift/Line" + std::to_string(index))->ActiveSelf(); }
    ReawakeningGiftController& Controller() {
        return *scene->Find("Gift")->GetComponent<ReawakeningGiftController>();
    }
    ReawakenGiftAnimation& Popup() { return *scene->Find("Gift")->GetComponent<ReawakenGiftAnimation>(); }
    int Balance(const std::string& name) { return Asset<Resource>(name).Value(); }

    ManualClock clock{kStart};
    Node* scene = nullptr;
};

TEST(OfferTest, AfterEnoughDaysAwayTheGiftIsOfferedOnceWithItsItemsAndItsCoinsFlyIn) {
    GiftWorld game;
    game.StartAfter(3.5);
    EXPECT_TRUE(game.Checking()) << "other start-up offers wait";
    game.Steps(2);
    EXPECT_TRUE(game.LineShown(0));
    EXPECT_TRUE(game.LineShown(1));
    EXPECT_FALSE(game.LineShown(2)) << "an item of 0 is not offered";
    // The date moves to this start as soon as the gift is offered, before it is collected.
    EXPECT_EQ(game.Asset<DateTimeVariable>("LastOpening").Value().time_since_epoch().count(),
              static_cast<std::int64_t>(kStart + 3.5 * kDay));

    game.Popup().Activated();
    game.Popup().ShowItemsParticles();
    EXPECT_EQ(game.Balance("Hints"), 3) << "the items come at once";
    // The gift's 200 coins may be in the balance already or still pending while they fly, so only
    // the sum with the 100 owned is certain at this moment.
    EXPECT_EQ(game.Balance("Coins") + game.Asset<IntVariable>("PendingCoins").Value(), 300);
    // Stops as soon as the flight has closed the gift. The limit of 200 frames at 0.05 is 10
    // seconds, so a flight that never ends fails the check below instead of hanging the test.
    for (int frame = 0; frame < 200 && game.Checking(); ++frame) {
        game.Step(0.05);
    }
    EXPECT_FALSE(game.Checking());
    EXPECT_EQ(game.Balance("Coins"), 300);
    game.Popup().ShowItemsParticles();
    // Two seconds of frames give a wrongly started second flight time to pay out before the
    // balance is checked.
    game.Steps(40, 0.05);
    EXPECT_EQ(game.Balance("Coins"), 300) << "collected once";

    // The next start counts from this one.
    game.Asset<SimpleEvent>("GameStarted").Invoke();
    // No time has passed since the stored start, so the absence is 0 days against the 3 required.
    EXPECT_FALSE(game.Checking());
}

TEST(OfferTest, NoGiftTooSoonBelowLevelThreeOrWithoutAStoredDate) {
    {
        // Each block builds a fresh world and breaks one condition: here the absence, 2.9 days
        // against 3, while the default level of 10 is high enough.
        GiftWorld game;
        game.StartAfter(2.9);
        EXPECT_FALSE(game.Checking());
        EXPECT_FALSE(game.Controller().GiftDue());
    }
    {
        GiftWorld game;
        // Ten days away would be enough, so level 2 alone rules the gift out.
        game.Asset<IntVariable>("CurrentLevel").SetValue(2);
        game.StartAfter(10);
        EXPECT_FALSE(game.Controller().GiftDue());
    }
    {
        GiftWorld game;
        // Only the clock moves and LastOpening stays unset. A first start gives no gift but still
        // stores its date, so that the next one has something to count from.
        game.clock.Set(kStart + 30 * kDay);
        game.Asset<SimpleEvent>("GameStarted").Invoke();  // never stored before
        EXPECT_FALSE(game.Controller().GiftDue());
        EXPECT_EQ(game.Asset<DateTimeVariable>("LastOpening").Value().time_since_epoch().count(),
                  static_cast<std::int64_t>(kStart + 30 * kDay));
    }
    {
        GiftWorld game;
        // GiftUndos is 0 by default, so clearing these two leaves all three items empty.
        game.Asset<IntVariable>("GiftCoins").SetValue(0);
        game.Asset<IntVariable>("GiftHints").SetValue(0);
        game.StartAfter(5);
        EXPECT_FALSE(game.Checking()) << "a gift of nothing is no gift";
    }
}

TEST(OfferTest, TheGiftsReminderComesAfterItsDaysOnlyWhileTheGiftIsOnAndAStartWasStored) {
    GiftWorld game;
    EXPECT_FALSE(game.Controller().ReawakeningNotification()) << "no start stored yet";
    game.StartAfter(1);
    const auto reminder = game.Controller().ReawakeningNotification();
    // Has to be an ASSERT, since the lines below dereference the reminder.
    ASSERT_TRUE(reminder);
    // The full 3 days count from the start just made, not from the stored one a day earlier, which
    // would leave only 2.
    EXPECT_DOUBLE_EQ(reminder->delaySeconds, 3 * kDay);
    EXPECT_EQ(reminder->title, "notification_title_reawak_gift");
    // The flag is read on each call, so switching the gift off withdraws the reminder without a
    // new start.
    game.Asset<BoolVariable>("GiftActive").SetValue(false);
    EXPECT_FALSE(game.Controller().ReawakeningNotification());
}

TEST(OfferTest, AGiftWithoutCoinsClosesAtOnceOnCollect) {
    GiftWorld game;
    game.Asset<IntVariable>("GiftCoins").SetValue(0);
    game.StartAfter(4);
    game.Steps(2);
    game.Popup().Activated();
    game.Popup().ShowItemsParticles();
    // No frame runs after collecting: with 0 coins there is no flight to wait for, so the gift
    // closes inside the call. The hints still arrive, 1 plus 2.
    EXPECT_FALSE(game.Checking());
    EXPECT_EQ(game.Balance("Hints"), 3);
    EXPECT_EQ(game.Balance("Coins"), 100);
}

// Leaving the shop offers 50 free coins a quarter of a second later, unless the next screen is one that
// comes over the shop (its sheet, a popup); without ads the watch button gives them at once, as a flight.
constexpr const char* kFreeCoins = R"y(
- {type: UIState, name: Shop}
- {type: UIState, name: Home}
- {type: UIStatePopup, name: TestPurchaseSheet}
- {type: UIStatePopup, name: FreeCoinsPopup}
- {type: IntVariable, name: FreeCoins, default: 50}
- {type: Vector2IntEvent, name: StartFlight}
- {type: SimpleEvent, name: FlightEnded}
)y";

// The label starts empty, so text in it shows that the offer was made.
constexpr const char* kFreeCoinsScene = R"y(
nodes:
  - name: Offer
    components:
      - {type: UI_AskRewardedAd, shopState: Shop, askRewardedState: FreeCoinsPopup, dontAskStates: [TestPurchaseSheet],
         freeCoinsAmount: FreeCoins, onCoinsAnimationStarted: StartFlight, onCoinsAnimationEnded: FlightEnded,
         amountText: Amount}
    children:
      - {name: Amount, components: [{type: Label, text: ""}]}
)y";

TEST(OfferTest, LeavingTheShopOffersFreeCoinsExceptForAScreenOverIt) {
    ProgressionWorld game;
    game.LoadAssets(kFreeCoins);
    auto& scene = game.LoadScene(kFreeCoinsScene);
    game.Step();
    auto& offer = *scene.Find("Offer")->GetComponent<UI_AskRewardedAd>();
    auto& amount = *scene.Find("Offer/Amount")->GetComponent<Label>();
    auto* shop = &game.Asset<UIStateBase>("Shop");

    // Two calls make one change of screen. `CheckAsk` is given a single state at a time, so the
    // offer has to remember the shop from the first call in order to judge the second.
    offer.CheckAsk(shop);
    offer.CheckAsk(&game.Asset<UIStateBase>("TestPurchaseSheet"));
    game.Steps(5);
    EXPECT_EQ(amount.Text(), "") << "the sheet comes over the shop";

    // The pair above ended on the sheet, so the shop has to be entered again before it can be left
    // for Home.
    offer.CheckAsk(shop);
    offer.CheckAsk(&game.Asset<UIStateBase>("Home"));
    // 0.2 seconds is short of the quarter-second delay; the next 0.1 brings the total to 0.3 and
    // the offer appears.
    game.Step(0.2);
    EXPECT_EQ(amount.Text(), "");
    game.Step(0.1);
    EXPECT_EQ(amount.Text(), "x50");

    int flown = 0;
    Trackable owner;
    game.Asset<Vector2IntEvent>("StartFlight")
        .Subscribe(owner, [&](glm::vec2, int coins, SimpleEvent* ended) {
            // Adds up instead of assigning, so a flight started twice would show as 100.
            flown += coins;
            // The flight is handed the same event the offer was set up with as its end signal, so
            // that whoever plays the flight can report back when it is over.
            EXPECT_EQ(ended, &game.Asset<SimpleEvent>("FlightEnded"));
        });
    offer.ShowRewardedAd();
    // Checked without a step, since the flight starts inside `ShowRewardedAd()`.
    EXPECT_EQ(flown, 50);
}

}  // namespace
}  // namespace tj

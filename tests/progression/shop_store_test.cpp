/*
 * Runs purchases through the IAP system and its local store, with the saves kept in files of a
 * temporary folder. A Launch builds one game world on that folder, and its handlers record the
 * sheet, the popups and the outcome events. A test gives the player's answer itself, steps frames
 * and then reads the balances. Destroying one Launch and making another over the same folder plays
 * a restart, so what the second one knows has come through the two preference files.
 */
#include <functional>
#include <memory>
#include <optional>

#include "framework/shell/back/generic_popup.h"
#include "framework/shell/register_types.h"
#include "framework/storage/quorvel_game_data.h"
#include "framework/storage/storage_system.h"
#include "framework/systems/platform_access.h"
#include "platform/storage/preference_store.h"
#include "progression/economy/resource.h"
#include "progression/store/iap_system.h"
#include "progression/store/local/local_store.h"
#include "progression/store/purchase_records.h"
#include "progression_fixture.h"

namespace tj {
namespace {

// The starting balances, 100 coins and 1 hint, are the base of the sums asserted below: CoinsPack
// brings them to 600 and 4. Both game data groups save on change, which is what lets a launch end
// at any frame without a closing save.
constexpr const char* kStore = R"y(
- {type: IntVariable, name: CurrentLevel, default: 1}
- {type: Resource, name: Coins, default: 100, autoReportAnalyticsData: false}
- {type: Resource, name: Hints, default: 1, autoReportAnalyticsData: false}
- {type: BoolVariable, name: BoughtNoAds}
- {type: FloatVariable, name: IapRevenue}
- {type: PurchasesDataVariable, name: PurchasesData}
- {type: UndeliveredPurchasesVariable, name: UndeliveredPurchases}
- {type: BoolVariable, name: ForceConsumeProducts}
- {type: StringEvent, name: PurchaseSucceeded}
- {type: SimpleEvent, name: PurchaseFailed}
- {type: PopupEvent, name: OpenGenericPopup}
- {type: SimpleEvent, name: CloseGenericPopup}
- {type: PurchaseSheetEvent, name: PurchaseSheet}
- {type: IAPSystem_Pack, name: CoinsPack, iapSystem: IAPSystem, code: coins_500, priceUSD: 1.99,
   rewards: [{resource: Coins, amount: 500}, {resource: Hints, amount: 3}]}
- {type: IAPSystem_Pack, name: NoAdsPack, iapSystem: IAPSystem, code: no_ads, productType: nonConsumable, priceUSD: 3.99,
   noAds: true}
- type: IAPSystem
  name: IAPSystem
  productPacks: [CoinsPack, NoAdsPack]
  purchaseFailedEvent: PurchaseFailed
  purchaseSucceededEvent: PurchaseSucceeded
  popupOpen: OpenGenericPopup
  popupClose: CloseGenericPopup
  iapRevenue: IapRevenue
  purchasesData: PurchasesData
  undeliveredPurchases: UndeliveredPurchases
  boughtNoAds: BoughtNoAds
  forceConsumeProducts: ForceConsumeProducts
  purchaseSheet: PurchaseSheet
- {type: StorageSystem, name: StorageSystem}
- {type: QuorvelGameData, name: Wallet, fileId: wallet, saveOnChange: true, storageSystem: StorageSystem,
   dataVariables: [Coins, Hints]}
- {type: QuorvelGameData, name: Purchases, fileId: purchases, saveOnChange: true, storageSystem: StorageSystem,
   dataVariables: [BoughtNoAds, IapRevenue, PurchasesData, UndeliveredPurchases, ForceConsumeProducts]}
- {type: QuorvelGameConfig_Storage, name: GameConfig_Storage, gameData: [Wallet, Purchases]}
)y";

/// One launch of the game over one data folder: a "kill" is the end of a launch at any frame, with nothing
/// saved on the way out.
class Launch : public ProgressionWorld {
public:
    // Subscribes the recording handlers before any system is initialized, so that a delivery made
    // during start-up is recorded too. Start is a separate call, which lets a test use the stores
    // without running the game.
    explicit Launch(const std::filesystem::path& folder)
        : saves(PreferenceStore::Open(folder / "save.db", PreferenceStore::Kind::Obfuscated, "key")),
          plain(PreferenceStore::Open(folder / "prefs.db", PreferenceStore::Kind::Plain)) {
        // The type registry is shared by the whole process while many Launches are made, so a
        // static initializer registers the shell types on the first one only.
        static const bool registered = [] {
            RegisterShellTypes(Types::Global());
            return true;
        }();
        (void)registered;
        access.saveStore = &saves;
        access.plainStore = &plain;
        world.Provide<PlatformAccess>(access);
        LoadAssets(kStore);
        // The sheet's answer is stored and not called here. The test decides at which frame the
        // player says yes or no, or leaves the sheet open.
        Asset<PurchaseSheetEvent>("PurchaseSheet")
            .Subscribe(owner, [this](const std::string& product, const std::string& price,
                                     std::function<void(bool)> answer) {
                sheetProduct = product;
                sheetPrice = price;
                sheetAnswer = std::move(answer);
            });
        Asset<PopupEvent>("OpenGenericPopup")
            .Subscribe(owner, [this](const std::string& title, const std::string&,
                                     std::vector<GenericPopupButton>) { popups.push_back(title); });
        Asset<StringEvent>("PurchaseSucceeded").Subscribe(owner, [this](const std::string& code) {
            succeeded.push_back(code);
        });
        Asset<SimpleEvent>("PurchaseFailed").Subscribe(owner, [this] { ++failed; });
    }
    // Storage is initialized and given a frame before the IAP system, so that the purchase records
    // of an earlier launch are in place when the shop starts.
    void Start() {
        Asset<StorageSystem>("StorageSystem").Initialize();
        Step();
        Iap().Initialize();
        Step();  // the store answers
    }
    IAPSystem& Iap() { return Asset<IAPSystem>("IAPSystem"); }
    int Coins() { return Asset<Resource>("Coins").Value(); }
    int Hints() { return Asset<Resource>("Hints").Value(); }
    bool NoAds() { return Asset<BoolVariable>("BoughtNoAds").Value(); }
    // Counts the transactions the store still holds as unconfirmed. It works only while the
    // system's store is a LocalStore, because the cast gives null for any other kind.
    std::size_t Unconfirmed() { return dynamic_cast<LocalStore*>(Iap().Store())->Unconfirmed().size(); }

    // The saved game variables and the store's own ledger live in different files. That is why a
    // test can change the ledger through plain and leave the game's records as they are.
    PreferenceStore saves;
    PreferenceStore plain;
    PlatformAccess access;
    Trackable owner;
    std::string sheetProduct;
    std::string sheetPrice;
    // Empty until a sheet has been shown; true buys and false cancels.
    std::function<void(bool)> sheetAnswer;
    std::vector<std::string> popups;
    std::vector<std::string> succeeded;
    int failed = 0;
};

class ShopStoreTest : public ::testing::Test {
protected:
    // Hands out a pointer so that a test can end a launch with reset() and only then open the next
    // one over the same files.
    std::unique_ptr<Launch> Open() {
        auto launch = std::make_unique<Launch>(folder.Path());
        launch->Start();
        return launch;
    }
    // Belongs to the fixture and so outlives each launch a test opens as a local variable.
    TempFolder folder;
};

TEST_F(ShopStoreTest, ABoughtPackShowsTheSheetThenIsGrantedOnceAfterTheSuccessEvent) {
    auto game = Open();
    EXPECT_EQ(game->Iap().GetLocalizedPriceString("coins_500"), "$1.99");
    game->Iap().PurchaseItem("coins_500");
    game->Step();
    ASSERT_TRUE(game->sheetAnswer);
    EXPECT_EQ(game->sheetProduct, "coins_500");
    EXPECT_EQ(game->sheetPrice, "$1.99");
    EXPECT_TRUE(game->Iap().PurchaseInProgress());
    // Answering grants nothing by itself. One short frame later the success event has been raised,
    // and the goods come in the frames after that.
    game->sheetAnswer(true);
    game->Step(0.01);
    EXPECT_EQ(game->succeeded, std::vector<std::string>{"coins_500"});
    EXPECT_EQ(game->Coins(), 100);  // the feedback starts before the goods arrive
    game->Steps(3);
    EXPECT_EQ(game->Coins(), 600);
    EXPECT_EQ(game->Hints(), 4);
    // Zero means the purchase was also confirmed to the store, so no later start has a reason to
    // deliver it again.
    EXPECT_EQ(game->Unconfirmed(), 0u);
    const auto& history = game->Asset<PurchasesDataVariable>("PurchasesData").Value().purchasesData;
    ASSERT_EQ(history.size(), 1u);
    EXPECT_EQ(history[0].packCode, "coins_500");
    EXPECT_FLOAT_EQ(game->Asset<FloatVariable>("IapRevenue").Value(), 1.99f);
    // More frames than the award needs, to catch a second grant that arrives late.
    game->Steps(5);
    EXPECT_EQ(game->Coins(), 600);

    // The old launch has to be gone before the new one opens the same files.
    game.reset();
    auto again = Open();
    again->Steps(5);
    EXPECT_EQ(again->Coins(), 600);
    EXPECT_EQ(again->Hints(), 4);
    EXPECT_TRUE(again->succeeded.empty());
}

// The game is stopped at every frame of a purchase; whatever the moment, the next launch ends with the pack
// given exactly once, or not at all when the player had not yet said "buy".
TEST_F(ShopStoreTest, APurchaseKilledAtAnyFrameIsGrantedExactlyOnce) {
    struct Case {
        const char* moment;
        // Frames of 0.05 s stepped after the answer "buy"; 0 ends the launch right after the
        // answer, before a frame has handled it.
        int framesAfterBuy;  // -1: killed while the sheet was still open
        int expectedCoins;
    };
    // The boundary lies between 0 and 1 frames: an answer still queued is lost and leaves 100
    // coins, while after one frame the purchase is on record and the pack must arrive, 100 + 500 =
    // 600.
    const Case cases[] = {
        {"sheet open", -1, 100},
        {"answer queued", 0, 100},
        {"paid, goods pending", 1, 600},
        {"award done", 3, 600},
    };
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.moment);
        // A folder for each case, since a shared one would carry coins from one case into the
        // next.
        TempFolder own;
        {
            Launch game(own.Path());
            game.Start();
            game.Iap().PurchaseItem("coins_500");
            game.Step();
            if (entry.framesAfterBuy >= 0) {
                game.sheetAnswer(true);
                for (int frame = 0; frame < entry.framesAfterBuy; ++frame) {
                    game.Step(0.05);
                }
            }
        }
        // The first relaunch finishes what was interrupted; the second shows that it is not
        // delivered again.
        for (int launch = 0; launch < 2; ++launch) {
            Launch game(own.Path());
            game.Start();
            game.Steps(5);
            EXPECT_EQ(game.Coins(), entry.expectedCoins);
            EXPECT_EQ(game.Unconfirmed(), 0u);
            EXPECT_TRUE(
                game.Asset<UndeliveredPurchasesVariable>("UndeliveredPurchases").Value().entries.empty());
        }
    }
}

TEST_F(ShopStoreTest, APurchaseTheStorePaidButTheGameNeverHeardOfIsDeliveredAtTheNextStart) {
    {
        // This launch is never started. It serves only to write a ledger with one paid
        // transaction, flushed to disk before the block ends, while the game's own records stay
        // empty.
        Launch game(folder.Path());
        game.plain.SetText(LocalStore::kLedgerKey,
                           R"({"next": 8, "pending": [{"product": "coins_500", "transaction": "local-7"}]})");
        (void)game.plain.Flush();
    }
    auto game = Open();
    game->Steps(3);
    // A delivery at start-up raises the same success event as a purchase made in play, though no
    // sheet was answered.
    EXPECT_EQ(game->succeeded, std::vector<std::string>{"coins_500"});
    EXPECT_EQ(game->Coins(), 600);
    EXPECT_EQ(game->Unconfirmed(), 0u);
    game.reset();
    auto again = Open();
    again->Steps(3);
    EXPECT_EQ(again->Coins(), 600);
}

// A refused sheet and an unknown product code end alike: the failure event and one popup for each
// attempt, with no coins given.
TEST_F(ShopStoreTest, CancellingOrAnUnavailableStoreShowsTheFailurePopupAndGivesNothing) {
    auto game = Open();
    game->Iap().PurchaseItem("coins_500");
    game->Step();
    game->sheetAnswer(false);
    game->Steps(3);
    EXPECT_EQ(game->popups, std::vector<std::string>{"purchase_fail_title"});
    EXPECT_EQ(game->failed, 1);
    EXPECT_FALSE(game->Iap().PurchaseInProgress());
    EXPECT_EQ(game->Coins(), 100);

    game->Iap().PurchaseItem("not_sold");  // the failure can come inside the call
    EXPECT_EQ(game->failed, 2);
    EXPECT_EQ(game->popups.size(), 2u);
}

TEST_F(ShopStoreTest, NoAdsIsKeptAfterARelaunchAndForceConsumeClearsOnlyTheStoresLedger) {
    {
        auto game = Open();
        game->Iap().PurchaseItem("no_ads");
        game->Step();
        game->sheetAnswer(true);
        game->Steps(3);
        EXPECT_TRUE(game->NoAds());
        // Puts a pending coin pack into the ledger of the running game, then sets the flag. If the
        // entry survived, the next launch would show 600 coins instead of 100.
        game->plain.SetText(
            LocalStore::kLedgerKey,
            R"({"next": 9, "pending": [{"product": "coins_500", "transaction": "local-8"}]})");
        game->Asset<BoolVariable>("ForceConsumeProducts").SetValue(true);
        game->Steps(2);
    }
    auto game = Open();
    game->Steps(3);
    // The no-ads purchase is remembered by BoughtNoAds in the game's save, so clearing the ledger
    // does not take it away.
    EXPECT_TRUE(game->NoAds());
    EXPECT_EQ(game->Coins(), 100);  // the forgotten ledger entry is not delivered
    EXPECT_FALSE(game->Asset<BoolVariable>("ForceConsumeProducts").Value());
}

}  // namespace
}  // namespace tj

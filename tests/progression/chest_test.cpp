/*
 * Tests the chest: how a prize is drawn, what opening it pays out, which remote reward tables are
 * accepted and how many points the next chest takes. The objects are built from asset text and
 * found by name, so the numbers there are the ones the tests expect. Points gather in ChestPoints
 * until the handler counts as unlocking, and opening raises ChestOpened and sets the points back
 * to zero. ProgressHandler passes the handler its threshold when SystemsReady or ChestCollected is
 * raised.
 */
#include "framework/events/event_assets.h"
#include "framework/remote/configurable.h"
#include "progression/chest/chest_item.h"
#include "progression/chest/chest_progress_handler.h"
#include "progression/chest/chest_reward_config.h"
#include "progression/chest/win_chest_handler.h"
#include "progression/economy/resource.h"
#include "progression_fixture.h"

namespace tj {
namespace {

// The chances 50, 30 and 20 add up to 100, giving bands that end at 50, 80 and 100. SmallPrize
// lists four rewards although an opening offers three, and it alone starts with an amount of 50,
// which is how a test recognizes it.
constexpr const char* kChest = R"y(
- {type: Resource_HardCurrency, name: Coins}
- {type: Resource_SoftCurrency, name: Hints}
- {type: Resource_SoftCurrency, name: Undos}
- {type: IntVariable, name: ChestPoints}
- {type: IntVariable, name: ChestNumber}
- {type: SimpleEvent, name: ChestCollected}
- {type: SimpleEvent, name: SystemsReady}
- {type: ResourceRewardArrayEvent, name: ChestOpened}
- {type: ChestRewardVariable_Configurable, name: SmallPrizeConfig, configName: chestRewards_small}
- type: ChestItem
  name: SmallPrize
  chestItemConfig: SmallPrizeConfig
  coinsOwned: Coins
  resourceMapper: [{key: coins, resource: Coins}, {key: hints, resource: Hints}, {key: undos, resource: Undos}]
  rewardItems: [{resource: Coins, amount: 50}, {resource: Hints, amount: 1}, {resource: Undos, amount: 1}, {resource: Coins, amount: 5}]
  probability: 50
- {type: ChestItem, name: MiddlePrize, rewardItems: [{resource: Hints, amount: 2}], probability: 30}
- {type: ChestItem, name: BigPrize, rewardItems: [{resource: Coins, amount: 100}], probability: 20}
- {type: WinChestHandler, name: WinChestHandler, progressVariable: ChestPoints, onChestOpen: ChestOpened, items: [SmallPrize, MiddlePrize, BigPrize]}
- {type: DictionaryVariable_Configurable, name: ChestThresholds, configName: chestProgress, default: '{"0": 5, "3": 10}'}
- {type: ProgressHandler, name: ProgressHandler, chestNumber: ChestNumber, chestProgressData: ChestThresholds, onChestCollected: ChestCollected, onSystemsInitialized: SystemsReady, winChestHandler: WinChestHandler}
)y";

class ChestTest : public ProgressionTest {
protected:
    ChestTest() { LoadAssets(kChest); }
    WinChestHandler& Handler() { return Asset<WinChestHandler>("WinChestHandler"); }
    ChestItem& Small() { return Asset<ChestItem>("SmallPrize"); }
    // Plays the part of a delivered remote value: the JSON goes into the config variable, then
    // SetBaseRewards makes the prize take it up. A refused table leaves the prize's present
    // rewards as they are.
    void Remote(const std::string& json) {
        Asset<ChestRewardVariable_Configurable>("SmallPrizeConfig")
            .SetValue(CustomSerializer_JSON_Rich<ConfigChestReward>().Deserialize(json));
        Small().SetBaseRewards();
    }
    Trackable listener;
};

TEST_F(ChestTest, APrizeIsDrawnByItsBandOfChanceWithBoundariesToTheEarlierOne) {
    struct Case {
        float r;
        const char* prize;
    };
    // A draw on a boundary belongs to the earlier band: 50 still gives the small prize, 50.0001
    // the middle one, and 80, which is 50 + 30, is still the middle.
    for (const auto& [r, prize] :
         {Case{0, "SmallPrize"}, Case{50, "SmallPrize"}, Case{50.0001f, "MiddlePrize"},
          Case{80, "MiddlePrize"}, Case{100, "BigPrize"}}) {
        EXPECT_EQ(Handler().PrizeFor(r), &Asset<ChestItem>(prize)) << r;
    }
}

TEST(ChestDrawTest, ChancesThatAddUpToLessGiveTheFirstPrize) {
    ProgressionWorld game;
    game.LoadAssets(R"y(
- {type: ChestItem, name: A, probability: 30}
- {type: ChestItem, name: B, probability: 30}
- {type: WinChestHandler, name: Handler, items: [A, B]}
)y");
    // The bands end at 30 and 60, so 75 lies beyond both and falls back to the first item.
    EXPECT_EQ(game.Asset<WinChestHandler>("Handler").PrizeFor(75), &game.Asset<ChestItem>("A"));
}

TEST_F(ChestTest, OpeningOffersTheFirstThreeRewardsAndEmptiesTheChest) {
    Asset<IntVariable>("ChestPoints").SetValue(5);
    EXPECT_TRUE(Handler().IsUnlocking());
    std::vector<ResourceReward> offered;
    Asset<ResourceRewardArrayEvent>("ChestOpened")
        .Subscribe(listener, [&](std::vector<ResourceReward> rewards) { offered = rewards; });
    // Repeats until the small prize is drawn, whose first amount of 50 sets it apart from 2 and
    // 100. Opening empties the chest, so the points are filled up again for each try, and clearing
    // offered keeps an earlier draw from being counted.
    for (int tries = 0; tries < 100 && (offered.empty() || offered.front().baseReward.amount != 50);
         ++tries) {
        offered.clear();
        Asset<IntVariable>("ChestPoints").SetValue(5);
        Handler().OpenChest();  // the world's random source decides; the small prize comes up soon
    }
    EXPECT_EQ(offered.size(), 3u);
    EXPECT_EQ(Asset<IntVariable>("ChestPoints").Value(), 0);
    EXPECT_FALSE(Handler().IsUnlocking());
}

TEST_F(ChestTest, ARemoteRewardTableReplacesThePrizeOnlyWhenItIsWholeAndSound) {
    const std::string good =
        R"({"rewards": [{"resource": "coins", "amount": 100}, {"resource": "undos", "amount": 2}, )"
        R"({"resource": "hints", "amount": 1}, {"resource": "coins", "amount": 1}]})";
    // In turn: 101 coins where 100 is accepted, a resource missing from resourceMapper, a zero
    // amount, too few rewards, and no rewards list at all. One fault is enough to refuse the whole
    // table.
    for (const std::string& bad : {
             std::string(
                 R"({"rewards": [{"resource": "coins", "amount": 101}, {"resource": "undos", "amount": 2}, )"
                 R"({"resource": "hints", "amount": 1}, {"resource": "coins", "amount": 1}]})"),
             std::string(
                 R"({"rewards": [{"resource": "gems", "amount": 5}, {"resource": "undos", "amount": 2}, )"
                 R"({"resource": "hints", "amount": 1}, {"resource": "coins", "amount": 1}]})"),
             std::string(
                 R"({"rewards": [{"resource": "coins", "amount": 0}, {"resource": "undos", "amount": 2}, )"
                 R"({"resource": "hints", "amount": 1}, {"resource": "coins", "amount": 1}]})"),
             std::string(R"({"rewards": [{"resource": "coins", "amount": 5}]})"),
             std::string(R"({"prizes": []})"),
         }) {
        Remote(bad);
        EXPECT_EQ(Small().RewardItems()[0].baseReward.amount, 50) << bad;
        EXPECT_EQ(Small().RewardItems()[1].baseReward.resourceItem.Get(), &Asset<Resource>("Hints")) << bad;
    }
    // Comes after the refusals, so it also shows that they do not block a later good table.
    Remote(good);
    EXPECT_EQ(Small().RewardItems()[0].baseReward.amount, 100);
    EXPECT_EQ(Small().RewardItems()[1].baseReward.resourceItem.Get(), &Asset<Resource>("Undos"));
}

TEST_F(ChestTest, TheThresholdFollowsTheChestNumberAndTheLargestKeyBeyondIt) {
    struct Case {
        int chestNumber;
        int threshold;
    };
    const std::map<int, int> table{{1, 5}, {3, 10}};
    // The smallest key not below the number decides, so 2 takes the entry for 3. Past the last
    // key, as with 7, the last entry stays in force.
    for (const auto& [number, threshold] : {Case{0, 5}, Case{1, 5}, Case{2, 10}, Case{3, 10}, Case{7, 10}}) {
        EXPECT_EQ(ProgressHandler::ThresholdFor(table, number), threshold) << number;
    }
    EXPECT_FALSE(ProgressHandler::ThresholdFor({}, 0).has_value());
}

TEST_F(ChestTest, ACollectionLooksUpTheNextThresholdBeforeTheNumberGrows) {
    Asset<SimpleEvent>("SystemsReady").Invoke();
    EXPECT_EQ(Handler().ProgressPointsToUnlock(), 5);
    // The default table has keys 0 and 3: number 0 gives 5, number 3 gives 10, and the collection
    // then takes the number on to 4.
    Asset<IntVariable>("ChestNumber").SetValue(3);
    Asset<SimpleEvent>("ChestCollected").Invoke();
    EXPECT_EQ(Handler().ProgressPointsToUnlock(), 10);
    EXPECT_EQ(Asset<IntVariable>("ChestNumber").Value(), 4);
}

TEST_F(ChestTest, AnEmptyOrBrokenThresholdTableKeepsTheThresholdInForce) {
    // Puts 5 in force first, so there is a threshold to keep.
    Asset<SimpleEvent>("SystemsReady").Invoke();
    auto& table = Asset<DictionaryVariable_Configurable>("ChestThresholds");
    for (const std::map<int, int>& broken :
         {std::map<int, int>{}, std::map<int, int>{{0, 0}}, std::map<int, int>{{0, -3}}}) {
        table.SetValue(broken);
        Asset<ProgressHandler>("ProgressHandler").SetChestProgress();
        EXPECT_EQ(Handler().ProgressPointsToUnlock(), 5);
    }
}

}  // namespace
}  // namespace tj

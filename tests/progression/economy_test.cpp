/*
 * Loads a small economy from YAML assets and checks its balances, purchases, analytics reports and
 * payouts of pending coins. The fixture is built anew for each of its tests, so coins start at 200
 * and hints at 3. A balance changes inside the call, while its report reaches `events` only at a
 * later `Step()`, so a test about reports has to step before it counts them. The last test builds
 * its own world, because there the notification must come before the asset is loaded.
 */
#include "framework/contracts/initializer_events.h"
#include "framework/events/event_assets.h"
#include "framework/remote/configurable.h"
#include "progression/economy/currency_manager.h"
#include "progression/economy/resource.h"
#include "progression/economy/systems_initialized_event.h"
#include "progression_fixture.h"

namespace tj {
namespace {

// The expected numbers below come from these defaults. StartCoins and StartHints are named by both
// the currencies and the manager, so a new default moves the opening balance and the one
// `SetDefaultValues()` restores together.
constexpr const char* kEconomy = R"y(
- {type: IntVariable_Configurable, name: StartCoins, default: 200}
- {type: IntVariable_Configurable, name: StartHints, default: 3}
- {type: IntVariable_Configurable, name: HintCost, default: 100}
- {type: IntVariable, name: PendingCoins}
- {type: SimpleEvent, name: SystemsReady}
- {type: Resource_HardCurrency, name: Coins, localizationKey: coins, start: StartCoins}
- {type: Resource_SoftCurrency, name: Hints, localizationKey: hints, hardCurrency: Coins, cost: HintCost, start: StartHints}
- {type: Resource, name: Quiet, autoReportAnalyticsData: false}
- type: CurrencyManager
  name: CurrencyManager
  startCoins: StartCoins
  coinsToAward: PendingCoins
  coinsOwned: Coins
  currencies: [{currency: Hints, startCurrency: StartHints, currencyCost: HintCost}]
)y";

class EconomyTest : public ProgressionTest {
protected:
    EconomyTest() { LoadAssets(kEconomy); }
    Resource& Coins() { return Asset<Resource>("Coins"); }
    Resource& Hints() { return Asset<Resource>("Hints"); }
    Trackable watcher;
};

TEST_F(EconomyTest, CurrenciesStartAtTheirStartAmountsAndTellWatchersInsideTheSetter) {
    EXPECT_EQ(Coins().Value(), 200);
    EXPECT_EQ(Hints().Value(), 3);
    std::vector<int> seen;
    // The callback reads the balance back instead of receiving it, so seeing 201 also proves that
    // the new value is stored before watchers are told.
    Coins().Subscribe(watcher, [&] { seen.push_back(Coins().Value()); });
    Coins().SetValue(201);
    EXPECT_EQ(seen, std::vector<int>{201});  // not at the next drain: a flight's counter follows every coin
    EXPECT_TRUE(Coins().IsDirty());
}

TEST_F(EconomyTest, SpendingTakesExactlyTheBalanceAndRefusesOneMore) {
    // One coin over the balance is refused whole: 201 against 200 takes nothing, and the full 200
    // can still be spent afterwards.
    EXPECT_FALSE(Coins().TrySpend(201, "test"));
    EXPECT_EQ(Coins().Value(), 200);
    EXPECT_TRUE(Coins().TrySpend(200, "test"));
    EXPECT_EQ(Coins().Value(), 0);
    Step();
    EXPECT_EQ(EventCount("resource_sink"), 1);  // the refused spend reported nothing
}

TEST_F(EconomyTest, ReportsCarryTheirOwnBalancesInOrderAndGoAtTheNextDrain) {
    // An award of 0 is still reported, with 200 as the balance both before and after it.
    Coins().Award(0, "chest");
    Hints().TrySpend(2, "hint_used");
    EXPECT_TRUE(events.empty());
    Step();
    ASSERT_EQ(events.size(), 2u);
    const auto& award = events[0];
    EXPECT_EQ(award.name, "resource_source");
    const std::vector<Parameter> expected{{"currency", "coins"},       {"balance", 200LL},  {"amount", 0LL},
                                          {"pre_sink_balance", 200LL}, {"source", "chest"}, {"level", 7LL}};
    EXPECT_EQ(award.parameters, expected);
    EXPECT_EQ(events[1].name, "resource_sink");
    // Spending 2 of 3 hints leaves 1: position 1 holds the balance after the change and position 3
    // the one before it.
    EXPECT_EQ(events[1].parameters[1], Parameter("balance", 1LL));
    EXPECT_EQ(events[1].parameters[3], Parameter("pre_sink_balance", 3LL));
}

TEST_F(EconomyTest, AResourceWithoutReportsChangesQuietly) {
    auto& quiet = Asset<Resource>("Quiet");
    quiet.Award(5, "test");
    EXPECT_TRUE(quiet.TrySpend(2, "test"));
    Step();
    EXPECT_EQ(quiet.Value(), 3);
    EXPECT_TRUE(events.empty());
}

TEST_F(EconomyTest, AReportThatCannotBeBuiltIsLoggedAndTheChangeStands) {
    world.Withdraw<Facade>();  // no bus to ask the level of
    Coins().Award(10, "test");
    Step();
    EXPECT_EQ(Coins().Value(), 210);
    EXPECT_TRUE(Logged("[Resource] - LocalizationKey: coins - SendSourceEvent error"));
}

TEST_F(EconomyTest, PowerUpsAreBoughtWithCoinsAtTheirCost) {
    auto& hints = Asset<Resource_SoftCurrency>("Hints");
    EXPECT_TRUE(hints.CanConvertFromHardCurrency());
    // Two hints at 100 each use up all 200 coins and raise the hints from 3 to 5, so the next
    // conversion has nothing to pay with.
    EXPECT_TRUE(hints.TryConvertFromHardCurrency(2, "shop"));
    EXPECT_EQ(Coins().Value(), 0);
    EXPECT_EQ(hints.Value(), 5);
    EXPECT_FALSE(hints.TryConvertFromHardCurrency(1, "shop"));
    EXPECT_EQ(Asset<CurrencyManager>("CurrencyManager").GetCostByResource(hints), 100);
}

TEST_F(EconomyTest, PendingCoinsArePaidOnceAndANegativeAmountIsDropped) {
    auto& manager = Asset<CurrencyManager>("CurrencyManager");
    auto& pending = Asset<IntVariable>("PendingCoins");
    struct Case {
        int pending;
        int coinsAfter;
    };
    // The cases share one world, so the coins are put back to 200 before each. PendingCoins is
    // cleared even when -5 pays nothing, and after the case of 30 a further call finds 0 and
    // leaves the 230 alone.
    for (const auto& [amount, coinsAfter] : {Case{0, 200}, Case{-5, 200}, Case{30, 230}}) {
        Coins().SetValue(200);
        pending.SetValue(amount);
        manager.SetRemainingValues();
        EXPECT_EQ(Coins().Value(), coinsAfter) << amount;
        EXPECT_EQ(pending.Value(), 0) << amount;
    }
    manager.SetRemainingValues();
    EXPECT_EQ(Coins().Value(), 230);
}

TEST_F(EconomyTest, StartAmountsOverwriteABalanceWithoutAReport) {
    Coins().SetValue(5);
    Hints().SetValue(0);
    Asset<CurrencyManager>("CurrencyManager").SetDefaultValues();
    EXPECT_EQ(Coins().Value(), 200);
    EXPECT_EQ(Hints().Value(), 3);
    // Without this step the check would prove nothing, since a report would still be waiting for
    // the drain.
    Step();
    EXPECT_TRUE(events.empty());
}

TEST(SystemsInitializedEventTest, FiresOnceAlsoForALateStart) {
    ProgressionWorld game;
    Facade::CreateInstance(game.world).Notify(InitializerEvents::AllSystemsInitialized);
    game.LoadAssets("- {type: SystemsInitializedEvent, name: Ready}");
    Trackable listener;
    int heard = 0;
    auto& ready = game.Asset<SystemsInitializedEvent>("Ready");
    EXPECT_TRUE(ready.Fired());  // it had happened before the asset existed
    ready.Subscribe(listener, [&] { ++heard; });
    // A repeated notification must not reach a listener that subscribed after the event had fired.
    Facade::Instance(game.world)->Notify(InitializerEvents::AllSystemsInitialized);
    EXPECT_EQ(heard, 0);
}

}  // namespace
}  // namespace tj

/*
 * Follows awarded coins from the pending amount, through a particle flight, into the owned total.
 * StartCoinsAnimation makes the amount pending and launches the particles; landings on the counter
 * move coins from pending to owned, and CoinsLanded marks the end. Throughout a flight, owned plus
 * pending must stay the same, which is why a launch cut short loses nothing. A launch is one game
 * built over a save store that the fixture keeps, so a second launch picks up what the first had
 * saved.
 */
#include <memory>

#include "engine/render/box_collider.h"
#include "engine/render/particle_system.h"
#include "framework/events/event_assets.h"
#include "framework/storage/quorvel_game_data.h"
#include "framework/storage/storage_system.h"
#include "framework/systems/platform_access.h"
#include "platform/storage/preference_store.h"
#include "progression/economy/coin_events.h"
#include "progression/economy/coins_animator.h"
#include "progression/economy/currency_manager.h"
#include "progression/economy/particles_progress.h"
#include "progression/economy/resource.h"
#include "progression/economy/rewards_giver.h"
#include "progression_fixture.h"

namespace tj {
namespace {

// The coins and the pending amount are saved on every change, as the game's wallet file is, so a kill loses
// nothing that was counted.
constexpr const char* kWallet = R"y(
- {type: IntVariable_Configurable, name: StartCoins, default: 200}
- {type: IntVariable, name: PendingCoins}
- {type: Resource_HardCurrency, name: Coins, start: StartCoins}
- {type: SimpleEvent, name: CoinsLanded}
- {type: Vector2IntEvent, name: StartCoinsAnimation}
- {type: CurrencyManager, name: CurrencyManager, startCoins: StartCoins, coinsToAward: PendingCoins, coinsOwned: Coins}
- {type: StorageSystem, name: StorageSystem}
- {type: QuorvelGameData, name: Wallet, fileId: wallet, dataVariables: [Coins, PendingCoins], saveOnChange: true}
- {type: QuorvelGameConfig_Storage, name: GameConfig_Storage, gameData: [Wallet]}
)y";

// Coins leave from the origin at different speeds and end on the counter 300 units above.
constexpr const char* kFlight = R"y(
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
      - {type: UI_ParticlesProgress, coinsToAward: PendingCoins, defaultResource: Coins}
      - {type: RewardsGiver, particlesProgress: ., defaultResource: Coins, coinsToAward: PendingCoins, startResourceAnimation: StartCoinsAnimation}
      - {type: CoinsAnimator, coinsParticle: ., particlesProgress: ., onCoinsAnimationEnded: CoinsLanded, startCoinsAnimation: StartCoinsAnimation, coinsCollider: /Counter}
)y";

/// One launch of the game over a save store that outlives it.
class Launch : public ProgressionWorld {
public:
    // The order matters. The storage system needs the save store in place before it is
    // initialized, and the wallet's saved amounts should be loaded before the scene's components
    // start to use them; the scene also refers to wallet assets by name.
    explicit Launch(PreferenceStore& store) {
        access.saveStore = &store;
        world.Provide<PlatformAccess>(access);
        LoadAssets(kWallet);
        Asset<StorageSystem>("StorageSystem").Initialize();
        Step();
        LoadScene(kFlight);
        Step();
    }
    Resource& Coins() { return Asset<Resource>("Coins"); }
    IntVariable& Pending() { return Asset<IntVariable>("PendingCoins"); }
    ParticleSystem& Particles() { return *world.FindFirst<ParticleSystem>(); }
    void Fly(int amount) { Asset<Vector2IntEvent>("StartCoinsAnimation").Invoke({0, 0}, amount, nullptr); }
    PlatformAccess access;
};

class CoinFlightTest : public ::testing::Test {
protected:
    std::unique_ptr<Launch> Open() { return std::make_unique<Launch>(store); }
    // The folder comes before the store because the store's file lies inside it. The store stays
    // open between launches; ending a launch destroys only the game.
    TempFolder folder;
    PreferenceStore store =
        PreferenceStore::Open(folder.Path() / "save.db", PreferenceStore::Kind::Obfuscated, "key");
    Trackable listener;
};

TEST_F(CoinFlightTest, CoinsAreCountedInAsTheyLandAndTheFlightEndsOnce) {
    auto game = Open();
    int landed = 0;
    game->Asset<SimpleEvent>("CoinsLanded").Subscribe(listener, [&] { ++landed; });
    game->Fly(10);
    // The wallet starts at 200, and the ten are already pending before the first step.
    EXPECT_EQ(game->Coins().Value() + game->Pending().Value(), 210);
    bool sawPartial = false;
    // At speeds of 150 to 600 the counter 300 units up is reached in about half a second to two,
    // well within the four seconds these frames cover.
    for (int frame = 0; frame < 200 && landed == 0; ++frame) {
        game->Step(0.02);
        EXPECT_EQ(game->Coins().Value() + game->Pending().Value(),
                  210);  // what left the pending amount is in
        // Some frame must show a total between 200 and 210, or the coins came in all at once.
        sawPartial = sawPartial || (game->Coins().Value() > 200 && game->Coins().Value() < 210);
    }
    EXPECT_TRUE(sawPartial);
    EXPECT_EQ(landed, 1);
    EXPECT_EQ(game->Coins().Value(), 210);
    EXPECT_EQ(game->Pending().Value(), 0);
    game->Steps(20);
    EXPECT_EQ(landed, 1);
}

TEST_F(CoinFlightTest, ALaterFlightOfOneCoinFinishesToo) {
    auto game = Open();
    int landed = 0;
    game->Asset<SimpleEvent>("CoinsLanded").Subscribe(listener, [&] { ++landed; });
    game->Fly(3);
    game->Steps(100, 0.02);
    ASSERT_EQ(landed, 1);
    // The next flight's only coin lands before any update has seen it alive.
    game->Fly(1);
    game->Step(0.001);
    // Removes the coin and then reports its landing by hand, so the following updates find no live
    // particle although the flight has to finish.
    game->Particles().Clear();
    game->Particles().OnParticleCollision.Emit(*game->world.FindFirst<BoxCollider>());
    game->Steps(6);
    EXPECT_EQ(landed, 2);
    EXPECT_EQ(game->Coins().Value(), 204);
}

TEST_F(CoinFlightTest, AFlightOfNoCoinsEndsAtOnce) {
    auto game = Open();
    int landed = 0;
    game->Asset<SimpleEvent>("CoinsLanded").Subscribe(listener, [&] { ++landed; });
    game->Fly(0);
    // Checked without a step in between: the end is reported inside the call.
    EXPECT_EQ(landed, 1);
    EXPECT_EQ(game->Pending().Value(), 0);
}

TEST_F(CoinFlightTest, AKillInMidFlightLosesNoCoin) {
    {
        auto game = Open();
        game->Fly(10);
        // Stops at the first frame that counts a coin in, leaving others in flight.
        for (int frame = 0; frame < 200 && game->Coins().Value() == 200; ++frame) {
            game->Step(0.02);
        }
        ASSERT_GT(game->Coins().Value(), 200);
        ASSERT_GT(game->Pending().Value(), 0);  // killed with coins still in the air
    }
    auto game = Open();
    EXPECT_EQ(game->Coins().Value() + game->Pending().Value(), 210);
    // Credits what the killed flight left pending.
    game->Asset<CurrencyManager>("CurrencyManager").SetRemainingValues();
    EXPECT_EQ(game->Coins().Value(), 210);
    EXPECT_EQ(game->Pending().Value(), 0);
}

TEST_F(CoinFlightTest, ReportsThatDoNotGrowCreditNothing) {
    auto game = Open();
    auto& giver = *game->world.FindFirst<RewardsGiver>();
    game->Pending().SetValue(5);
    // Reports are running totals, and only growth is credited: 3 credits 3, the repeated 3 and the
    // lower 2 nothing, and 5 the remaining 2. Adding them all up would give 13.
    for (int report : {3, 3, 2, 5}) {
        giver.SetProgress(report);
    }
    game->Steps(3);
    EXPECT_EQ(game->Coins().Value(), 205);
    EXPECT_EQ(game->Pending().Value(), 0);
}

}  // namespace
}  // namespace tj

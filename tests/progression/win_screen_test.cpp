/*
 * Plays the win screen with the game's own data files and prefabs, from the level-end event to the
 * return to play. The fixture builds the world, starts the systems and enters the Gameplay state;
 * Win then raises the event, and StepUntil runs frames until a screen, a button group or the end
 * of the sequence is reached. Chest and unlock popups hold the sequence back, so the tests compare
 * the current UI state with the count of finished sequences in ended. Rewards are read from the
 * shared variables.
 */
#include <cstdlib>

#include "board/register_types.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "framework/contracts/initializer_events.h"
#include "framework/events/event_assets.h"
#include "framework/remote/configurable.h"
#include "framework/ui/ui_state.h"
#include "framework/ui/ui_system.h"
#include "framework/variables/variable_kinds.h"
#include "progression/chest/reward.h"
#include "progression/cosmetics/asset_management_system.h"
#include "progression/cosmetics/backgrounds_unlocking_manager.h"
#include "progression/cosmetics/themes_manager.h"
#include "progression/cosmetics/ui_unlock_bottle_model.h"
#include "progression/cosmetics/unlock_events.h"
#include "progression/cosmetics/unlocking_manager.h"
#include "progression/economy/resource.h"
#include "progression/offers/ui_chest_behaviour.h"
#include "progression/win/next_level_button_animator.h"
#include "progression/win/win_screen_animator.h"
#include "progression_fixture.h"

namespace tj {
namespace {

// What the rest of the game provides around the win screen: the level counters and events, the screens and
// the pause handler, the language, and the board's look.
constexpr const char* kAround = R"y(
- {type: IntVariable, name: CurrentLevel, default: 1}
- {type: IntVariable, name: PlayingLevel, default: 1}
- {type: SimpleEvent, name: OnLevelEnded}
- {type: SimpleEvent, name: OnLevelStart}
- {type: SimpleEvent, name: OnStartLevelPress}
- {type: SimpleEvent, name: OnHideBottles}
- {type: SimpleEvent, name: OnBallModelSet}
- {type: BottleModelChangedEvent, name: OnBottleModelChanged}
- {type: BoolVariable, name: IsGameOn, default: true}
- {type: BoolVariable, name: CanPause, default: true}
- {type: StringVariable, name: SelectedBottleModel, default: bottles/1}
- {type: IntVariable, name: SelectedBallModel}
- {type: UIState, name: Gameplay}
- {type: UIStatePopup, name: EmptyPopup}
- {type: QuorvelGameConfig_UI, name: GameConfig_UI}
- {type: UISystem, name: UISystem, emptyPopup: EmptyPopup}
- {type: PauseHandler, name: PauseHandler, gameState: Gameplay, emptyPopupState: EmptyPopup, isGameOn: IsGameOn, canPause: CanPause}
- {type: QuorvelGameConfig_Storage, name: GameConfig_Storage, usePlayerPrefs: false}
- {type: StorageSystem, name: StorageSystem}
- {type: QuorvelGameConfig_LocalizationV2, name: GameConfig_Localization_V2, supportedLanguages: [{language: English, countryCodes: [en]}]}
- {type: LanguageVariable, name: CurrentLanguage}
- {type: Condition_IsFirstGame, name: FirstGame}
- {type: LocalizationSystem, name: LocalizationSystem}
)y";

// The node names are the first part of the paths given to Find in the tests, and the prefab names
// are the keys under which the constructor adds the prefabs.
constexpr const char* kScreens = R"y(
nodes:
  - {name: WinScreen, prefab: progression/win_screen}
  - {name: ChestPopup, prefab: progression/chest_popup}
  - {name: UnlockBottleModelPopup, prefab: progression/unlock_bottle_popup}
  - {name: UnlockBackgroundPopup, prefab: progression/unlock_background_popup}
  - {name: WinCoins, prefab: progression/win_coins}
)y";

/// The game's own win screen, chest and unlock popups with their data, over a stand-in for the level.
class WinScreenTest : public ::testing::Test, public ProgressionWorld {
protected:
    // The steps depend on their order: types before the assets that use them, assets and prefabs
    // before the scene that refers to them, and the scene before the systems start.
    WinScreenTest() : ProgressionWorld(Roots()) {
        // The registry is global to the process, while the fixture is built again for each test,
        // so the board types are registered once.
        static const bool registered = [] {
            RegisterBoardTypes(Types::Global());
            return true;
        }();
        (void)registered;
        LoadAssets(kAround);
        const std::filesystem::path data = Source() / "assets" / "data" / "progression";
        for (const char* file : {"economy.yaml", "chest.yaml", "cosmetics.yaml", "win_screen.yaml"}) {
            world.Assets().LoadDocument(ReadDataFile(data / file));
        }
        // Added before LoadScene, which looks the prefabs up by these keys. The scene text itself
        // does not place win_bar and reward_line, but they are made available along with the
        // others.
        for (const char* prefab : {"win_screen", "win_bar", "chest_popup", "reward_line",
                                   "unlock_bottle_popup", "unlock_background_popup", "win_coins"}) {
            world.Assets().AddPrefab(std::string("progression/") + prefab,
                                     ReadDataFile(Source() / "assets" / "prefabs" / "progression" /
                                                  (std::string(prefab) + ".yaml")));
        }
        LoadScene(kScreens);
        // The list is also the order of initialization, with storage and language ahead of the
        // cosmetic managers.
        for (const char* system : {"StorageSystem", "LocalizationSystem", "UISystem", "AssetManagementSystem",
                                   "BottleUnlockingManager", "BallUnlockingManager", "ThemesManager",
                                   "BackgroundsUnlockingManager"}) {
            Asset<QuorvelSystem>(system).Initialize();
        }
        Steps(3);
        // Sent after the systems have had three frames, and before Gameplay becomes active, so
        // that each test starts from a game that is fully up and in play.
        Facade::Instance(world)->Notify(InitializerEvents::AllSystemsInitialized);
        Asset<UIStateBase>("Gameplay").Activate();
        // Counts finished win sequences. The tests use it both to wait for the end and to show
        // that the end comes once for each win.
        Asset<SimpleEvent>("OnWinScreenAnimationEnded").Subscribe(listener, [this] { ++ended; });
        Step();
    }
    // TJ_SOURCE_DIR has to be set in the environment, because a path cannot be built from the null
    // that getenv returns otherwise.
    static std::filesystem::path Source() { return std::getenv("TJ_SOURCE_DIR"); }
    // Static, because it is called to build the ProgressionWorld base, before the fixture object
    // itself exists.
    static std::vector<std::filesystem::path> Roots() { return {Source() / "assets"}; }

    /// The level manager's end of a won level: its listeners hear the level just won, then it moves on.
    void Win(int level, int furthest) {
        Asset<IntVariable>("PlayingLevel").SetValue(level);
        Asset<IntVariable>("CurrentLevel").SetValue(furthest);
        Asset<SimpleEvent>("OnLevelEnded").Invoke();
        // The win sequence runs on in later frames with this value already moved. After Win(12,
        // 20) the variable reads 13 while the screen is still showing the win of level 12.
        Asset<IntVariable>("PlayingLevel").SetValue(level + 1);
    }
    /// Steps until `done` holds, at most `seconds` of game time.
    template <typename Done>
    bool StepUntil(Done done, double seconds = 20) {
        // The condition is tested before each step, so one that already holds costs no frame. The
        // default of 20 seconds allows about 400 steps of 0.05 s.
        for (double t = 0; t < seconds; t += 0.05) {
            if (done()) {
                return true;
            }
            Step(0.05);
        }
        // Asked once more, as the last step may have made it true.
        return done();
    }
    [[nodiscard]] UIStateBase* Current() { return Asset<UISystem>("UISystem").CurrentState(); }
    // Looks the button up on each call. The scene has to be loaded and the path has to match the
    // prefab, since neither result is checked for null.
    [[nodiscard]] Button& NextButton() {
        return *world.FindScene("test")->Find("WinScreen/Content/Front/Next")->GetComponent<Button>();
    }
    Resource& Coins() { return Asset<Resource>("Coins"); }

    Trackable listener;
    int ended = 0;
};

// Level 12 is replayed while the furthest level is 20. The chest counter stays at 3 of 5, and the
// sequence still has to end with a usable Next button, although no bar has an animation to wait
// for.
TEST_F(WinScreenTest, AReplayedLevelMovesNoBarAndStillReachesNext) {
    auto& points = Asset<IntVariable>("RewardProgress");
    points.SetValue(3);
    Win(12, 20);
    ASSERT_TRUE(StepUntil([&] { return ended > 0; }));
    EXPECT_EQ(Current(), &Asset<UIStateBase>("WinScreen"));
    EXPECT_TRUE(NextButton().IsInteractable());
    EXPECT_EQ(points.Value(), 3);
    const auto* count = world.FindScene("test")
                            ->Find("WinScreen/Content/Front/Panel/Chest/Track/Count")
                            ->GetComponent<Label>();
    EXPECT_EQ(count->Text(), "3/5");  // shown, not moved
    // Long enough to show a second end of the sequence if something started it again.
    Steps(40);
    EXPECT_EQ(ended, 1);  // the end step runs once per win
}

TEST_F(WinScreenTest, NextLeavesTheWinScreenForPlay) {
    int pressed = 0;
    Asset<SimpleEvent>("OnStartLevelPress").Subscribe(listener, [&] { ++pressed; });
    Win(3, 3);
    ASSERT_TRUE(StepUntil([&] { return ended > 0; }));
    // Calls the animator directly instead of clicking the button; one frame later the start event
    // has come once and Gameplay is the current state.
    world.FindScene("test")
        ->Find("WinScreen")
        ->GetComponent<NextLevelButtonAnimator>()
        ->ContinueToNextLevel();
    Step();
    EXPECT_EQ(pressed, 1);
    EXPECT_EQ(Current(), &Asset<UIStateBase>("Gameplay"));
}

// The chest needs 5 points, so this win finds it full. Its popup must open, pay and close before
// the win sequence may end.
TEST_F(WinScreenTest, AFullChestOpensAndPaysExactlyOnceBeforeTheWinScreenGoesOn) {
    Asset<IntVariable>("RewardProgress").SetValue(5);  // the win's point, as the level's save system adds it
    Win(4, 4);
    ASSERT_TRUE(StepUntil([&] { return Current() == &Asset<UIStateBase>("ChestOpeningPopup"); }));
    auto& chest = *world.FindFirst<UI_ChestBehaviour>();
    // The popup becomes the current state some time before its buttons appear, so the test waits
    // for them before it collects.
    ASSERT_TRUE(StepUntil([&] {
        auto* buttons = world.FindScene("test")->Find("ChestPopup/Content/Card/Buttons");
        return buttons->ActiveSelf();
    }));
    EXPECT_EQ(ended, 0);  // the win screen waits for the chest
    // Both values are read just before collecting, so that the later differences show what the
    // chest alone has paid.
    const int before = Coins().Value();
    const int pending = Asset<IntVariable>("PendingCoins").Value();
    // Three requests arrive with no frame between them. The first one takes the prize, and the
    // other two must add nothing.
    chest.Collect();
    chest.Collect();
    chest.OnClickDouble();
    ASSERT_TRUE(StepUntil([&] { return ended > 0; }));
    EXPECT_EQ(Asset<IntVariable>("RewardProgress").Value(), 0);
    EXPECT_EQ(Asset<IntVariable>("PendingCoins").Value(), pending);
    const int paid = Coins().Value() - before;
    // The prize is not fixed in advance, so each of the three coin amounts is accepted and the
    // amount is printed on failure.
    EXPECT_TRUE(paid == 50 || paid == 30 || paid == 100) << paid;  // one prize's coins, once, not doubled
    EXPECT_EQ(Asset<IntVariable>("ChestNumber").Value(), 1);
}

// Ball set 0 is owned from the start and the win adds set 1, so the list reads {0, 1} as soon as
// the popup is up, before the player has chosen anything.
TEST_F(WinScreenTest, AWinAtAnUnlockLevelWaitsForItsPopupAndTheChoiceAppliesAtOnce) {
    Win(10, 10);  // level 10 gives the fruit ball set
    ASSERT_TRUE(StepUntil([&] { return Current() == &Asset<UIStateBase>("UnlockBottleModelPopup"); }));
    EXPECT_EQ(Asset<ListVariable_Int>("UnlockedBallModels").Value(), (std::vector<int>{0, 1}));
    Steps(40);
    EXPECT_EQ(ended, 0);  // held by the open popup
    int applied = 0;
    Asset<SimpleEvent>("OnBallModelSet").Subscribe(listener, [&] { ++applied; });
    // Apply has to work within the call: the selection and the single OnBallModelSet event are
    // checked before another frame runs.
    world.FindFirst<UI_UnlockBottleModel>()->Apply();
    EXPECT_EQ(Asset<IntVariable>("SelectedBallModel").Value(), 1);
    EXPECT_EQ(applied, 1);
    ASSERT_TRUE(StepUntil([&] { return ended > 0; }));
    EXPECT_EQ(Current(), &Asset<UIStateBase>("WinScreen"));
    Steps(40);
    EXPECT_EQ(ended, 1);
}

// With set 1 already in the list there is nothing to announce at level 10, so the sequence must
// reach its end without a player closing a popup.
TEST_F(WinScreenTest, ABarWhoseItemIsAlreadyOwnedCompletesWithoutAPopup) {
    Asset<ListVariable_Int>("UnlockedBallModels").Add(1);  // won before, in an earlier run
    Win(10, 10);
    ASSERT_TRUE(StepUntil([&] { return ended > 0; }));
    EXPECT_NE(Current(), &Asset<UIStateBase>("UnlockBottleModelPopup"));
}

// The chest is opened by its event with made-up rewards, so the amounts are known: 20 and 30 coins
// around one hint.
TEST_F(WinScreenTest, TwoCoinLinesFlyTheirSumOnceAndPowerUpsArriveAtOnce) {
    Asset<UIStateBase>("WinScreen").Activate();
    auto& hints = Asset<Resource>("Hints");
    const int coins = Coins().Value();
    const int hintsBefore = hints.Value();
    std::vector<ResourceReward> rewards(3);
    rewards[0].baseReward = {Ref<Resource>(Coins()), 20};
    rewards[1].baseReward = {Ref<Resource>(hints), 1};
    rewards[2].baseReward = {Ref<Resource>(Coins()), 30};
    int collected = 0;
    Asset<SimpleEvent>("OnChestCollected").Subscribe(listener, [&] { ++collected; });
    Asset<ResourceRewardArrayEvent>("OnChestOpen").Invoke(rewards);
    ASSERT_TRUE(StepUntil(
        [&] { return world.FindScene("test")->Find("ChestPopup/Content/Card/Buttons")->ActiveSelf(); }));
    world.FindFirst<UI_ChestBehaviour>()->Collect();
    // Checked before any frame is stepped: the hint is added inside Collect, while the coins are
    // checked after the collected event.
    EXPECT_EQ(hints.Value(), hintsBefore + 1);
    ASSERT_TRUE(StepUntil([&] { return collected > 0; }));
    // Two coin lines, 20 + 30, must raise the balance by 50 in all, with one collected event for
    // both.
    EXPECT_EQ(Coins().Value(), coins + 50);
    EXPECT_EQ(collected, 1);
}

// The flag picks which event the popup listens to when it is enabled. It is switched off while the
// popup is still subscribed under the old value, so disabling must undo the subscription really
// made and not the one the flag now stands for.
TEST_F(WinScreenTest, APopupRemovesTheSubscriptionsItMadeWhateverTheFlagSaysLater) {
    auto* popup = world.FindFirst<UI_UnlockBottleModel>();
    auto& display = Asset<PopupDisplayEvent>("OnBottleUnlockedPopupDisplay");
    ASSERT_TRUE(display.HasListeners());  // rewards are shown on the win screen
    Asset<BoolVariable_Configurable>("ShowRewardsInWinScreen").SetValue(false);
    popup->SetEnabled(false);
    EXPECT_FALSE(display.HasListeners());
    popup->SetEnabled(true);  // enabled again, it follows the Next button instead
    EXPECT_FALSE(display.HasListeners());
    EXPECT_TRUE(Asset<SimpleEvent>("OnNextLevelButtonPress").HasListeners());
}

}  // namespace
}  // namespace tj

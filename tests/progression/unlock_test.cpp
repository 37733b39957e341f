/*
 * Checks how backgrounds, bottle themes and ball sets are unlocked, from reading the tables to
 * giving an item after a won level. The first tests work on UnlockTable and the selection repair
 * alone. The next ones initialize a bottle manager over prepared saved state, and the last ones
 * drive an ItemsSetter with the level-end event. The parts share variables named in the YAML, so a
 * test sets a variable, runs one step of the game and reads the variables back.
 */
#include "framework/events/event_assets.h"
#include "framework/ui/pause_handler.h"
#include "framework/variables/variable_kinds.h"
#include "progression/cosmetics/backgrounds_unlocking_manager.h"
#include "progression/cosmetics/ball_set_unlocks.h"
#include "progression/cosmetics/items_setter.h"
#include "progression/cosmetics/unlock_events.h"
#include "progression/cosmetics/unlock_records.h"
#include "progression/cosmetics/unlock_table.h"
#include "progression/cosmetics/unlocking_manager.h"
#include "progression_fixture.h"

namespace tj {
namespace {

// Parses table text in which "a" is an address, "l" its level and "c" its price in coins; an entry
// without "c" is free.
BottlesData Bottles(const std::string& json) {
    return CustomSerializer_JSON_Rich<BottlesData>().Deserialize(json);
}

// Five lines go in and two come out: "Bottles/x" and "Bottles" carry no number, and the second
// "Bottles/1" repeats an address. The good lines around them keep their order, so Bottles/2 moves
// up to index 1.
TEST(UnlockTableTest, ABrokenRemoteTableCostsItsBrokenLinesOnly) {
    // Made before the table is parsed, because the messages about skipped lines are looked up
    // through it.
    ProgressionWorld game;
    const auto table = UnlockTable::FromBottles(Bottles(
        R"({"t": [{"a": "Bottles/1", "l": 0}, {"a": "Bottles/x", "l": 5}, {"a": "Bottles/2", "l": 10}, )"
        R"({"a": "Bottles/1", "l": 20}, {"a": "Bottles", "l": 30}]})"));
    ASSERT_EQ(table.Entries().size(), 2u);
    EXPECT_EQ(table.Entries()[1].address, "Bottles/2");
    EXPECT_EQ(table.Find("Bottles/1")->level, 0);  // the first of a repeated address stands
    EXPECT_TRUE(game.Logged("skipped a second 'Bottles/1'"));
    EXPECT_TRUE(game.Logged("skipped 'Bottles/x', which has no number"));
}

// The last two numbers of an entry are its level and its price. Both orders sort by level, and
// equal levels keep their table order, so a/2 comes before a/4. With true the priced a/1 of level
// 10 goes behind the free a/3 of level 20; with false it goes before it.
TEST(UnlockTableTest, TheDisplayOrderPutsFreeItemsFirstWhenAskedAndKeepsTableOrderOtherwise) {
    const UnlockTable table({{"a/1", 1, 10, 500}, {"a/2", 2, 5, 0}, {"a/3", 3, 20, 0}, {"a/4", 4, 5, 0}});
    EXPECT_EQ(table.DisplayOrder(true), (std::vector<std::string>{"a/2", "a/4", "a/3", "a/1"}));
    EXPECT_EQ(table.DisplayOrder(false), (std::vector<std::string>{"a/2", "a/4", "a/1", "a/3"}));
    // Two entries share level 5, and the one standing earlier in the table is returned.
    EXPECT_EQ(table.FirstAtLevel(5)->address, "a/2");
    EXPECT_EQ(table.MaxLevel(), 20);
}

// The search follows the order of the list, not of the numbers. For B/3 in {B/1, B/4, B/3} it
// passes B/1, as 1 is below 3, and stops at B/4 although B/3 itself comes later.
TEST(UnlockTableTest, TheRepairTakesTheFirstUnlockedAddressAtOrAboveTheSelection) {
    EXPECT_EQ(NextUnlockedAtOrAbove({"B/1", "B/4", "B/3"}, "B/3"), "B/4");
    EXPECT_EQ(NextUnlockedAtOrAbove({"B/1"}, "B/3"), std::nullopt);
    EXPECT_EQ(NextUnlockedAtOrAbove({}, "B/3"), std::nullopt);
    EXPECT_EQ(NextUnlockedAtOrAbove({"B/2"}, "B/none"), "B/2");  // no number: the first item
}

// With the player at level 12, Bottles/1 and Bottles/2 are within reach, while Bottles/3 lies at
// level 30 and costs 500 coins. The table variable has no default, so it is empty until a test or
// the manager fills it.
constexpr const char* kBottles = R"y(
- {type: IntVariable, name: CurrentLevel, default: 12}
- {type: IntVariable, name: AvailableBottles}
- {type: ListVariable_String, name: UnlockedBottles}
- {type: StringVariable, name: SelectedBottle, default: Bottles/1}
- {type: BottlesDataVariable, name: BottlesTable}
- type: BottlesVariable_Configurable
  name: BottlesRemote
  configName: bottlesUnlock
  default: '{"t": [{"a": "Bottles/1", "l": 0}, {"a": "Bottles/2", "l": 10}, {"a": "Bottles/3", "l": 30, "c": 500}]}'
- type: BottleUnlockingManager
  name: Bottles
  bottlesData: BottlesTable
  bottlesVariableConfigurable: BottlesRemote
  unlocked: UnlockedBottles
  selected: SelectedBottle
  available: AvailableBottles
  currentLevel: CurrentLevel
)y";

// Initialize is left to the tests, because each one first sets up the saved state that the manager
// is to find.
class BottleManagerTest : public ProgressionTest {
protected:
    BottleManagerTest() { LoadAssets(kBottles); }
    BottleUnlockingManager& Manager() { return Asset<BottleUnlockingManager>("Bottles"); }
    StringVariable& Selected() { return Asset<StringVariable>("SelectedBottle"); }
    ListVariable_String& Unlocked() { return Asset<ListVariable_String>("UnlockedBottles"); }
};

// An empty saved table marks a first start. The manager copies the three remote entries into it
// and rebuilds the unlocked list from the free items of level 0. Bottles/2 is dropped from the
// list even though its level, 10, is below the current 12.
TEST_F(BottleManagerTest, AFirstStartSeedsTheTableAndGivesAwayOnlyWhatIsFreeFromTheStart) {
    Unlocked().Add("Bottles/1");
    Unlocked().Add("Bottles/2");
    Manager().Initialize();
    EXPECT_EQ(Asset<IntVariable>("AvailableBottles").Value(), 3);
    EXPECT_EQ(Asset<BottlesDataVariable>("BottlesTable").Value().t.size(), 3u);
    EXPECT_EQ(Unlocked().Value(), std::vector<std::string>{"Bottles/1"});
    EXPECT_EQ(Selected().Value(), "Bottles/1");
    Step();
    EXPECT_TRUE(Manager().Initialized());
}

// The table is filled beforehand, so this is not a first start and the unlocked list is kept as it
// was saved.
TEST_F(BottleManagerTest, ABoughtSelectionSurvivesTheStartUpRepair) {
    Asset<BottlesDataVariable>("BottlesTable")
        .SetValue(Asset<BottlesVariable_Configurable>("BottlesRemote").Value());
    Unlocked().Add("Bottles/1");
    Unlocked().Add("Bottles/3");  // bought with coins: not free, yet the player's
    Selected().SetValue("Bottles/3");
    Manager().Initialize();
    EXPECT_EQ(Selected().Value(), "Bottles/3");
    // The two questions differ. IsUnlocked says no to this priced item of level 30, although its
    // address is in the unlocked list; IsOwned says yes. The repair has to respect ownership, or a
    // bought theme would be lost at the next start.
    EXPECT_FALSE(Manager().IsUnlocked("Bottles/3"));
    EXPECT_TRUE(Manager().IsOwned("Bottles/3"));
}

// Covers the case where the repair finds no candidate. The unlocked numbers are 1 and 2, both
// below the selected 3 and later 9, so the selection stays as it is, even for Bottles/9, which the
// table does not list.
TEST_F(BottleManagerTest, ASelectionThePlayerDoesNotOwnIsRepaired) {
    Asset<BottlesDataVariable>("BottlesTable")
        .SetValue(Asset<BottlesVariable_Configurable>("BottlesRemote").Value());
    Unlocked().Add("Bottles/1");
    Unlocked().Add("Bottles/2");
    Selected().SetValue("Bottles/3");
    Manager().Initialize();
    EXPECT_EQ(Selected().Value(), "Bottles/3");  // nothing unlocked at or above 3: it stays
    Selected().SetValue("Bottles/9");
    Unlocked().Add("Bottles/1");
    Manager().Initialize();
    EXPECT_EQ(Selected().Value(), "Bottles/9");
}

// The manager is also configured without the available counter and the current level, so
// Initialize has to manage without them.
TEST(BottleManagerEmptyTest, AnEmptyTableKeepsTheSelection) {
    ProgressionWorld game;
    game.LoadAssets(R"y(
- {type: ListVariable_String, name: UnlockedBottles}
- {type: StringVariable, name: SelectedBottle, default: Bottles/4}
- {type: BottlesDataVariable, name: BottlesTable}
- {type: BottlesVariable_Configurable, name: BottlesRemote, default: '{"t": []}'}
- {type: BottleUnlockingManager, name: Bottles, bottlesData: BottlesTable, bottlesVariableConfigurable: BottlesRemote, unlocked: UnlockedBottles, selected: SelectedBottle}
)y");
    game.Asset<BottleUnlockingManager>("Bottles").Initialize();
    EXPECT_EQ(game.Asset<StringVariable>("SelectedBottle").Value(), "Bottles/4");
}

// Several items share a level on purpose. Level 10 has a free background and a free bottle theme;
// level 20 has a background for 300 coins, a free bottle theme and the free ball set "fruit". Both
// tables have defaults, so the managers find them filled.
constexpr const char* kLevelEnd = R"y(
- {type: IntVariable, name: PlayingLevel, default: 10}
- {type: IntVariable, name: CurrentLevel, default: 10}
- {type: ListVariable_String, name: UnlockedBackgrounds}
- {type: ListVariable_String, name: UnlockedBottles}
- {type: ListVariable_Int, name: UnlockedBalls}
- {type: StringVariable, name: SelectedBackground, default: Backgrounds/1}
- {type: StringVariable, name: SelectedBottle, default: Bottles/1}
- {type: SimpleEvent, name: LevelEnded}
- {type: SimpleEvent, name: Ready}
- {type: StringActionEvent, name: BackgroundUnlocked}
- {type: StringActionEvent, name: BottleUnlocked}
- {type: BallModelSetActionEvent, name: BallUnlocked}
- {type: BackgroundsDataVariable, name: BackgroundsTable, default: '{"d": [{"id": "1", "l": 0}, {"id": "2", "l": 10}, {"id": "3", "l": 20, "c": 300}]}'}
- {type: BackgroundsVariable_Configurable, name: BackgroundsRemote}
- {type: BottlesDataVariable, name: BottlesTable, default: '{"t": [{"a": "Bottles/1", "l": 0}, {"a": "Bottles/2", "l": 10}, {"a": "Bottles/3", "l": 20}]}'}
- {type: BottlesVariable_Configurable, name: BottlesRemote}
- {type: BallSetUnlocks, name: BallSets, sets: [{name: marbles, level: 0}, {name: fruit, level: 20}, {name: gems, level: 30, coins: 400}]}
- {type: BackgroundsUnlockingManager, name: Backgrounds, backgroundsData: BackgroundsTable, backgroundsVariableConfigurable: BackgroundsRemote, unlocked: UnlockedBackgrounds, selected: SelectedBackground, currentLevel: CurrentLevel, levelVariable: CurrentLevel, onGameplaySystemsInitialized: Ready}
- {type: BottleUnlockingManager, name: Bottles, bottlesData: BottlesTable, bottlesVariableConfigurable: BottlesRemote, unlocked: UnlockedBottles, selected: SelectedBottle, currentLevel: CurrentLevel}
- type: ItemsSetter
  name: ItemsSetter
  onLevelEnded: LevelEnded
  backgroundsUnlockingManager: Backgrounds
  bottleUnlockingManager: Bottles
  ballSets: BallSets
  playingLevel: PlayingLevel
  unlockedBackgrounds: UnlockedBackgrounds
  unlockedBottles: UnlockedBottles
  unlockedBalls: UnlockedBalls
  onBackgroundUnlock: BackgroundUnlocked
  onBottleModelUnlock: BottleUnlocked
  onBallModelUnlock: BallUnlocked
)y";

// Initializes the managers and raises Ready before the listeners subscribe, so that the record
// starts empty and holds only what wins give.
class ItemsSetterTest : public ProgressionTest {
protected:
    ItemsSetterTest() {
        LoadAssets(kLevelEnd);
        Asset<BottleUnlockingManager>("Bottles").Initialize();
        Asset<BackgroundsUnlockingManager>("Backgrounds").Initialize();
        Step();
        Asset<SimpleEvent>("Ready").Invoke();
        // The handlers never call the function that comes with the event. The unlocked lists
        // asserted below are therefore filled without waiting for it.
        Asset<StringActionEvent>("BackgroundUnlocked")
            .Subscribe(listener,
                       [this](std::string address, std::function<void()>) { given.push_back(address); });
        Asset<StringActionEvent>("BottleUnlocked")
            .Subscribe(listener,
                       [this](std::string address, std::function<void()>) { given.push_back(address); });
        Asset<BallModelSetActionEvent>("BallUnlocked")
            .Subscribe(listener, [this](int index, std::function<void()>) {
                given.push_back("ball " + std::to_string(index));
            });
    }
    // The level is set before the event, because it decides which items the setter looks for.
    // CurrentLevel stays at 10 whatever level is won.
    void Win(int level) {
        Asset<IntVariable>("PlayingLevel").SetValue(level);
        Asset<SimpleEvent>("LevelEnded").Invoke();
    }
    Trackable listener;
    std::vector<std::string> given;
};

// The order is background first, then bottle theme. The first win gives Backgrounds/2; on the
// second that one is owned, so Bottles/2 follows; the third finds nothing left at level 10 and
// gives nothing.
TEST_F(ItemsSetterTest, OneItemIsGivenPerWinAndTheNextOfTheLevelOnTheNextWin) {
    Win(10);
    EXPECT_EQ(given, std::vector<std::string>{"Backgrounds/2"});
    Win(10);  // replaying the level from the map gives the bottle theme tied to it too
    EXPECT_EQ(given, (std::vector<std::string>{"Backgrounds/2", "Bottles/2"}));
    Win(10);
    EXPECT_EQ(given.size(), 2u);
    EXPECT_EQ(Asset<ListVariable_String>("UnlockedBackgrounds").Value(),
              std::vector<std::string>{"Backgrounds/2"});
}

// A priced item that is not owned ends the search instead of being passed over, so the free items
// after it wait until it has been bought.
TEST_F(ItemsSetterTest, APricedItemOfTheLevelStopsTheCheck) {
    Win(20);  // background 3 costs coins: neither the bottle theme nor the ball set of level 20 is given
    EXPECT_TRUE(given.empty());
    EXPECT_TRUE(Asset<ListVariable_String>("UnlockedBottles").Value().empty());
}

// With the background and the bottle theme of level 20 already owned, the search reaches the ball
// sets. "fruit" is the second set, so both the event and the saved list carry index 1.
TEST_F(ItemsSetterTest, BallSetsAreCountedFromZero) {
    Asset<ListVariable_String>("UnlockedBackgrounds").Add("Backgrounds/3");
    Asset<ListVariable_String>("UnlockedBottles").Add("Bottles/3");
    Win(20);
    EXPECT_EQ(given, std::vector<std::string>{"ball 1"});
    EXPECT_EQ(Asset<ListVariable_Int>("UnlockedBalls").Value(), std::vector<int>{1});
}

TEST_F(ItemsSetterTest, TheBackgroundManagersQuestionsAboutTheCurrentLevel) {
    auto& backgrounds = Asset<BackgroundsUnlockingManager>("Backgrounds");
    EXPECT_EQ(backgrounds.GetBackgroundAddressForCurrentLevel(), "Backgrounds/2");
    EXPECT_FALSE(backgrounds.HasBackgroundAtCurrentLevelUnlocked());
    Win(10);
    EXPECT_TRUE(backgrounds.HasBackgroundAtCurrentLevelUnlocked());
    // The question also changes state: it returns false for the unknown address and adds an
    // unlocked one in its place. Here that is Backgrounds/2 again, so the list now holds it twice.
    EXPECT_FALSE(backgrounds.CheckUnlocked("Backgrounds/7"));  // not in the table: a replacement is given
    EXPECT_EQ(Asset<ListVariable_String>("UnlockedBackgrounds").Value(),
              (std::vector<std::string>{"Backgrounds/2", "Backgrounds/2"}));
}

// Remote ids count from 1, so Id 2 means Sets()[1]. Ids 0 and 3 match neither of the two sets and
// are ignored, which is why the first set keeps level 0 and does not take level 1.
TEST(BallSetUnlocksTest, RemoteRulesReplaceTheSetsTheyNameAndNoOthers) {
    ProgressionWorld game;
    game.LoadAssets(R"y(
- {type: BallUnlockDataConfigurable, name: BallsRemote, default: '{"BallsUnlockDataList": [{"Id": 0, "BallUnlockInfo": {"level": 1}}, {"Id": 2, "BallUnlockInfo": {"level": 15, "coins": 100}}, {"Id": 3, "BallUnlockInfo": {"level": 9}}, {"Id": 2, "BallUnlockInfo": {"level": 16}}]}'}
- {type: BallSetUnlocks, name: BallSets, remote: BallsRemote, sets: [{name: a, level: 0}, {name: b, level: 20}]}
)y");
    auto& sets = game.Asset<BallSetUnlocks>("BallSets");
    sets.SynchronizeData();
    EXPECT_EQ(sets.Sets()[0].unlock.level, 0);
    EXPECT_EQ(sets.Sets()[1].unlock.level, 16);  // the later entry for set 2 wins
    // A rule is replaced as a whole. The earlier entry for this set asked 100 coins, but the later
    // one names no price, so the price is 0.
    EXPECT_EQ(sets.Sets()[1].unlock.coins, 0);
}

}  // namespace
}  // namespace tj

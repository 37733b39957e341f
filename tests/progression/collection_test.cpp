/*
 * Puts one ball-set cell, the two collection tabs, the closing reports and the download bar
 * through their rules in a small scene, with no real game around them. The assets in kAround hold
 * the state the parts share (coins, level, unlocked and selected sets, the screen that is open),
 * and the nodes in kCell refer to those assets by name. The tests set that state or click a
 * button, let steps pass where something needs time, and then read the assets and nodes back. A
 * set has two numberings here: its address counts from 1, while the unlocked list and the selected
 * model count from 0.
 */
#include <string>

#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/label.h"
#include "framework/events/event_assets.h"
#include "framework/ui/pause_handler.h"
#include "framework/ui/ui_state.h"
#include "framework/ui/ui_system.h"
#include "framework/variables/variable_kinds.h"
#include "progression/collection/collection_controller.h"
#include "progression/collection/collection_state.h"
#include "progression/collection/ui_ball_item.h"
#include "progression/collection/ui_item_loading_progress.h"
#include "progression/collection/ui_themes_events.h"
#include "progression/cosmetics/unlock_records.h"
#include "progression/cosmetics/unlocking_manager.h"
#include "progression/economy/resource.h"
#include "progression_fixture.h"

namespace tj {
namespace {

// Three ball sets: one free from the start, one priced at 400 from level 5, one free from level 20; the shop
// and the screens the locked button opens it over.
constexpr const char* kAround = R"y(
- {type: IntVariable, name: CurrentLevel, default: 10}
- {type: Resource_HardCurrency, name: Coins}
- {type: IntVariable, name: SelectedBallModel}
- {type: StringVariable, name: SelectedBallModelString, default: "1"}
- {type: ListVariable_Int, name: UnlockedBallModels, default: [0]}
- {type: ListVariable_String, name: UnlockedBallModelsStrings, default: ["1"]}
- {type: IntVariable, name: AvailableBalls, default: 3}
- {type: SimpleEvent, name: OnBallModelSet}
- type: BallSetUnlocks
  name: BallSets
  sets: [{name: one, level: 0}, {name: two, level: 5, coins: 400}, {name: three, level: 20}]
- {type: UIState, name: Collection}
- {type: UIState, name: Gameplay}
- {type: UIState, name: Shop}
- {type: UIStatePopup, name: EmptyPopup}
- {type: QuorvelGameConfig_UI, name: GameConfig_UI}
- {type: UISystem, name: UISystem, emptyPopup: EmptyPopup}
- {type: BoolVariable, name: IsGameOn}
- {type: BoolVariable, name: CanPause, default: true}
- {type: PauseHandler, name: PauseHandler, gameState: Gameplay, emptyPopupState: EmptyPopup, isGameOn: IsGameOn, canPause: CanPause}
- {type: CollectionStateVariable, name: CollectionTab, default: Balls}
- {type: StringVariable, name: SelectedBackground, default: Backgrounds/1}
- {type: StringVariable, name: SelectedBottleModel, default: bottles/1}
- {type: ListVariable_String, name: UnlockedBottleModels}
- {type: IntVariable, name: AvailableBottles}
- {type: BottlesDataVariable, name: BottlesData}
- type: BottlesVariable_Configurable
  name: BottlesRemote
  configName: bottlesUnlock
  default: '{"t": [{"a": "bottles/1", "l": 0}, {"a": "bottles/2", "l": 3}, {"a": "bottles/3", "l": 6, "c": 500}]}'
- type: BottleUnlockingManager
  name: BottleUnlockingManager
  bottlesData: BottlesData
  bottlesVariableConfigurable: BottlesRemote
  unlocked: UnlockedBottleModels
  selected: SelectedBottleModel
  available: AvailableBottles
  currentLevel: CurrentLevel
- {type: ReportsProbe, name: Reports}
)y";

// One ball-set cell as the collection builds it: the card is its toggle, the locked look covers it and buys.
constexpr const char* kCell = R"y(
nodes:
  - name: Canvas
    components: [{type: Canvas}, {type: Rect}]
    children:
      - name: Item
        components:
          - {type: Rect}
          - type: UI_BallItem
            toggle: Content
            content: Content
            unlockedBallsModels: UnlockedBallModels
            unlockedBallsModelsString: UnlockedBallModelsStrings
            ballsModelsAvailable: AvailableBalls
            levelVariable: CurrentLevel
            coinsVariable: Coins
            itemLocked: Content/Locked
            itemUnlocked: Content/Unlocked
        children:
          - name: Content
            components: [{type: Rect}, {type: Image}, {type: Button}, {type: UI_Toggle, activeObject: Unlocked/Selected, lockUncheck: true}]
            children:
              - name: Unlocked
                components: [{type: Rect}, {type: UI_BallItemUnlocked, highlight: Selected}]
                children:
                  - {name: Selected, components: [{type: Rect}]}
              - name: Locked
                components:
                  - {type: Rect}
                  - {type: Image}
                  - {type: Button}
                  - {type: UI_BallLockedButton, coinsVariable: Coins, levelVariable: CurrentLevel}
                  - {type: UI_BallItemLocked, coinsText: Price, levelsText: Level}
                children:
                  - {name: Price, components: [{type: Rect}, {type: Label}]}
                  - {name: Level, components: [{type: Rect}, {type: Label}]}
      - name: Pages
        components:
          - {type: Rect}
          - type: CollectionController
            collectionState: CollectionTab
            components:
              - {scrollGroup: Balls, state: Balls}
              - {scrollGroup: Themes, state: Themes}
        children:
          - {name: Balls, components: [{type: Rect}, {type: CanvasGroup}]}
          - {name: Themes, components: [{type: Rect}, {type: CanvasGroup}]}
      - name: Screen
        components:
          - {type: Rect}
          - {type: UIBehaviour, activeStates: [Collection]}
          - {type: UI_ThemesEvents, levelVariable: CurrentLevel, eventsManager: Reports,
             bottleUnlockingManager: BottleUnlockingManager}
        children:
          - {name: Content, components: [{type: Rect}]}
      - name: Progress
        components: [{type: Rect}, {type: UI_ItemLoadingProgress, content: Bar, progressText: Bar/Text}]
        children:
          - name: Bar
            components: [{type: Rect}]
            children:
              - {name: Text, components: [{type: Rect}, {type: Label}]}
)y";

/// Keeps what the collection reports on closing.
class ReportsProbe final : public CosmeticsEventsReporter {
public:
    // The line reads name, level, id, set: level 10 and background 12 give "background_set 10 12
    // progress_unlock". Tests compare whole lines, so a change of order or spacing here breaks
    // them.
    void BackgroundSet(int level, int id, const std::string& themeSet) override {
        lines.push_back("background_set " + std::to_string(level) + " " + std::to_string(id) + " " +
                        themeSet);
    }
    void BottleModelSet(int level, int id, const std::string& themeSet) override {
        lines.push_back("bottlemodel_set " + std::to_string(level) + " " + std::to_string(id) + " " +
                        themeSet);
    }
    // Lines pile up in the order of the calls and are not emptied between visits to the
    // collection; a test that looks at a second visit clears them first.
    std::vector<std::string> lines;
};

// Opens the collection before the body of a test runs, so a test starts with the player at level
// 10, set index 0 unlocked and selected, and the Collection state current.
class CollectionTest : public ProgressionTest {
protected:
    CollectionTest() {
        // GoogleTest builds a new fixture for each test, but the type table is global, so a static
        // initializer registers the probe once per process. It has to run before LoadAssets,
        // because kAround names the ReportsProbe type.
        static const bool registered = [] {
            Types::Global().Asset<ReportsProbe>("ReportsProbe");
            return true;
        }();
        (void)registered;
        // The assets come before the scene, since the scene's components name them: the cell
        // refers to UnlockedBallModels and Coins, the reporter to Reports.
        LoadAssets(kAround);
        scene = &LoadScene(kCell);
        Step();
        item = scene->Find("Canvas/Item")->GetComponent<UI_BallItem>();
        Asset<UISystem>("UISystem").ChangeState(&Asset<UIStateBase>("Collection"));
        // The count starts here, before Activated, so an event raised while the cell wakes up
        // would show in the tests that expect 0.
        Asset<SimpleEvent>("OnBallModelSet").Subscribe(*item, [this] { ++ballSetEvents; });
        item->Activated();
    }
    Resource& Coins() { return Asset<Resource>("Coins"); }
    ListVariable_Int& Unlocked() { return Asset<ListVariable_Int>("UnlockedBallModels"); }
    // Clicks the button component itself instead of a point on the screen, so layout and what
    // covers what play no part in these tests.
    void TapLocked() { scene->Find("Canvas/Item/Content/Locked")->GetComponent<Button>()->Click(); }
    [[nodiscard]] bool Shows(const char* view) const {
        // ActiveSelf is the node's own flag and says nothing of its parents. For a place without a
        // set the tests therefore look at Content itself.
        return scene->Find(std::string("Canvas/Item/Content/") + view)->ActiveSelf();
    }
    [[nodiscard]] UIStateBase* Current() { return Asset<UISystem>("UISystem").CurrentState(); }

    // Both pointers are borrowed from the loaded scene and are filled in by the constructor; the
    // fixture does not delete them.
    Node* scene = nullptr;
    UI_BallItem* item = nullptr;
    int ballSetEvents = 0;
};

// The set "two" costs 400 from level 5. The player is at level 10, so the level condition is met
// and coins alone decide between the shop and the purchase.
TEST_F(CollectionTest, TooFewCoinsOpenTheShopAndChangeNothingElseAndEnoughBuyAndChooseTheSet) {
    // Address 2 is the second entry of BallSets, which the unlocked list and SelectedBallModel
    // know as index 1.
    item->SetAddress(2);
    ASSERT_TRUE(Shows("Locked"));
    EXPECT_FALSE(Shows("Unlocked"));
    EXPECT_EQ(scene->Find("Canvas/Item/Content/Locked/Price")->GetComponent<Label>()->Text(),
              "400<sprite name=\"icons/coin\">");
    EXPECT_FALSE(
        scene->Find("Canvas/Item/Content/Locked/Level")->ActiveSelf());  // level 5 is behind the player

    // One coin short of the price. The tap must leave the coins, the unlocked list, the selection
    // and the event count as they were; the screen is all that changes.
    Coins().SetValue(399);
    TapLocked();
    EXPECT_EQ(Current(), &Asset<UIStateBase>("Shop"));
    EXPECT_EQ(Coins().Value(), 399);
    EXPECT_EQ(Unlocked().Value(), std::vector<int>{0});
    EXPECT_EQ(Asset<IntVariable>("SelectedBallModel").Value(), 0);
    EXPECT_EQ(ballSetEvents, 0);

    // The failed purchase left the shop open. The purchase below is expected to stay on the
    // collection, so that state has to be current again before the tap.
    Asset<UISystem>("UISystem").ChangeState(&Asset<UIStateBase>("Collection"));
    Coins().SetValue(400);  // exactly the price
    TapLocked();
    EXPECT_EQ(Current(), &Asset<UIStateBase>("Collection"));
    // 400 coins less the price of 400 leave 0, so having the exact price is enough.
    EXPECT_EQ(Coins().Value(), 0);
    EXPECT_EQ(Unlocked().Value(), (std::vector<int>{0, 1}));
    // The choice is kept twice, as index 1 and as address "2", and the two must move together.
    EXPECT_EQ(Asset<IntVariable>("SelectedBallModel").Value(), 1);
    EXPECT_EQ(Asset<StringVariable>("SelectedBallModelString").Value(), "2");
    // Buying also chooses the set, yet listeners hear of it once, not once for each of the two.
    EXPECT_EQ(ballSetEvents, 1);
    EXPECT_TRUE(Shows("Unlocked"));
    EXPECT_FALSE(Shows("Locked"));
    // The locked and unlocked looks are checked right after the tap, but the highlight of the
    // chosen set is given a step to appear.
    Step();
    EXPECT_TRUE(scene->Find("Canvas/Item/Content/Unlocked/Selected")->ActiveSelf());
}

// The comparison is strict: at level 5 a set of level 5 is still ahead, and level 6 would be the
// first to open it.
TEST_F(CollectionTest, ALockedSetWhoseLevelIsAheadIgnoresTapsWhateverTheCoins) {
    Asset<IntVariable>("CurrentLevel").SetValue(5);  // the level condition needs the player past level 5
    item->SetAddress(2);
    EXPECT_TRUE(scene->Find("Canvas/Item/Content/Locked/Level")->ActiveSelf());
    Coins().SetValue(10000);
    TapLocked();
    // The collection staying open tells this refusal from the one for missing coins, which would
    // have led to the shop.
    EXPECT_EQ(Current(), &Asset<UIStateBase>("Collection"));
    EXPECT_EQ(Coins().Value(), 10000);
    EXPECT_EQ(Unlocked().Value(), std::vector<int>{0});
}

// The set "three" has a level and no price, so it needs no purchase: showing its cell to a player
// past level 20 is enough to unlock it.
TEST_F(CollectionTest, AFreeSetBehindThePlayerIsHadOnSightOnceAndATapChoosesIt) {
    Asset<IntVariable>("CurrentLevel").SetValue(20);
    item->SetAddress(3);
    EXPECT_TRUE(Shows("Locked"));  // level 20 exactly: still ahead
    Asset<IntVariable>("CurrentLevel").SetValue(21);
    item->SetAddress(3);
    // Addressing the cell again repeats the unlocking check. Index 2 must still stand in the list
    // once, giving {0, 2} and not {0, 2, 2}.
    item->SetAddress(3);
    EXPECT_EQ(Unlocked().Value(), (std::vector<int>{0, 2}));
    EXPECT_TRUE(Shows("Unlocked"));
    // Unlocking a set does not choose it; this tap does, and the one event counted by now belongs
    // to the choice.
    scene->Find("Canvas/Item/Content")->GetComponent<Button>()->Click();
    EXPECT_EQ(Asset<IntVariable>("SelectedBallModel").Value(), 2);
    EXPECT_EQ(ballSetEvents, 1);
    scene->Find("Canvas/Item/Content")->GetComponent<Button>()->Click();  // the chosen set: nothing more
    EXPECT_EQ(ballSetEvents, 1);
}

// There are three sets, so the places run from 1 to 3. Place 4 lies past the end and place 0
// before the start, and both give an empty address.
TEST_F(CollectionTest, AGridPlacePastTheLastSetShowsNothingAndIgnoresTaps) {
    item->SetAddress(4);
    EXPECT_EQ(item->Address(), "");
    EXPECT_FALSE(scene->Find("Canvas/Item/Content")->ActiveSelf());
    item->SetAddress(0);
    EXPECT_EQ(item->Address(), "");
    // The content is hidden, so the toggle's handler is called directly. Without an address it
    // must return without raising the event.
    item->OnItemToggled(true);
    EXPECT_EQ(ballSetEvents, 0);
}

// Covers two things: how text is turned into a tab, and how the pages trade places when the tab
// changes.
TEST_F(CollectionTest, TheTabsTakeOnlyExactNamesAndAPageOnItsWayOutTakesNoTaps) {
    auto& tab = Asset<CollectionStateVariable>("CollectionTab");
    int changes = 0;
    tab.Subscribe(*item, [&changes] { ++changes; });
    // Names are compared with their case: "themes" matches no tab, so the value stays Balls and
    // subscribers hear nothing.
    tab.SetValue(std::string_view("themes"));
    EXPECT_EQ(tab.Value(), CollectionStates::Balls);
    EXPECT_EQ(changes, 0);
    tab.SetValue(std::string_view("Themes"));
    // Setting the tab it already has still notifies, which is why two calls make two changes. A
    // subscriber must not take a call as proof that the value differs.
    tab.SetValue(std::string_view("Themes"));
    EXPECT_EQ(tab.Value(), CollectionStates::Themes);
    EXPECT_EQ(changes, 2);
    auto* balls = scene->Find("Canvas/Pages/Balls")->GetComponent<CanvasGroup>();
    auto* themes = scene->Find("Canvas/Pages/Themes")->GetComponent<CanvasGroup>();
    // The leaving page loses its input at once while its alpha goes down over the next steps. If
    // input went only with the fade, a tap during it could still land on the old page.
    EXPECT_FALSE(balls->Interactable());
    EXPECT_FALSE(balls->BlocksRaycasts());
    EXPECT_TRUE(themes->Interactable());
    EXPECT_GT(balls->Alpha(), 0.0f);  // still fading
    // Three steps are enough for both fades to reach their ends, 0 for the page that leaves and 1
    // for the one that comes.
    Steps(3);
    EXPECT_FLOAT_EQ(balls->Alpha(), 0.0f);
    EXPECT_FLOAT_EQ(themes->Alpha(), 1.0f);
}

// What counts is the difference between opening and closing, not the number of changes in between.
// Steps after the state changes give the screen time to notice them.
TEST_F(CollectionTest, ClosingReportsOnlyTheBackgroundAndThemeThatEndedUpChanged) {
    // Fills the bottle table from the default of BottlesRemote. The price of bottles/3 stands
    // there, and the word "purchase" in the report depends on it.
    Asset<BottleUnlockingManager>("BottleUnlockingManager").Initialize();
    auto& ui = Asset<UISystem>("UISystem");
    auto& reports = Asset<ReportsProbe>("Reports").lines;
    Step();
    ui.ChangeState(&Asset<UIStateBase>("Gameplay"));
    Step();
    EXPECT_TRUE(reports.empty());  // nothing changed

    ui.ChangeState(&Asset<UIStateBase>("Collection"));
    Step();
    Asset<StringVariable>("SelectedBottleModel").SetValue("bottles/3");  // bought: a price
    Asset<StringVariable>("SelectedBackground").SetValue("Backgrounds/12");
    ui.ChangeState(&Asset<UIStateBase>("Gameplay"));
    Step();
    // The ids come from the ends of the addresses, 12 and 3, and the level from CurrentLevel. The
    // background is reported first although the bottle was changed first.
    EXPECT_EQ(reports, (std::vector<std::string>{"background_set 10 12 progress_unlock",
                                                 "bottlemodel_set 10 3 purchase"}));

    reports.clear();
    ui.ChangeState(&Asset<UIStateBase>("Collection"));
    Step();
    // This visit opens with bottles/3 from the last one, so going to 2 and back to 3 ends where it
    // began and reports nothing.
    Asset<StringVariable>("SelectedBottleModel").SetValue("bottles/2");
    Asset<StringVariable>("SelectedBottleModel").SetValue("bottles/3");  // undone before closing
    ui.ChangeState(&Asset<UIStateBase>("Gameplay"));
    Step();
    EXPECT_TRUE(reports.empty());
}

// Items are known by the number at the end of their address, so 12 works although no list of
// twelve items exists here.
TEST_F(CollectionTest, TheDownloadBarKnowsItemsByNumberWhateverTheirCountAndRoundsHalvesToEven) {
    auto* progress = scene->Find("Canvas/Progress")->GetComponent<UI_ItemLoadingProgress>();
    auto* bar = scene->Find("Canvas/Progress/Bar");
    progress->OnProgressChanged(true, 0.5f, "Backgrounds/12");
    EXPECT_FALSE(bar->ActiveSelf());  // not downloading: no bar
    progress->SetLoading(12, true);
    // 0.125 is exact in binary and gives precisely 12.5 percent, a true half. Rounding to even
    // makes it 12, where rounding halves up would show 13.
    progress->OnProgressChanged(true, 0.125f, "Backgrounds/12");
    EXPECT_TRUE(bar->ActiveSelf());
    EXPECT_EQ(scene->Find("Canvas/Progress/Bar/Text")->GetComponent<Label>()->Text(), "12%");
    progress->OnProgressChanged(true, 0.5f, "Backgrounds/12");
    EXPECT_EQ(scene->Find("Canvas/Progress/Bar/Text")->GetComponent<Label>()->Text(), "50%");
    // The item's loading flag is cleared before completion is announced, and after both the bar
    // must be hidden again.
    progress->SetLoading(12, false);
    progress->HandleLoadingCompleted("Backgrounds/12");
    EXPECT_FALSE(bar->ActiveSelf());
}

}  // namespace
}  // namespace tj

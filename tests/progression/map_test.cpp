#include <set>
#include <string>

#include "board/register_types.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/rect.h"
#include "engine/ui/scroll_view.h"
#include "framework/ui/ui_state.h"
#include "framework/ui/ui_system.h"
#include "framework/variables/variable_kinds.h"
#include "progression/cosmetics/unlocking_manager.h"
#include "progression/map/ui_map_level_button.h"
#include "progression/map/ui_map_line.h"
#include "progression/map/ui_map_scroll.h"
#include "progression/map/ui_map_unlock_item.h"
#include "progression_fixture.h"
#include "puzzle/level/level_events.h"
#include "puzzle/register_types.h"

namespace tj {
namespace {

constexpr int kLevels = 10000;
constexpr float kViewHeight = 1540;

// The map's surroundings: the furthest level, the level loader's event, the screens, and the unlock tables
// of two kinds (levels 20 and 40 give a theme; level 40 also a ball set; level 60 a priced theme only).
constexpr const char* kAround = R"y(
- {type: IntVariable, name: CurrentLevel, default: 7}
- {type: LoadLevelEvent, name: OnLoadLevel}
- {type: UIState, name: Gameplay}
- {type: UIStatePopup, name: EmptyPopup}
- {type: QuorvelGameConfig_UI, name: GameConfig_UI}
- {type: UISystem, name: UISystem, emptyPopup: EmptyPopup}
- {type: IntVariable, name: AvailableBottles}
- {type: IntVariable, name: AvailableBalls}
- {type: ListVariable_String, name: UnlockedBottleModels}
- {type: StringVariable, name: SelectedBottleModel, default: bottles/1}
- {type: ListVariable_String, name: UnlockedBallModelsStrings}
- {type: ListVariable_Int, name: UnlockedBallModels}
- {type: StringVariable, name: SelectedBallModelString, default: "1"}
- {type: BottlesDataVariable, name: BottlesData}
- type: BottlesVariable_Configurable
  name: BottlesRemote
  configName: bottlesUnlock
  default: '{"t": [{"a": "bottles/1", "l": 0}, {"a": "bottles/2", "l": 20}, {"a": "bottles/3", "l": 40}, {"a": "bottles/4", "l": 60, "c": 500}]}'
- type: BottleUnlockingManager
  name: BottleUnlockingManager
  bottlesData: BottlesData
  bottlesVariableConfigurable: BottlesRemote
  unlocked: UnlockedBottleModels
  selected: SelectedBottleModel
  available: AvailableBottles
  currentLevel: CurrentLevel
- type: BallSetUnlocks
  name: BallSets
  sets: [{name: one, level: 0}, {name: two, level: 30}, {name: three, level: 40}]
- type: BallUnlockingManager
  name: BallUnlockingManager
  ballSets: BallSets
  unlocked: UnlockedBallModelsStrings
  selected: SelectedBallModelString
  available: AvailableBalls
  currentLevel: CurrentLevel
)y";

/// A map of fourteen one-level lines, 210 units apart, in a view of the map's height.
std::string MapScene() {
    std::string lines;
    for (int i = 0; i < 14; ++i) {
        lines += "              - name: Line" + std::to_string(i) + "\n                position: [0, " +
                 std::to_string(205 + 210 * i) + "]\n" + R"y(                components:
                  - {type: Rect, anchorMin: [0.5, 0], anchorMax: [0.5, 0], sizeDelta: [1080, 210]}
                  - {type: UI_MapLine, mapLevelButtons: [Level], mapUnlockItems: [Item], sway: 250}
                children:
                  - name: Item
                    components:
                      - {type: Rect, sizeDelta: [150, 150]}
                      - {type: UI_MapUnlockItem, unlockedBallModels: UnlockedBallModelsStrings,
                         unlockedBallIndices: UnlockedBallModels, bottleModelItemContainer: Round,
                         ballItemContainer: Round, unlockBottleModelsObjects: [Round/Tick],
                         lockBottleModelsObjects: [Round/Lock], unlockBallObjects: [Round/Tick],
                         lockBallObjects: [Round/Lock]}
                    children:
                      - name: Round
                        components: [{type: Rect}]
                        children:
                          - {name: Tick, components: [{type: Rect}]}
                          - {name: Lock, components: [{type: Rect}]}
                  - name: Level
                    components:
                      - {type: Rect, sizeDelta: [170, 170]}
                      - {type: Image}
                      - {type: Button}
                      - {type: UI_MapLevelButton, levelVariable: CurrentLevel, onLoadLevel: OnLoadLevel,
                         gameplayUIState: Gameplay, texts: [Number], greenShadow: Glow}
                    children:
                      - {name: Glow, components: [{type: Rect}]}
                      - {name: Number, components: [{type: Rect}, {type: Label}]}
)y";
    }
    return R"y(
nodes:
  - name: Canvas
    components:
      - {type: Canvas}
      - {type: Rect, anchorMin: [0, 0], anchorMax: [1, 1]}
    children:
      - name: View
        components:
          - {type: Rect, sizeDelta: [1080, 1540]}
          - {type: Image}
          - {type: ScrollView, content: Levels, movement: unrestricted}
          - {type: UI_MapScroll, level: CurrentLevel, numberOfItemsPerLine: 1, totalNumberOfItems: 10000}
        children:
          - name: Levels
            components:
              - {type: Rect, anchorMin: [0, 0], anchorMax: [1, 0], pivot: [0.5, 0], sizeDelta: [0, 3000]}
            children:
)y" + lines;
}

class MapTest : public ProgressionTest {
protected:
    MapTest() {
        static const bool registered = [] {
            RegisterPuzzleTypes(Types::Global());
            RegisterBoardTypes(Types::Global());
            return true;
        }();
        (void)registered;
        LoadAssets(kAround);
        Asset<BottleUnlockingManager>("BottleUnlockingManager").Initialize();
        Asset<BallUnlockingManager>("BallUnlockingManager").Initialize();
        scene = &LoadScene(MapScene());
        Step();
        map = scene->Find("Canvas/View")->GetComponent<UI_MapScroll>();
        scroll = scene->Find("Canvas/View")->GetComponent<ScrollView>();
        content = scene->Find("Canvas/View/Levels")->GetComponent<Rect>();
    }

    /// Moves the content so that its bottom is `y` below the view's bottom, as a drag would.
    void ScrollTo(float y) {
        content->SetAnchoredPosition({0, -y});
        scroll->OnValueChanged.Emit({0, 0});
    }

    /// Every line view shows the level of the place it stands at, the views stand one line apart without a
    /// gap, and together they cover the view: so every level on screen is the right one.
    void ExpectRightNumbers(const std::string& where) {
        std::set<int> indexes;
        const float first = 205;
        for (const auto& item : map->Lines()) {
            const float y = item.rect->AnchoredPosition().y;
            const int index = static_cast<int>(std::lround((y - first) / 210));
            ASSERT_EQ(item.scrollComponent->Index(), index) << where;
            indexes.insert(index);
            const auto* button = item.scrollComponent->Buttons().front().Get();
            const int level = index + 1;
            ASSERT_EQ(button->GetNode().ActiveSelf(), level >= 1 && level <= kLevels)
                << where << " level " << level;
            if (level >= 1 && level <= kLevels) {
                ASSERT_EQ(button->Level(), level) << where;
                ASSERT_EQ(button->GetNode().Find("Number")->GetComponent<Label>()->Text(),
                          std::to_string(level));
            }
        }
        ASSERT_EQ(indexes.size(), map->Lines().size()) << where;
        ASSERT_EQ(*indexes.rbegin() - *indexes.begin() + 1, static_cast<int>(indexes.size())) << where;
        // The lowest and highest line views lie beyond the view's bottom and top edges.
        const float bottom = -content->AnchoredPosition().y;
        EXPECT_LE(first + 210 * static_cast<float>(*indexes.begin()) - 105, bottom) << where;
        EXPECT_GE(first + 210 * static_cast<float>(*indexes.rbegin()) + 105, bottom + kViewHeight) << where;
    }

    UI_MapLevelButton* ButtonOf(int level) {
        for (const auto& item : map->Lines()) {
            auto* button = item.scrollComponent->Buttons().front().Get();
            if (button->Level() == level && button->GetNode().ActiveSelf()) {
                return button;
            }
        }
        return nullptr;
    }
    UI_MapUnlockItem* ItemOf(int level) {
        for (const auto& item : map->Lines()) {
            auto* unlock = item.scrollComponent->Items().front().Get();
            if (unlock->Level() == level && unlock->GetNode().ActiveSelf()) {
                return unlock;
            }
        }
        return nullptr;
    }

    Node* scene = nullptr;
    UI_MapScroll* map = nullptr;
    ScrollView* scroll = nullptr;
    Rect* content = nullptr;
};

TEST_F(MapTest, ItOpensAtTheFurthestLevelAndShowsTheRightNumbersAllTheWayToTheLastLevelAndBack) {
    map->Activated();
    ExpectRightNumbers("opened");
    // Level 7 sits at the view's lower third, with the levels to come above it; none below 1 is shown.
    EXPECT_FLOAT_EQ(content->AnchoredPosition().y, 0.3f * kViewHeight - (205 + 210 * 6));
    ASSERT_NE(ButtonOf(7), nullptr);
    EXPECT_TRUE(ButtonOf(7)->GetNode().Find("Glow")->ActiveSelf());
    EXPECT_FALSE(ButtonOf(6)->GetNode().Find("Glow")->ActiveSelf());
    // The content is as tall as every level, so the scroll view's ends stop it at level 1 and level 10,000.
    EXPECT_FLOAT_EQ(content->Height(), 205 - 105 + 210.0f * kLevels + 200);

    // A player's scroll to the top: many small steps, the numbers right at every one.
    const float top = content->Height() - kViewHeight;
    for (float y = -content->AnchoredPosition().y; y < top; y += 1237) {
        ScrollTo(y);
        ExpectRightNumbers("up at " + std::to_string(y));
    }
    ScrollTo(top);
    ExpectRightNumbers("top");
    EXPECT_NE(ButtonOf(kLevels), nullptr);
    EXPECT_NE(ButtonOf(kLevels - 5), nullptr);
    // And a fling straight back to the bottom in one frame.
    ScrollTo(0);
    ExpectRightNumbers("bottom");
    EXPECT_NE(ButtonOf(1), nullptr);
}

TEST_F(MapTest, ReopeningAfterAWinPlacesTheNewFurthestLevel) {
    map->Activated();
    ScrollTo(50000);
    Asset<IntVariable>("CurrentLevel").SetValue(5000);
    map->Deactivated();
    map->Activated();
    ExpectRightNumbers("reopened");
    ASSERT_NE(ButtonOf(5000), nullptr);
    EXPECT_TRUE(ButtonOf(5000)->GetNode().Find("Glow")->ActiveSelf());
}

TEST_F(MapTest, OnlyAReachedLevelStartsAndALevelBelowOneIsIgnored) {
    map->Activated();
    std::vector<int> loaded;
    Asset<LoadLevelEvent>("OnLoadLevel").Subscribe(*map, [&loaded](int level) { loaded.push_back(level); });
    auto& ui = Asset<UISystem>("UISystem");
    ButtonOf(8)->ThisButton()->Click();  // ahead of the furthest level: a locked cell
    EXPECT_TRUE(loaded.empty());
    EXPECT_EQ(ui.CurrentState(), nullptr);
    UI_MapLevelButton* cell = ButtonOf(8);
    cell->SetLevel(-3);
    cell->ThisButton()->Click();
    cell->SetLevel(0);
    cell->ThisButton()->Click();
    EXPECT_TRUE(loaded.empty());
    ButtonOf(3)->ThisButton()->Click();  // an earlier level: replayed
    EXPECT_EQ(loaded, std::vector<int>{3});
    EXPECT_EQ(ui.CurrentState(), &Asset<UIStateBase>("Gameplay"));
}

TEST_F(MapTest, TheItemsBesideTheLevelsAreTheFreeOnesAndShowWhetherThePlayerHasThem) {
    Asset<IntVariable>("CurrentLevel").SetValue(41);
    map->Activated();
    ScrollTo(210 * 15);
    ASSERT_NE(ItemOf(20), nullptr);
    EXPECT_EQ(ItemOf(20)->Shown(), UI_MapUnlockItem::Kind::Bottle);
    EXPECT_EQ(ItemOf(20)->ShownAddress(), "bottles/2");
    EXPECT_FALSE(ItemOf(20)->ShownUnlocked());
    EXPECT_TRUE(ItemOf(20)->GetNode().Find("Round/Lock")->ActiveSelf());
    EXPECT_EQ(ItemOf(21)->Shown(), UI_MapUnlockItem::Kind::None);
    EXPECT_FALSE(ItemOf(21)->GetNode().Find("Round")->ActiveSelf());
    // Level 40 gives a theme and a ball set: the theme is shown, and the clash is told.
    ScrollTo(210 * 35);
    EXPECT_EQ(ItemOf(40)->Shown(), UI_MapUnlockItem::Kind::Bottle);
    EXPECT_TRUE(Logged("Level 40 gives more than one item"));
    // A priced theme is bought in the collection and never shown on the map.
    ScrollTo(210 * 55);
    EXPECT_EQ(ItemOf(60)->Shown(), UI_MapUnlockItem::Kind::None);
}

TEST_F(MapTest, ABallSetWonAtALevelEndCountsAsHadFromEitherList) {
    map->Activated();
    ScrollTo(210 * 25);
    UI_MapUnlockItem* item = ItemOf(30);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->Shown(), UI_MapUnlockItem::Kind::Ball);
    EXPECT_FALSE(item->IsUnlockBall());
    Asset<ListVariable_Int>("UnlockedBallModels").Add(1);  // the level end records set "2" by index
    EXPECT_TRUE(item->IsUnlockBall());
    Asset<ListVariable_Int>("UnlockedBallModels").Remove(1);
    Asset<ListVariable_String>("UnlockedBallModelsStrings").Add("2");
    EXPECT_TRUE(item->IsUnlockBall());
    item->UpdateView();
    EXPECT_TRUE(item->GetNode().Find("Round/Tick")->ActiveSelf());
    EXPECT_FALSE(item->GetNode().Find("Round/Lock")->ActiveSelf());
}

}  // namespace
}  // namespace tj

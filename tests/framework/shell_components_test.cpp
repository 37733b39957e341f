/*
 * Drives four shell components through small scenes written inline: a column that scales its
 * children, a canvas switched by events, a control blocked by a UI state and a button whose action
 * can be swapped. The fixture's constructor loads the assets they share and starts the UI system;
 * each test then loads its own scene, changes nodes or fires assets, and reads the component back.
 * Time moves only through Step and Run, so a delay passes only when a test asks for it.
 */
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect.h"
#include "framework/events/event_assets.h"
#include "framework/shell/components/button_parts.h"
#include "framework/shell/components/canvas_controls.h"
#include "framework/shell/components/layout_parts.h"
#include "framework/ui/ui_state.h"
#include "framework/ui/ui_system.h"
#include "framework/variables/variable_kinds.h"
#include "shell_fixture.h"

namespace tj {
namespace {

class ComponentsTest : public ShellTest {
protected:
    ComponentsTest() {
        LoadAssets(R"y(
- {type: SimpleEvent, name: Show}
- {type: SimpleEvent, name: Hide}
- {type: UIState, name: Shop}
- {type: UIStatePopup, name: Purchase}
- {type: UIStatePopup, name: EmptyPopup}
- {type: QuorvelGameConfig_UI, name: GameConfig_UI}
- {type: UISystem, name: UISystem, emptyPopup: EmptyPopup}
- {type: BoolVariable, name: Music, default: true}
)y");
        // Called for its effect: Bus creates the facade on first use, so it is there before the UI
        // system starts.
        Bus();
        Asset<UISystem>("UISystem").Initialize();
        Step();
    }
};

TEST_F(ComponentsTest, AColumnShrinksItsChildrenToFitAndNeverGrowsThem) {
    Node& scene = LoadScene(R"y(
nodes:
  - name: Column
    components:
      - {type: Rect, sizeDelta: [400, 500]}
      - {type: ColumnLayout, padding: {top: 20, bottom: 30}, spacing: 10}
      - {type: VerticalLayoutGroupScaleChildren}
    children:
      - {name: A, components: [{type: Rect, sizeDelta: [200, 100]}]}
      - {name: B, components: [{type: Rect, sizeDelta: [300, 100]}]}
)y");
    auto& fit = *scene.Find("Column")->GetComponent<VerticalLayoutGroupScaleChildren>();
    // The children need 200 of the 440 free height and 300 of the 400 width. Both ratios, 2.2 and
    // 1.33, are above 1, so the scale stops at 1.
    EXPECT_FLOAT_EQ(fit.ChildScale(), 1.0f);

    // Too tall: (500 - 50 - 10) / 600 of height is left for them.
    scene.Find("Column/A")->GetComponent<Rect>()->SetHeight(500);
    EXPECT_FLOAT_EQ(fit.ChildScale(), 440.0f / 600.0f);
    // Too wide: the widest child sets the scale.
    scene.Find("Column/B")->GetComponent<Rect>()->SetWidth(1600);
    // 400 / 1600 = 0.25 is below the 0.733 that the height allows, and the smaller ratio wins.
    EXPECT_FLOAT_EQ(fit.ChildScale(), 0.25f);
    // ChildScale answers for the new sizes at once, while the scale set on the child nodes is read
    // after a frame.
    Step();
    EXPECT_EQ(scene.Find("Column/A")->LocalScale(), glm::vec2(0.25f));
    // Children of no size leave nothing to fit.
    scene.Find("Column/A")->GetComponent<Rect>()->SetSizeDelta({0, 0});
    scene.Find("Column/B")->GetComponent<Rect>()->SetSizeDelta({0, 0});
    EXPECT_FLOAT_EQ(fit.ChildScale(), 1.0f);
}

TEST_F(ComponentsTest, OnlyTheLastShowOrHideOfACanvasTakesEffect) {
    Node& scene = LoadScene(R"y(
nodes:
  - name: Banner
    components:
      - {type: CanvasGroup, alpha: 0}
      - {type: CanvasToggler, showEvents: [Show], hideEvents: [Hide], enableDelay: 1, disableDelay: 0.5}
)y");
    auto& group = *scene.Find("Banner")->GetComponent<CanvasGroup>();
    // Show would fall due at 0 + 1 s and Hide at 0.5 + 0.5 s, the same moment. The later call has
    // to win, so the banner is still hidden at 2.5 s.
    Asset<SimpleEvent>("Show").Invoke();
    Run(0.5);
    Asset<SimpleEvent>("Hide").Invoke();
    Run(2);
    EXPECT_FLOAT_EQ(group.Alpha(), 0.0f);
    Asset<SimpleEvent>("Show").Invoke();
    // One 0.1 s frame more than enableDelay, so the delay has run out whatever the rounding.
    Run(1.1);
    EXPECT_FLOAT_EQ(group.Alpha(), 1.0f);
}

TEST_F(ComponentsTest, ControlsStayDeafOnlyWhileTheirBlockingStateIsCurrent) {
    Node& scene = LoadScene(R"y(
nodes:
  - name: Shelf
    components:
      - {type: CanvasGroup}
      - {type: UI_ItemBlockOnState, itemToBlock: ., stateToBlockItem: Purchase}
)y");
    auto& group = *scene.Find("Shelf")->GetComponent<CanvasGroup>();
    auto& purchase = Asset<UIStateBase>("Purchase");
    Asset<UIStateBase>("Shop").Activate();
    EXPECT_TRUE(group.Interactable());
    purchase.Activate();
    EXPECT_FALSE(group.Interactable());
    group.SetInteractable(true);  // something else let it hear meanwhile
    // Purchase is already current, so activating it again is no change of state and must not block
    // the group anew.
    purchase.Activate();
    EXPECT_TRUE(group.Interactable());
    Asset<UIStateBase>("Shop").Activate();
    EXPECT_TRUE(group.Interactable());
    // Coming from Shop this is a real change, so the block applies again.
    purchase.Activate();
    EXPECT_FALSE(group.Interactable());
}

TEST_F(ComponentsTest, AReplacedButtonRunsOnlyTheNewActionUntilGivenItsOwnBack) {
    Node& scene = LoadScene(R"y(
nodes:
  - name: Toggle
    components:
      - {type: Rect}
      - {type: Image}
      - {type: Button, onClick: [Show.Invoke]}
      - {type: ButtonActionReplacer}
      - {type: UI_ToggleButton, variable: Music, iconImage: ., onSprite: "", offSprite: ""}
)y");
    int shows = 0;
    Asset<SimpleEvent>("Show").Subscribe(holder, [&] { ++shows; });
    auto& button = *scene.Find("Toggle")->GetComponent<Button>();
    auto& replacer = *scene.Find("Toggle")->GetComponent<ButtonActionReplacer>();
    int routed = 0;
    // From here a tap runs this lambda instead of the Show.Invoke listed in onClick.
    replacer.ReplaceWithNewActions([&] { ++routed; });
    button.Tap();
    EXPECT_EQ(routed, 1);
    EXPECT_EQ(shows, 0);
    replacer.ReplaceWithOldActions();
    button.Tap();
    EXPECT_EQ(routed, 1);
    EXPECT_EQ(shows, 1);
    // The toggle button on the same node flipped the switch at each tap.
    EXPECT_TRUE(Asset<BoolVariable>("Music").Value());
}

}  // namespace
}  // namespace tj

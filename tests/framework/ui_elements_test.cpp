/*
 * Checks that UI components placed in a scene work together with the assets they name: buttons
 * drive the UISystem from screen to screen, and a label and an icon follow variables. The fixture
 * loads the assets, then the scene that refers to them, and then initializes the UISystem.
 * Variable changes show up in the scene after a Step.
 */
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "framework/ui/bool_variable_object_toggler.h"
#include "framework/ui/ui_buttons.h"
#include "framework/ui/ui_state.h"
#include "framework/ui/ui_system.h"
#include "framework/ui/variable_display.h"
#include "framework_fixture.h"

namespace tj {
namespace {

class UiElementsTest : public FrameworkTest {
protected:
    UiElementsTest() {
        LoadAssets(R"y(
- {type: UIStatePopup, name: NoPopup}
- {type: UISystem, name: UISystem, emptyPopup: NoPopup}
- {type: UIState, name: Home}
- {type: UIStatePopup, name: Shop}
- {type: IntVariable, name: Coins, default: 12}
- {type: BoolVariable, name: Muted}
)y");
        // ShopButton has its Button on a child node while BackButton has it on the same node, so
        // both placements are covered. The "{0}" in context is where the value goes: 12 gives "12
        // coins".
        scene = &world.LoadScene(ReadDataText(R"y(
nodes:
  - name: ShopButton
    components: [{type: UIStateButton, state: Shop}]
    children: [{name: Face, components: [{type: Button}]}]
  - name: BackButton
    components: [{type: UIButton_Back}, {type: Button}]
  - name: CoinsText
    components: [{type: Label}, {type: UIText_VariableDisplay_Int, variable: Coins, context: "{0} coins"}]
  - name: MutedIcon
    components: [{type: BoolVariable_ObjectToggler, variable: Muted, object: Icon}]
    children: [{name: Icon}]
)y",
                                              "elements.yaml"),
                                 "Elements");
        Asset<UISystem>("UISystem").Initialize();
        Step();
    }
    // Points to a scene that the world holds; the fixture does not own it.
    Node* scene = nullptr;
};

// Clicks are imitated by emitting OnClick, and the state changes without a Step in between. Home
// is activated first so that going back from Shop has a screen to return to.
TEST_F(UiElementsTest, StateAndBackButtonsMoveThroughTheScreens) {
    auto& ui = Asset<UISystem>("UISystem");
    Asset<UIStateBase>("Home").Activate();
    scene->Find("ShopButton/Face")->GetComponent<Button>()->OnClick.Emit();
    EXPECT_EQ(ui.CurrentState()->Name(), "Shop");
    scene->Find("BackButton")->GetComponent<Button>()->OnClick.Emit();
    EXPECT_EQ(ui.CurrentState()->Name(), "Home");
}

TEST_F(UiElementsTest, DisplaysAndTogglersFollowTheirVariablesFromTheStart) {
    auto* label = scene->Find("CoinsText")->GetComponent<Label>();
    EXPECT_EQ(label->Text(), "12 coins");  // applied when enabled
    Asset<IntVariable>("Coins").SetValue(40);
    Step();
    EXPECT_EQ(label->Text(), "40 coins");
    // Muted has no default in the YAML and starts as false, so the icon is already off before the
    // variable has changed.
    EXPECT_FALSE(scene->Find("MutedIcon/Icon")->ActiveSelf());
    Asset<BoolVariable>("Muted").SetValue(true);
    Step();
    EXPECT_TRUE(scene->Find("MutedIcon/Icon")->ActiveSelf());
}

}  // namespace
}  // namespace tj

/*
 * Presses the back key and taps buttons in the opened shell scene, then checks which UI state is
 * current and which controls can be reached. States stack: settings lie over home, and the generic
 * popup can lie over either, so going back must remove one layer at a time. Each action is
 * followed by a Run of 0.5 s, which gives the change of state time to finish before the checks.
 */
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "framework/events/event_assets.h"
#include "framework/shell/back/generic_popup.h"
#include "shell_scene_fixture.h"

namespace tj {
namespace {

class BackKeyTest : public ShellSceneTest {
protected:
    BackKeyTest() { Open(); }
    // Looks the popup up by its path on each call, so it needs the scene that the constructor
    // opens.
    UIBehaviour_GenericPopup& Popup() {
        return *At("GenericPopup/Panel").GetComponent<UIBehaviour_GenericPopup>();
    }
};

TEST_F(BackKeyTest, AtHomeTheBackKeyAsksWhetherToQuitAndNoClosesTheQuestion) {
    ASSERT_EQ(Current(), "Home");
    Back();
    Run(0.5);
    EXPECT_EQ(Current(), "GenericPopup");
    EXPECT_EQ(Text("GenericPopup/Panel/Content/Ribbon/Title"), "Tint Jar");
    EXPECT_EQ(Text("GenericPopup/Panel/Content/Message"), "Do you want to leave the game?");
    const auto& buttons = Popup().Buttons();
    ASSERT_EQ(buttons.size(), 2u);
    EXPECT_EQ(buttons[0]->GetComponentInChildren<Label>(true)->Text(), "YES");
    EXPECT_EQ(buttons[1]->GetComponentInChildren<Label>(true)->Text(), "NO");

    Tap("GenericPopup/Panel/Content/Buttons/sys_generic_no");
    Run(0.5);
    EXPECT_EQ(Current(), "Home");
    // Closing must also clear the buttons; left behind, YES and NO would show up beside the single
    // button of the next question.
    EXPECT_TRUE(Popup().Buttons().empty());

    // A later question shows only its own buttons.
    Asset<PopupEvent>("OpenGenericPopup")
        .Invoke("title", "message", {{GenericButtonColor::Red, "ok", nullptr}});
    Run(0.5);
    ASSERT_EQ(Popup().Buttons().size(), 1u);
    EXPECT_EQ(Text("GenericPopup/Panel/Content/Ribbon/Title"), "title");
}

TEST_F(BackKeyTest, TheBackKeyClosesOnlyThePopupOnTop) {
    Tap("Screens/Home/Menu/Safe/TopBar/Settings");
    Run(0.5);
    ASSERT_EQ(Current(), "Settings");
    // A question over the settings, as a feature might ask one.
    Asset<PopupEvent>("OpenGenericPopup")
        .Invoke("title", "message", {{GenericButtonColor::Green, "ok", nullptr}});
    Run(0.5);
    ASSERT_EQ(Current(), "GenericPopup");
    // The settings are still open beneath, but the popup on top must keep their close button from
    // being tapped.
    EXPECT_FALSE(Reachable("SettingsPopup/Panel/Content/Close"));

    // The first press uncovers the settings and the second closes them: GenericPopup, Settings,
    // Home.
    Back();
    Run(0.5);
    EXPECT_EQ(Current(), "Settings");
    EXPECT_TRUE(At("SettingsPopup/Panel/Content").ActiveInHierarchy());
    EXPECT_TRUE(Reachable("SettingsPopup/Panel/Content/Close"));

    Back();
    Run(0.5);
    EXPECT_EQ(Current(), "Home");
    EXPECT_FALSE(At("SettingsPopup/Panel/Content").ActiveInHierarchy());
    EXPECT_TRUE(Reachable("Screens/Home/Screen/Content/Play"));
}

// The close event of the generic popup goes back only while the popup is open; otherwise it would close the
// settings beneath.
TEST_F(BackKeyTest, ClosingTheGenericPopupWhileItIsShutLeavesTheSettingsOpen) {
    Tap("Screens/Home/Menu/Safe/TopBar/Settings");
    Run(0.5);
    Asset<SimpleEvent>("CloseGenericPopup").Invoke();
    Run(0.5);
    EXPECT_EQ(Current(), "Settings");
    EXPECT_TRUE(At("SettingsPopup/Panel/Content").ActiveInHierarchy());
}

TEST_F(BackKeyTest, OffTheHomeScreenTheBackKeyDoesNotAskToQuit) {
    // Activates the state directly, without going through the play button.
    Asset<UIStateBase>("Gameplay").Activate();
    Run(0.5);
    Back();
    Run(0.5);
    // Checking the state alone would not be enough: the empty button list shows that no question
    // was prepared either.
    EXPECT_EQ(Current(), "Gameplay");
    EXPECT_TRUE(Popup().Buttons().empty());
}

}  // namespace
}  // namespace tj

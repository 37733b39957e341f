/*
 * Checks the home screen and its menu in the shell's real prefabs: which tabs show, when taps get
 * through, what the play caption says and where the controls sit. Each test calls Open, which
 * builds a new world and ends on Home one second after activating it. From there the tests switch
 * between the Gameplay and Home states and let transitions play with Run. Positions are in screen
 * pixels with y growing upwards.
 */
#include <glm/vec2.hpp>

#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect.h"
#include "framework/shell/safe_area/banner_source.h"
#include "framework/variables/processes_variable.h"
#include "framework/variables/variable_kinds.h"
#include "shell_scene_fixture.h"

namespace tj {
namespace {

constexpr const char* kPlay = "Screens/Home/Screen/Content/Play";
constexpr const char* kSettings = "Screens/Home/Menu/Safe/TopBar/Settings";
// Ends in a slash so that a tab's name can be appended directly.
constexpr const char* kTabs = "Screens/Home/Menu/Safe/TabBar/Tabs/";

class HomeTest : public ShellSceneTest {};

TEST_F(HomeTest, TabsOfScreensTheGameLacksAreHiddenAndTheHomeTabGrows) {
    Open();
    for (const char* missing : {"Shop", "Map", "Collection"}) {
        EXPECT_FALSE(At(std::string(kTabs) + missing).ActiveSelf()) << missing;
    }
    ASSERT_TRUE(At(std::string(kTabs) + "Home").ActiveInHierarchy());
    EXPECT_TRUE(Reachable(std::string(kTabs) + "Home"));
    EXPECT_EQ(At(std::string(kTabs) + "Home").GetComponent<Rect>()->SizeDelta(), glm::vec2(250, 206));
    EXPECT_FLOAT_EQ(At(std::string(kTabs) + "Home/Label").GetComponent<Graphic>()->Alpha(), 1.0f);

    // In play the menu gives way: the tab shrinks, the bar fades and no tab or top button takes taps.
    Asset<UIStateBase>("Gameplay").Activate();
    // Sizes and alphas are read once the transition has had a second to finish; halfway they would
    // lie between the two looks.
    Run(1);
    EXPECT_EQ(At(std::string(kTabs) + "Home").GetComponent<Rect>()->SizeDelta(), glm::vec2(200, 170));
    EXPECT_FLOAT_EQ(At(std::string(kTabs) + "Home/Icon").GetComponent<Graphic>()->Alpha(), 0.0f);
    EXPECT_FALSE(Reachable(std::string(kTabs) + "Home"));
    EXPECT_FALSE(Reachable(kSettings));

    // Besides asking Reachable, send a real press to the tab's centre: the state must not move.
    Tap(std::string(kTabs) + "Home");
    EXPECT_EQ(Current(), "Gameplay");
    Asset<UIStateBase>("Home").Activate();
    Run(1);
    EXPECT_TRUE(Reachable(kSettings));
    EXPECT_TRUE(Reachable(std::string(kTabs) + "Home"));
}

TEST_F(HomeTest, AStateWithoutAScreenGetsNoTab) {
    // Shop now exists as a state, but the scene still has only Home under Screens, so the state
    // alone must not bring up the tab.
    Open({}, "- {type: UIState, name: Shop}");
    EXPECT_FALSE(At(std::string(kTabs) + "Shop").ActiveSelf());
}

TEST_F(HomeTest, OpeningHomeKeepsTapsOutUntilItsTransitionHasPlayed) {
    Open();
    auto& blocked = Asset<ProcessesVariable>("GlobalInputBlocked");
    EXPECT_TRUE(blocked.IsEmpty());
    Asset<UIStateBase>("Gameplay").Activate();
    Run(0.5);
    Asset<UIStateBase>("Home").Activate();
    // The block is in place as soon as Activate returns, before any frame has run, so no tap can
    // slip in ahead of it.
    EXPECT_TRUE(blocked.Contains("check_triggers_wait_for_home_screen"));
    EXPECT_TRUE(input->Blocked());
    // The block is still held 0.3 s after opening and is gone at 0.4 s.
    Run(0.3);
    EXPECT_FALSE(blocked.IsEmpty());
    Run(0.1);
    EXPECT_TRUE(blocked.IsEmpty());
    EXPECT_FALSE(input->Blocked());
    EXPECT_TRUE(Asset<DateTimeVariable>("LastPlayedDate").Value().time_since_epoch().count() > 0);
}

// The caption shows the current level whenever the home screen comes back, also when the level changed while
// the player was away; without a level counter in the game it offers to play.
TEST_F(HomeTest, ThePlayCaptionShowsTheLevelAsItIsWhenHomeOpens) {
    Open();
    EXPECT_EQ(Text(kPlay), "Play");

    // A second Open throws the first world away, so references to its nodes or assets must not be
    // kept across this call.
    Open({}, "- {type: IntVariable, name: CurrentLevel, default: 41}");
    EXPECT_EQ(Text(kPlay), "Level 41");
    Asset<UIStateBase>("Gameplay").Activate();
    Run(0.5);
    Asset<IntVariable>("CurrentLevel").SetValue(42);
    Run(0.5);
    Asset<UIStateBase>("Home").Activate();
    Run(0.5);
    EXPECT_EQ(Text(kPlay), "Level 42");
    // Home is already open here, so the caption also has to follow a change without a new opening.
    Asset<IntVariable>("CurrentLevel").SetValue(43);
    Step();
    EXPECT_EQ(Text(kPlay), "Level 43");
}

TEST_F(HomeTest, TheSafeAreaAndABannerMoveTheControls) {
    Open({"device.safeAreaTop=120", "device.safeAreaBottom=60"});
    // ScreenBounds reflects the last layout, so the layout is refreshed before edges are read.
    input->RefreshLayouts();
    const float settingsTop = At(kSettings).GetComponent<Rect>()->ScreenBounds().max.y;
    const float barBottom = At("Screens/Home/Menu/Safe/TabBar").GetComponent<Rect>()->ScreenBounds().min.y;
    // The top edge is 1920 - 120 for the safe area, less a gap of 30: 1770.
    EXPECT_NEAR(settingsTop, 1920 - 120 - 30, 0.5);
    EXPECT_NEAR(barBottom, 60, 0.5);
    // The bar's background still reaches the lower edge of the screen.
    EXPECT_NEAR(At("Screens/Home/Menu/Safe/TabBar/Bar").GetComponent<Rect>()->ScreenBounds().min.y, 0, 0.5);

    struct Banner final : BannerSource {
        [[nodiscard]] bool IsShowing() const override { return true; }
        [[nodiscard]] float GetBannerHeight(float) const override { return 150; }
    } banner;
    world->Provide<BannerSource>(banner);
    Run(0.5);
    banner.OnBannerVisibilityChanged.Emit(true);
    input->RefreshLayouts();
    // The 150 of the banner stack on the bottom inset of 60: 210.
    EXPECT_NEAR(At("Screens/Home/Menu/Safe/TabBar").GetComponent<Rect>()->ScreenBounds().min.y, 210, 0.5);
    // The banner is a local and dies before the fixture's world does, so the world has to let go
    // of it first.
    world->Withdraw<BannerSource>();
}

}  // namespace
}  // namespace tj

/*
 * Checks how the safe area is worked out from the device's insets and a banner, and how controls
 * laid out inside it follow. The fixture provides the settings and a fake banner, starts the
 * system and counts its change signals. One test reads the rectangle directly; the other reads the
 * edges of controls on a 1080 by 1920 screen. The rectangle changes as soon as the banner does,
 * while controls are read after a frame and a layout refresh.
 */
#include <glm/vec2.hpp>

#include "engine/scene/node.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect.h"
#include "framework/shell/safe_area/banner_source.h"
#include "framework/shell/safe_area/safe_area_behaviour.h"
#include "framework/shell/safe_area/safe_area_system.h"
#include "platform/settings/settings.h"
#include "shell_fixture.h"

namespace tj {
namespace {

/// A banner the test shows and hides, 150 pixels tall whatever the screen.
class FakeBanner final : public BannerSource {
public:
    [[nodiscard]] bool IsShowing() const override { return showing; }
    [[nodiscard]] float GetBannerHeight(float) const override { return 150; }
    void Show(bool shown) {
        // Set before the signal goes out, so a listener that asks IsShowing gets the new answer.
        showing = shown;
        OnBannerVisibilityChanged.Emit(shown);
    }
    bool showing = false;
};

class SafeAreaTest : public ShellTest {
protected:
    SafeAreaTest()
        : settings(Settings::FromText("device.safeAreaLeft: 0\ndevice.safeAreaRight: 0\ndevice.safeAreaTop: "
                                      "80\ndevice.safeAreaBottom: 80\n",
                                      "test settings")) {
        // Both sources are in the world before the system initializes.
        world->Provide<Settings>(settings);
        world->Provide<BannerSource>(banner);
        LoadAssets("- {type: SafeAreaSystem, name: SafeAreaSystem}\n");
        System().onSafeAreaChanged.Connect(holder, [this] { ++changes; });
        System().Initialize();
        Step();
        // Whatever was signalled during start-up is dropped, so tests count only their own
        // changes.
        changes = 0;
    }
    SafeAreaSystem& System() { return Asset<SafeAreaSystem>("SafeAreaSystem"); }

    Settings settings;
    FakeBanner banner;
    int changes = 0;
};

TEST_F(SafeAreaTest, ABannerLeavesTheSafeAreaAndHidingItGivesTheRoomBack) {
    // Origin, then size: 1920 - 80 - 80 leaves a height of 1760.
    EXPECT_EQ(System().GetSafeArea(), (ScreenRect{0, 80, 1080, 1760}));
    banner.Show(true);
    // The banner's 150 sit on top of the bottom inset: the origin rises to 230 and the height
    // drops to 1610.
    EXPECT_EQ(System().GetSafeArea(), (ScreenRect{0, 230, 1080, 1610}));
    EXPECT_EQ(changes, 1);
    banner.Show(false);
    EXPECT_EQ(System().GetSafeArea(), (ScreenRect{0, 80, 1080, 1760}));
    EXPECT_EQ(changes, 2);
    // Frames in which nothing changes must not signal again.
    Run(1);
    EXPECT_EQ(changes, 2);
}

TEST_F(SafeAreaTest, ControlsUnderASafeAreaFollowItsEdges) {
    Node& scene = LoadScene(R"y(
nodes:
  - name: Canvas
    components: [{type: Canvas}]
    children:
      - name: Safe
        components:
          - {type: Rect, anchorMin: [0, 0], anchorMax: [1, 1], sizeDelta: [0, 0]}
          - {type: SafeAreaBehaviour}
        children:
          - name: TabBar
            components: [{type: Rect, anchorMin: [0, 0], anchorMax: [1, 0], pivot: [0.5, 0], sizeDelta: [0, 200]}]
          - name: Header
            components:
              - {type: Rect, anchorMin: [0, 1], anchorMax: [1, 1], pivot: [0.5, 1], sizeDelta: [0, 200]}
              - {type: StretchToFillUnsafeArea, screenPosition: Top}
)y");
    auto& canvas = *scene.Find("Canvas")->GetComponent<Canvas>();
    // The order matters: the frame lets the behaviours set anchors and sizes, then the refresh
    // turns them into screen bounds.
    Step();
    canvas.RefreshLayout();
    auto& safe = *scene.Find("Canvas/Safe")->GetComponent<Rect>();
    auto& tabBar = *scene.Find("Canvas/Safe/TabBar")->GetComponent<Rect>();
    auto& header = *scene.Find("Canvas/Safe/Header")->GetComponent<Rect>();
    // The insets become fractions of the screen's height: 80 from below, and 1920 - 80 = 1840 for
    // the upper edge.
    EXPECT_EQ(safe.AnchorMin(), glm::vec2(0, 80.0f / 1920));
    EXPECT_EQ(safe.AnchorMax(), glm::vec2(1, 1840.0f / 1920));
    EXPECT_NEAR(tabBar.ScreenBounds().min.y, 80, 0.01);

    banner.Show(true);
    Step();
    canvas.RefreshLayout();
    // The bar's pivot is on its lower edge, which therefore sits right at the safe area's bottom,
    // 80 + 150.
    EXPECT_NEAR(tabBar.ScreenBounds().min.y, 230, 0.01);

    // The header reaches up into the top strip and keeps its lower edge where it was.
    EXPECT_NEAR(header.Height(), 280, 0.01);
    EXPECT_NEAR(header.ScreenBounds().max.y, 1920, 0.01);
    EXPECT_NEAR(header.ScreenBounds().min.y, 1640, 0.01);
}

}  // namespace
}  // namespace tj

/*
 * Checks how anchors, pivots, size deltas and layout components turn into screen rectangles.
 * Scenes are loaded onto a 1080 x 1920 screen with y pointing up, and results are read back as
 * screen bounds, centres or anchored positions. A rect's size is the span between its anchors in
 * the parent plus its size delta, and its position is the offset from the anchors to its pivot.
 * After resizing a parent, cloning a rect or activating a child, the tests call
 * input.RefreshLayouts before reading the bounds that depend on it.
 */
#include <gtest/gtest.h>

#include "engine/ui/canvas.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect.h"
#include "engine/ui/ui_space.h"
#include "tests/engine/ui_fixtures.h"

namespace tj {
namespace {

using testing::ExpectNear;

class RectTest : public testing::UiTest {};

TEST_F(RectTest, AnchorsPlaceAndStretchARectInItsParent) {
    struct Case {
        const char* rect;
        glm::vec2 min;  // expected screen corners
        glm::vec2 max;
    };
    const Case cases[] = {
        // Centred, sized by the size delta, moved by the node's position.
        {"{type: Rect, sizeDelta: [200, 100]}", {440, 910}, {640, 1010}},
        // Stretched over the whole screen, inset 10 on every side.
        {"{type: Rect, anchorMin: [0, 0], anchorMax: [1, 1], sizeDelta: [-20, -20]}", {10, 10}, {1070, 1910}},
        // A bar along the top, 150 high, hanging from its top edge.
        {"{type: Rect, anchorMin: [0, 1], anchorMax: [1, 1], pivot: [0.5, 1], sizeDelta: [0, 150]}",
         {0, 1770},
         {1080, 1920}},
        // Pinned to the bottom-right corner by its own bottom-right corner.
        {"{type: Rect, anchorMin: [1, 0], anchorMax: [1, 0], pivot: [1, 0], sizeDelta: [300, 80]}",
         {780, 0},
         {1080, 80}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.rect);
        Node& scene = Load(std::string("nodes:\n  - name: Canvas\n    components: [{type: Canvas}]\n"
                                       "    children:\n      - {name: Box, components: [") +
                           test.rect + "]}\n");
        const Bounds box = Get<Rect>(scene, "Canvas/Box").ScreenBounds();
        ExpectNear(box.min, test.min);
        ExpectNear(box.max, test.max);
        // Each case unloads its scene and runs a frame, so the next starts without the previous
        // canvas.
        world.UnloadScene(scene);
        Frames(1);
    }
}

TEST_F(RectTest, TheScenePositionIsTheAnchoredPositionAndSurvivesAParentResize) {
    Node& scene = Load(R"y(
nodes:
  - name: Canvas
    components: [{type: Canvas}]
    children:
      - name: Panel
        components: [{type: Rect, sizeDelta: [400, 400]}]
        children:
          - name: Badge
            position: [-10, -20]
            components: [{type: Rect, anchorMin: [1, 1], anchorMax: [1, 1], sizeDelta: [50, 50]}]
)y");
    auto& panel = Get<Rect>(scene, "Canvas/Panel");
    auto& badge = Get<Rect>(scene, "Canvas/Panel/Badge");
    ExpectNear(badge.AnchoredPosition(), {-10, -20});
    // The badge is anchored to the panel's top-right corner, (740, 1160), so its centre is (730,
    // 1140). After the resize below the corner is (840, 1060) and the same offset gives (830,
    // 1040).
    ExpectNear(badge.ScreenCenter(), {540 + 200 - 10, 960 + 200 - 20});

    panel.SetSizeDelta({600, 200});
    input.RefreshLayouts();
    ExpectNear(badge.AnchoredPosition(), {-10, -20});
    ExpectNear(badge.ScreenCenter(), {540 + 300 - 10, 960 + 100 - 20});

    badge.SetAnchoredPosition({0, 0});
    ExpectNear(badge.ScreenCenter(), {840, 1060});
    // Moving the node moves its anchored position with it (tweens move nodes).
    badge.GetNode().SetLocalPosition(badge.GetNode().LocalPosition() + glm::vec2(5, 0));
    ExpectNear(badge.AnchoredPosition(), {5, 0});
}

TEST_F(RectTest, SizeChangesKeepTheAnchorsAndACloneLandsOnTheOriginal) {
    Node& scene = Load(R"y(
nodes:
  - name: Canvas
    components: [{type: Canvas}]
    children:
      - name: Bar
        position: [0, -40]
        components: [{type: Rect, anchorMin: [0.1, 1], anchorMax: [0.9, 1], pivot: [0.5, 1], sizeDelta: [0, 120]}]
)y");
    auto& bar = Get<Rect>(scene, "Canvas/Bar");
    // The anchors span 0.8 x 1080 = 864. SetWidth leaves them alone and stores the difference, 500
    // - 864 = -364, so a negative delta is normal for a stretched rect.
    ExpectNear(bar.Size(), {864, 120});
    bar.SetWidth(500);
    ExpectNear(bar.Size(), {500, 120});
    ExpectNear(bar.AnchorMin(), {0.1f, 1});
    ExpectNear(bar.SizeDelta(), {500 - 864, 120});

    Node& copy = world.Clone(bar.GetNode(), *scene.Find("Canvas"));
    input.RefreshLayouts();
    ExpectNear(copy.GetComponent<Rect>()->ScreenBounds().min, bar.ScreenBounds().min);
    ExpectNear(copy.GetComponent<Rect>()->AnchoredPosition(), {0, -40});
}

TEST_F(RectTest, UiPointsMapToTheWorldThroughTheMainCamera) {
    Load(
        "nodes:\n  - {name: Camera, position: [1, 0], components: [{type: Camera, orthographicSize: "
        "9.6}]}\n");
    // The camera's (1, 0) falls on the screen centre at 100 units a world unit, so world (2, 1) is
    // 100 right of and 100 above (540, 960).
    ExpectNear(WorldToUi(world, {2, 1}), {640, 1060});
    ExpectNear(UiToWorld(world, {540, 960}), {1, 0});
}

TEST_F(RectTest, ScreenPointsMapIntoATurnedAndScaledRect) {
    Node& scene = Load(R"y(
nodes:
  - name: Canvas
    components: [{type: Canvas}]
    children:
      - {name: Card, rotation: 90, scale: 2, components: [{type: Rect, sizeDelta: [100, 50]}]}
)y");
    // Upright, the doubled card would cover 440..640 by 910..1010; turned, it covers 490..590 by
    // 860..1060. Both points below would get the opposite answer if the rotation were ignored.
    auto& card = Get<Rect>(scene, "Canvas/Card");
    // Turned a quarter and doubled: 100 wide becomes 200 tall on screen.
    EXPECT_TRUE(card.ContainsScreenPoint({540, 960 + 95}));
    EXPECT_FALSE(card.ContainsScreenPoint({540 + 95, 960}));
    // The point is (0, 100) from the centre; turned back a quarter and halved it is (50, 0), the
    // middle of the card's own right edge.
    ExpectNear(card.ScreenToLocal({540, 960 + 100}), {50, 0});
}

class LayoutTest : public testing::UiTest {
protected:
    // Takes any layout component, rows too, in spite of the name: `layout` is a whole YAML
    // component, `rect` only fields inside the Rect. At first only A and B are laid out, as Hidden
    // is inactive and C carries LayoutIgnore.
    Node& Column(const std::string& layout, const std::string& rect = "sizeDelta: [400, 1000]") {
        return Load(R"y(
nodes:
  - name: Canvas
    components: [{type: Canvas}]
    children:
      - name: List
        components: [{type: Rect, )y" +
                    rect + "}, " + layout + R"y(]
        children:
          - {name: A, components: [{type: Rect, sizeDelta: [100, 100]}]}
          - {name: B, components: [{type: Rect, sizeDelta: [200, 50]}]}
          - {name: Hidden, active: false, components: [{type: Rect, sizeDelta: [100, 100]}]}
          - {name: C, components: [{type: Rect, sizeDelta: [100, 150]}, {type: LayoutIgnore}]}
)y");
    }
};

TEST_F(LayoutTest, AColumnStacksActiveChildrenFromTheTopWithPaddingAndSpacing) {
    Node& scene = Column("{type: ColumnLayout, spacing: 10, padding: {left: 20, top: 30}}");
    const Bounds a = Get<Rect>(scene, "Canvas/List/A").ScreenBounds();
    const Bounds b = Get<Rect>(scene, "Canvas/List/B").ScreenBounds();
    // The list spans x 340..740 and y 460..1460.
    ExpectNear(a.min, {360, 1460 - 30 - 100});
    // A's bottom is at 1330, so after the gap of 10 B's top is at 1320; B keeps its own width of
    // 200.
    ExpectNear(b.max, {360 + 200, 1460 - 30 - 100 - 10});
    // The ignored child keeps its own place.
    ExpectNear(Get<Rect>(scene, "Canvas/List/C").ScreenCenter(), {540, 960});
}

TEST_F(LayoutTest, ARowCentresItsChildrenAndControlledChildrenShareTheSpace) {
    Node& scene = Column(
        "{type: RowLayout, spacing: 20, childAlignment: middleCenter, controlChildWidth: true, "
        "controlChildHeight: true, expandChildren: true}",
        "sizeDelta: [620, 300]");
    const Bounds a = Get<Rect>(scene, "Canvas/List/A").ScreenBounds();
    const Bounds b = Get<Rect>(scene, "Canvas/List/B").ScreenBounds();
    // Two children share 620 less one gap of 20, so each gets 300, and B starts at 230 + 300 + 20
    // = 550.
    ExpectNear(a.Size(), {300, 300});
    ExpectNear(b.Size(), {300, 300});
    ExpectNear(a.min, {230, 810});
    ExpectNear(b.min, {230 + 320, 810});

    // Showing the hidden child lays the row out again.
    scene.Find("Canvas/List/Hidden")->SetActive(true);
    input.RefreshLayouts();
    // Three children leave two gaps: (620 - 40) / 3 = 193.33.
    EXPECT_NEAR(Get<Rect>(scene, "Canvas/List/Hidden").ScreenBounds().Width(), 620.0f / 3 - 40.0f / 3, 1e-3f);

    // Once laid out, a frame in which nothing moved changes nothing, so nothing is drawn again.
    Frames(1);
    (void)world.TakeChanged();
    Frames(1);
    // The first TakeChanged discards the change left by the new layout, so this one answers only
    // for the frame just run.
    EXPECT_FALSE(world.TakeChanged());
}

TEST_F(LayoutTest, FittingContentGrowsTheColumnDownFromItsTop) {
    Node& scene = Column("{type: ColumnLayout, spacing: 10, padding: {top: 5, bottom: 5}, fitContent: true}",
                         "anchorMin: [0.5, 1], anchorMax: [0.5, 1], pivot: [0.5, 1], sizeDelta: [400, 0]");
    auto& list = Get<Rect>(scene, "Canvas/List");
    // The size delta gives no height, so all 170 come from padding, children and the gap. With the
    // pivot at the top, the upper edge stays at 1920 and the lower one lands at 1750.
    EXPECT_FLOAT_EQ(list.Height(), 5 + 100 + 10 + 50 + 5);
    EXPECT_FLOAT_EQ(list.ScreenBounds().max.y, 1920);
    // The content is as wide as its widest child, B with 200, not the list's own 400; its height
    // includes the padding.
    ExpectNear(list.GetNode().GetComponent<ColumnLayout>()->ContentSize(), {200, 170});
}

}  // namespace
}  // namespace tj

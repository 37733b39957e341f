#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "tests/engine/ui_fixtures.h"

namespace tj {
namespace {

/// A 400 x 600 viewport in the screen's middle (y 660..1260) over a column 1500 high, hanging from the
/// viewport's top; a button sits in the content.
class ScrollTest : public testing::UiTest {
protected:
    void SetUp() override {
        scene = &Load(R"y(
nodes:
  - {name: Probe, components: [{type: TestProbe}]}
  - name: Hud
    components: [{type: Canvas}]
    children:
      - name: View
        components: [{type: Rect, sizeDelta: [400, 600]}, {type: Image}, {type: RectMask}, {type: ScrollView, content: Content}]
        children:
          - name: Content
            components: [{type: Rect, anchorMin: [0, 1], anchorMax: [1, 1], pivot: [0.5, 1], sizeDelta: [0, 1500]}]
            children:
              - name: Item
                position: [0, -100]
                components:
                  - {type: Rect, anchorMin: [0.5, 1], anchorMax: [0.5, 1], sizeDelta: [300, 100]}
                  - {type: Image}
                  - {type: Button, onClick: ["/Probe:TestProbe.Hit"]}
)y");
        view = &Get<ScrollView>(*scene, "Hud/View");
        content = &Get<Rect>(*scene, "Hud/View/Content");
        Frames(1);
    }
    float Y() const { return content->AnchoredPosition().y; }
    /// Drags from `from` by `by`, one pointer move and one frame per step.
    void Drag(glm::vec2 from, glm::vec2 by, int steps, bool release = true) {
        input.PointerDown(from);
        for (int i = 1; i <= steps; ++i) {
            input.PointerMove(from + by * (static_cast<float>(i) / static_cast<float>(steps)));
            Frames(1);
        }
        if (release) {
            input.PointerUp(from + by);
        }
    }

    Node* scene = nullptr;
    ScrollView* view = nullptr;
    Rect* content = nullptr;
};

TEST_F(ScrollTest, ADragMovesTheContentAndItGlidesOnAfterRelease) {
    Drag({540, 800}, {0, 300}, 10);
    const float released = Y();
    EXPECT_NEAR(released, 300, 1e-3f);
    EXPECT_GT(view->Velocity().y, 0);
    Frames(10);
    const float glided = Y();
    EXPECT_GT(glided, released);
    Frames(600);
    EXPECT_EQ(view->Velocity().y, 0);  // inertia dies out
    (void)world.TakeChanged();
    Frames(1);
    EXPECT_FALSE(world.TakeChanged());  // and a resting view redraws nothing
    EXPECT_LE(Y(), 900 + 0.5f);         // and never past the bottom end for long
    EXPECT_NEAR(view->NormalizedPosition().y, 1 - Y() / 900, 1e-3f);
}

TEST_F(ScrollTest, PulledPastAnEndItGivesLessAndSpringsBack) {
    Drag({540, 1200}, {0, -400}, 8);  // down past the top
    EXPECT_LT(Y(), 0);
    EXPECT_GT(Y(), -400);  // rubber band: less than the pointer moved
    Frames(120);
    EXPECT_EQ(Y(), 0);
    EXPECT_EQ(view->Velocity().y, 0);

    view->SetMovement(ScrollView::Movement::Clamped);
    Drag({540, 1200}, {0, -400}, 8);
    EXPECT_EQ(Y(), 0);
}

TEST_F(ScrollTest, TheWheelScrollsByStepsWithinTheEnds) {
    input.PointerMove({540, 960});
    input.Wheel(-2);  // towards the player: further down the list
    EXPECT_NEAR(Y(), 240, 1e-3f);
    input.Wheel(3);
    EXPECT_NEAR(Y(), 0, 1e-3f);
    input.Wheel(-100);
    EXPECT_NEAR(Y(), 900, 1e-3f);
    input.PointerMove({100, 100});  // outside the view
    input.Wheel(5);
    EXPECT_NEAR(Y(), 900, 1e-3f);
}

TEST_F(ScrollTest, ADragThatStartsOnAButtonBecomesTheViewsAndPressesNothing) {
    const glm::vec2 item = Get<Rect>(*scene, "Hud/View/Content/Item").ScreenCenter();
    auto& button = Get<Button>(*scene, "Hud/View/Content/Item");
    Drag(item, {0, 10}, 2);  // a wobble below the threshold is still a tap
    EXPECT_EQ(Get<testing::Probe>(*scene, "Probe").hits, 1);
    EXPECT_NEAR(Y(), 0, 1e-3f);

    Drag(item, {0, 200}, 5, false);
    EXPECT_FALSE(button.IsPressed());
    EXPECT_TRUE(view->IsDragging());
    EXPECT_NEAR(Y(), 200, 1e-3f);  // the content followed the whole way, threshold included
    input.PointerUp(item + glm::vec2(0, 200));
    EXPECT_EQ(Get<testing::Probe>(*scene, "Probe").hits, 1);
}

TEST_F(ScrollTest, ScrollToBringsAPointToTheMiddleAndOutsideTheMaskNothingIsHit) {
    view->ScrollTo({0, -750});
    EXPECT_NEAR(Y(), 450, 1e-3f);
    view->ScrollTo({0, -1450}, 0.5f);
    Frames(40);
    EXPECT_NEAR(Y(), 900, 1e-3f);  // kept inside the end
    std::vector<glm::vec2> heard;
    view->OnValueChanged.Connect(*scene, [&](glm::vec2 position) { heard.push_back(position); });
    view->SetNormalizedPosition({0, 1});
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_NEAR(heard[0].y, 1, 1e-3f);
    EXPECT_NEAR(Y(), 0, 1e-3f);

    // The item scrolled above the viewport is clipped away and cannot be tapped there.
    view->SetNormalizedPosition({0, 0});
    input.RefreshLayouts();
    const glm::vec2 item = Get<Rect>(*scene, "Hud/View/Content/Item").ScreenCenter();
    EXPECT_GT(item.y, 1260);
    EXPECT_EQ(input.HitTest(item), nullptr);
}

}  // namespace
}  // namespace tj

/*
 * Checks how pointer input finds its way through UI canvases to buttons, toggles and dimmers, and
 * on to the world when no UI takes it. Each test loads a small YAML scene, drives the fixture's
 * input object with taps or single pointer events, then reads hit tests, signals or the hit
 * counter of a probe component wired through onClick or onValueChanged. Coordinates are screen
 * units on a 1080 x 1920 area with y pointing up, so a centred node sits at (540, 960). Hit counts
 * accumulate within a test, so the order of taps matters to the expected numbers.
 */
#include <gtest/gtest.h>

#include "engine/render/box_collider.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/dimmer.h"
#include "engine/ui/image.h"
#include "engine/ui/toggle.h"
#include "tests/engine/ui_fixtures.h"

namespace tj {
namespace {

using testing::Probe;

class InputTest : public testing::UiTest {
protected:
    Probe& ProbeOf(Node& scene) { return Get<Probe>(scene, "Probe"); }
};

// Two buttons on one canvas; a popup canvas above covers the left one.
constexpr const char* kTwoButtons = R"y(
nodes:
  - {name: Probe, components: [{type: TestProbe}]}
  - name: Hud
    components: [{type: Canvas, sortingOrder: 0}]
    children:
      - name: Left
        position: [-300, 0]
        components:
          - {type: Rect, sizeDelta: [200, 100]}
          - {type: Image}
          - {type: Button, onClick: ["/Probe:TestProbe.Hit"]}
      - name: Right
        position: [300, 0]
        components:
          - {type: Rect, sizeDelta: [200, 100]}
          - {type: Image}
          - {type: Button}
        children:
          - {name: Icon, components: [{type: Rect, sizeDelta: [50, 50]}, {type: Image}]}
  - name: Popup
    components: [{type: Canvas, sortingOrder: 10}]
    children:
      - name: Panel
        position: [-300, 0]
        components: [{type: Rect, sizeDelta: [400, 400]}, {type: Image}]
)y";

// Left covers x 140..340 and Right 740..940, while the popup panel covers 40..440. The tap point
// (240, 960) therefore lies on both Left and the panel, and sorting order 10 against 0 decides
// which gets it.
TEST_F(InputTest, ATapPressesTheTopmostButtonAndNotOneItCovers) {
    Node& scene = Load(kTwoButtons);
    auto& right = Get<Button>(scene, "Hud/Right");
    int rightClicks = 0;
    right.OnClick.Connect(right, [&] { ++rightClicks; });

    Tap({240, 960});  // on the left button, under the popup panel
    EXPECT_EQ(ProbeOf(scene).hits, 0);
    EXPECT_FALSE(input.Reachable(Get<Button>(scene, "Hud/Left")));
    EXPECT_EQ(input.HitTest({240, 960})->GetNode().Name(), "Panel");

    Tap({840 + 10, 960 + 10});  // on the icon inside the right button: the button hears it
    EXPECT_EQ(rightClicks, 1);
    EXPECT_TRUE(input.Reachable(right));

    scene.Find("Popup")->SetActive(false);
    Tap({240, 960});
    EXPECT_EQ(ProbeOf(scene).hits, 1);
}

TEST_F(InputTest, AButtonPressesOnReleaseInsideOrOnDownWhenAskedAndSinksWhileHeld) {
    Node& scene = Load(kTwoButtons);
    scene.Find("Popup")->SetActive(false);
    auto& left = Get<Button>(scene, "Hud/Left");

    input.PointerDown({240, 960});
    EXPECT_TRUE(left.IsPressed());
    EXPECT_EQ(left.CurrentOffset().y, -6);
    EXPECT_EQ(ProbeOf(scene).hits, 0);
    // x 540 lies beyond Left's right edge at 340, so this release cancels the press.
    input.PointerMove({540, 960});
    input.PointerUp({540, 960});  // released off the button: no press
    EXPECT_FALSE(left.IsPressed());
    EXPECT_EQ(ProbeOf(scene).hits, 0);

    left.SetPressOnDown(true);
    input.PointerDown({240, 960});
    EXPECT_EQ(ProbeOf(scene).hits, 1);
    // After a press on down, the release must not count a second time, so the total stays at 1.
    input.PointerUp({240, 960});
    EXPECT_EQ(ProbeOf(scene).hits, 1);
}

TEST_F(InputTest, NonInteractableButtonsGroupsAndBlockingStopPressesButStillCover) {
    Node& scene = Load(kTwoButtons);
    scene.Find("Popup")->SetActive(false);
    auto& left = Get<Button>(scene, "Hud/Left");
    // The group sits on Hud, an ancestor of Left, so its flags reach the button through the
    // hierarchy. Each switch below is restored before the next is tried, which keeps the causes
    // apart and lets the last tap prove that nothing stayed off.
    auto& group = scene.Find("Hud")->AddComponent<CanvasGroup>();

    left.SetInteractable(false);
    Tap({240, 960});
    EXPECT_EQ(ProbeOf(scene).hits, 0);
    EXPECT_FALSE(input.Reachable(left));
    left.SetInteractable(true);

    group.SetInteractable(false);
    Tap({240, 960});
    EXPECT_EQ(ProbeOf(scene).hits, 0);
    group.SetInteractable(true);

    input.SetBlocked(true);
    Tap({240, 960});
    EXPECT_EQ(ProbeOf(scene).hits, 0);
    EXPECT_FALSE(input.Reachable(left));
    input.SetBlocked(false);

    // A group that lets taps through makes its graphics transparent to them.
    group.SetBlocksRaycasts(false);
    // Null needs both conditions: the popup is inactive, and the group applies to Left's image, so
    // no graphic under the point takes the tap.
    EXPECT_EQ(input.HitTest({240, 960}), nullptr);
    group.SetBlocksRaycasts(true);
    Tap({240, 960});
    EXPECT_EQ(ProbeOf(scene).hits, 1);
}

TEST_F(InputTest, ADisabledCanvasHidesAndDeafensItsTreeWhileItsComponentsRun) {
    Node& scene = Load(R"y(
nodes:
  - name: Screen
    components: [{type: Canvas}]
    children:
      - name: Go
        components: [{type: Rect, sizeDelta: [200, 200]}, {type: Image}, {type: Button}, {type: TestProbe}]
)y");
    auto& canvas = Get<Canvas>(scene, "Screen");
    auto& probe = Get<Probe>(scene, "Screen/Go");
    auto& button = Get<Button>(scene, "Screen/Go");
    Frames(2);
    canvas.SetEnabled(false);
    Frames(3);
    // 2 frames before the switch and 3 after it add up to 5 updates, so disabling the canvas did
    // not pause the components below it.
    EXPECT_EQ(probe.updates, 5);
    EXPECT_FALSE(canvas.Shows());
    EXPECT_EQ(input.HitTest({540, 960}), nullptr);
    EXPECT_FALSE(input.Reachable(button));
    DrawList list;
    DrawContext context{list};
    // Draw is called directly on the disabled canvas, so the empty list shows that the canvas
    // itself emits nothing.
    canvas.Draw(context);
    EXPECT_TRUE(list.Vertices().empty());

    canvas.SetEnabled(true);
    EXPECT_TRUE(input.Reachable(button));
}

TEST_F(InputTest, NestedCanvasesThatOverrideSortingAreLayersOfTheirOwn) {
    Node& scene = Load(R"y(
nodes:
  - name: Hud
    components: [{type: Canvas, sortingOrder: 0}]
    children:
      - name: Hint
        components:
          - {type: Rect, sizeDelta: [200, 200]}
          - {type: Image}
          - {type: Button}
          - {type: Canvas, sortingOrder: 20}
  - name: Tutorial
    components: [{type: Canvas, sortingOrder: 10}]
    children:
      - {name: Dim, components: [{type: Rect, anchorMin: [0, 0], anchorMax: [1, 1], sizeDelta: [0, 0]}, {type: Image}]}
)y");
    // Hint carries order 20, above the veil's 10, but the number has no effect until sorting is
    // overridden; until then the hint is drawn as part of Hud at order 0.
    auto& hint = Get<Canvas>(scene, "Hud/Hint");
    auto& hintButton = Get<Button>(scene, "Hud/Hint");
    // Without overriding sorting it is part of the HUD, under the tutorial's veil.
    EXPECT_FALSE(input.Reachable(hintButton));
    EXPECT_TRUE(hint.DrawnByCanvas());

    hint.SetOverrideSorting(true);  // lifted above the veil
    EXPECT_FALSE(hint.DrawnByCanvas());
    EXPECT_TRUE(input.Reachable(hintButton));
    // Layers run from bottom to top: Hud at 0, Tutorial at 10, Hint at 20, so the lifted canvas is
    // at index 2. The size is asserted first because a shorter list would put that index out of
    // range.
    const auto layers = input.Layers();
    ASSERT_EQ(layers.size(), 3u);
    EXPECT_EQ(layers[2], &hint);

    // Taps elsewhere still land on the veil.
    EXPECT_EQ(input.HitTest({100, 100})->GetNode().Name(), "Dim");
    hint.SetTakesTaps(false);
    EXPECT_FALSE(input.Reachable(hintButton));
}

TEST_F(InputTest, ADimmerCatchesTapsExceptThroughItsHoles) {
    Node& scene = Load(R"y(
nodes:
  - {name: Probe, components: [{type: TestProbe}]}
  - name: Hud
    components: [{type: Canvas}]
    children:
      - name: Play
        position: [0, -300]
        components: [{type: Rect, sizeDelta: [300, 120]}, {type: Image}, {type: Button, onClick: ["/Probe:TestProbe.Hit"]}]
      - name: Veil
        components:
          - {type: Rect}
          - {type: Dimmer, color: "#00000080", holes: [../Play]}
          - {type: Button, onClick: ["/Probe:TestProbe.Hit", "/Probe:TestProbe.Hit"]}
)y");
    auto& play = Get<Button>(scene, "Hud/Play");
    EXPECT_TRUE(input.Reachable(play));
    Tap({540, 660});
    EXPECT_EQ(ProbeOf(scene).hits, 1);  // through the hole
    Tap({540, 1500});
    // The veil's button lists the same probe call twice, so one press takes the total from 1 to 3;
    // a total of 2 would mean Play heard the tap instead.
    EXPECT_EQ(ProbeOf(scene).hits, 3);  // on the veil, whose button heard it

    Get<Dimmer>(scene, "Hud/Veil").ClearHoles();
    EXPECT_FALSE(input.Reachable(play));

    // The veil is drawn around the hole, never over it.
    Get<Dimmer>(scene, "Hud/Veil").AddHole(Get<Rect>(scene, "Hud/Play"));
    DrawList list;
    DrawContext context{list};
    Get<Canvas>(scene, "Hud").Draw(context);
    float covered = 0;
    const auto& vertices = list.Vertices();
    // Each quad is four vertices: vertex 1 differs from vertex 0 in x and vertex 2 in y, which
    // gives width and height. The sum must be 1080 x 1920 - 300 x 120 = 2,037,600; veil pieces
    // that overlapped the hole or each other would raise it.
    for (std::size_t i = 4; i + 3 < vertices.size(); i += 4) {  // after the play button
        covered += (vertices[i + 1].position.x - vertices[i].position.x) *
                   (vertices[i + 2].position.y - vertices[i].position.y);
    }
    EXPECT_NEAR(covered, 1080.0f * 1920 - 300 * 120, 1);
}

TEST_F(InputTest, TogglesFlipOnTapShowTheirGraphicsAndReportChanges) {
    Node& scene = Load(R"y(
nodes:
  - {name: Probe, components: [{type: TestProbe}]}
  - name: Hud
    components: [{type: Canvas}]
    children:
      - name: Music
        components:
          - {type: Rect, sizeDelta: [200, 100]}
          - {type: Image}
          - {type: Toggle, isOn: true, onGraphic: On, offGraphic: Off, onValueChanged: ["/Probe:TestProbe.Hit"]}
        children:
          - {name: On, components: [{type: Rect}]}
          - {name: Off, components: [{type: Rect}]}
)y");
    Frames(1);
    auto& toggle = Get<Toggle>(scene, "Hud/Music");
    std::vector<bool> heard;
    toggle.OnValueChanged.Connect(toggle, [&](bool on) { heard.push_back(on); });
    EXPECT_TRUE(scene.Find("Hud/Music/On")->ActiveSelf());
    EXPECT_FALSE(scene.Find("Hud/Music/Off")->ActiveSelf());

    Tap({540, 960});
    EXPECT_FALSE(toggle.IsOn());
    EXPECT_FALSE(scene.Find("Hud/Music/On")->ActiveSelf());
    EXPECT_TRUE(scene.Find("Hud/Music/Off")->ActiveSelf());
    Tap({540, 960});
    EXPECT_EQ(heard, (std::vector<bool>{false, true}));
    EXPECT_EQ(ProbeOf(scene).hits, 2);

    // The silent setter changes the state and swaps the graphics but emits nothing. SetOn(false)
    // then finds the toggle already off and stays silent too, so the count remains 2.
    toggle.SetOnWithoutNotify(false);
    toggle.SetOn(false);
    EXPECT_EQ(heard.size(), 2u);
    EXPECT_TRUE(scene.Find("Hud/Music/Off")->ActiveSelf());
}

TEST_F(InputTest, PressesNoUiTakesGoToTheWorldThroughTheMainCamera) {
    Node& scene = Load(R"y(
nodes:
  - {name: Camera, position: [0, 0], components: [{type: Camera, orthographicSize: 9.6}]}
  - {name: Bottle, position: [2, 0], components: [{type: BoxCollider, size: [1, 3]}]}
  - name: Hud
    components: [{type: Canvas}]
    children:
      - {name: Bar, components: [{type: Rect, anchorMin: [0, 1], anchorMax: [1, 1], pivot: [0.5, 1], sizeDelta: [0, 200]}, {type: Image}]}
)y");
    std::vector<std::pair<glm::vec2, BoxCollider*>> presses;
    input.OnWorldPointerDown.Connect(
        scene, [&](glm::vec2 point, BoxCollider* collider) { presses.emplace_back(point, collider); });

    // The orthographic size 9.6 is half the view height, so 1920 / 19.2 gives the scale. 200 right
    // of the centre is world x 2, inside the bottle's 1.5..2.5.
    input.PointerDown({540 + 200, 960});  // 100 units a world unit
    input.PointerUp({540 + 200, 960});
    input.PointerDown({100, 960});
    input.PointerDown({540, 1900});  // on the bar
    // Three downs give two presses. The one at world x -4.4 meets no collider but is still
    // reported, with a null pointer that listeners must accept; the one at y 1900 hits the bar,
    // which fills 1720..1920, and does not reach the world.
    ASSERT_EQ(presses.size(), 2u);
    testing::ExpectNear(presses[0].first, {2, 0});
    EXPECT_EQ(presses[0].second, &Get<BoxCollider>(scene, "Bottle"));
    EXPECT_EQ(presses[1].second, nullptr);
}

TEST_F(InputTest, TheBackKeyAndTypedTextAreSignals) {
    Node& scene = Load("nodes: []");
    int backs = 0;
    std::string typed;
    input.OnBack.Connect(scene, [&] { ++backs; });
    input.OnTextInput.Connect(scene, [&](const std::string& text) { typed += text; });
    input.Back();
    input.TextInput("ab");
    input.TextInput("c");
    EXPECT_EQ(backs, 1);
    EXPECT_EQ(typed, "abc");
}

}  // namespace
}  // namespace tj

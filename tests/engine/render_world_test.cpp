/*
 * Checks the camera, box collider, line and material components, and the raycast, through small
 * scenes written as YAML text. Each test loads its text into a world of its own, finds nodes by
 * name and compares results with numbers worked out by hand. The component types are registered
 * before main, because loading a scene looks them up by the names in the text.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/render/box_collider.h"
#include "engine/render/camera.h"
#include "engine/render/line.h"
#include "engine/render/material_values.h"
#include "engine/render/render_types.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/world.h"

namespace tj {
namespace {

struct Registered {
    Registered() { RegisterRenderTypes(Types::Global()); }
} registered;

class RenderWorldTest : public ::testing::Test {
protected:
    Node& Load(const std::string& yaml) { return world.LoadScene(ReadDataText(yaml, "scene.yaml"), "Test"); }
    World world{WorldOptions{}};
};

void ExpectNear(glm::vec2 actual, glm::vec2 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
}

TEST_F(RenderWorldTest, TheCameraMapsItsPositionToTheScreenCentreAndHalfItsHeightToOrthographicSize) {
    Node& scene = Load(R"y(
nodes:
  - {name: Off, components: [{type: Camera, main: false}]}
  - {name: Board, position: [100, -50], components: [{type: Camera, orthographicSize: 480}]}
)y");
    Camera* camera = Camera::Main(world);
    ASSERT_EQ(camera, scene.Find("Board")->GetComponent<Camera>());
    // Half the screen height, 960 pixels, covers 480 units, which makes 2 pixels per unit. World y
    // 430 is 480 units above the camera, hence 960 + 480 * 2 = 1920: screen y grows upwards.
    ExpectNear(camera->WorldToScreen({100, -50}), {540, 960});
    ExpectNear(camera->WorldToScreen({100, 430}), {540, 1920});  // orthographic size above the centre
    ExpectNear(camera->VisibleSize(), {540, 960});
    // The loop variable hides the fixture's world inside this loop. The tolerance is wider because
    // x 10000 lands near 20000 pixels, where neighbouring floats are about 0.002 apart.
    for (glm::vec2 world : {glm::vec2(0, 0), glm::vec2(-333, 77.5f), glm::vec2(1e4f, -2e3f)}) {
        ExpectNear(camera->ScreenToWorld(camera->WorldToScreen(world)), world, 1e-2f);
        const glm::vec3 mapped = camera->WorldToScreenMatrix() * glm::vec3(world, 1);
        ExpectNear({mapped.x, mapped.y}, camera->WorldToScreen(world), 1e-2f);
    }
    scene.Find("Board")->SetActive(false);
    EXPECT_EQ(Camera::Main(world), nullptr) << "an inactive camera is not the main one";
}

TEST_F(RenderWorldTest, AColliderHitsPointsInItsTurnedAndScaledFrame) {
    Node& scene = Load(R"y(
nodes:
  - name: Bottle
    position: [200, 100]
    rotation: 90
    scale: [2, 1]
    components: [{type: BoxCollider, size: [100, 40], offset: [10, 0]}]
)y");
    auto* collider = scene.Find("Bottle")->GetComponent<BoxCollider>();
    // Turned a quarter: its local x (scaled by 2: 200 units long, centred 20 up) runs along world y.
    ExpectNear(collider->WorldCenter(), {200, 120});
    struct Case {
        glm::vec2 point;
        bool inside;
    };
    // From its centre the box reaches 100 units along world y and 20 along x, so y runs from 20 to
    // 220 and x from 180 to 220. The points at 21, 219 and 221 lie one unit from an edge. The last
    // point, 60 off in x, is within the long reach but beyond the short one.
    for (const auto& [point, inside] : std::initializer_list<Case>{{{200, 120}, true},
                                                                   {{200, 219}, true},
                                                                   {{200, 221}, false},
                                                                   {{200, 21}, true},
                                                                   {{219, 120}, true},
                                                                   {{221, 120}, false},
                                                                   {{260, 120}, false}}) {
        EXPECT_EQ(collider->Contains(point), inside) << point.x << "," << point.y;
    }
}

TEST_F(RenderWorldTest, TheTopmostColliderIsTheOneDrawnLast) {
    Node& scene = Load(R"y(
nodes:
  - {name: Back, components: [{type: BoxCollider}, {type: SpriteRenderer, size: [10, 10], sortingOrder: 5}]}
  - {name: Plain, components: [{type: BoxCollider}]}
  - {name: Front, components: [{type: BoxCollider}, {type: SpriteRenderer, size: [10, 10], sortingOrder: 9}]}
  - {name: Later, components: [{type: BoxCollider}]}
  - {name: Away, position: [500, 0], components: [{type: BoxCollider}]}
)y");
    auto name = [](BoxCollider* c) { return c->GetNode().Name(); };
    std::vector<std::string> order;
    // Hits come back topmost first. Sorting orders 9 and 5 put Front before Back; Later and Plain
    // have no sprite and follow in reverse scene order. Away sits at x 500, out of reach of the
    // point.
    for (auto* hit : Physics::RaycastAll(world, {0, 0})) {
        order.push_back(name(hit));
    }
    EXPECT_EQ(order, (std::vector<std::string>{"Front", "Back", "Later", "Plain"}));
    scene.Find("Front")->SetActive(false);
    EXPECT_EQ(name(Physics::Raycast(world, {0, 0})), "Back");
    EXPECT_EQ(Physics::Raycast(world, {200, 0}), nullptr);
}

TEST_F(RenderWorldTest, ALineKeepsItsWidthAroundCornersAndCutsHairpins) {
    Node& scene = Load(R"y(
nodes:
  - name: Stream
    position: [10, 0]
    components: [{type: Line, width: 10, points: [[0, 0], [100, 0], [100, 100]]}]
)y");
    auto* line = scene.Find("Stream")->GetComponent<Line>();
    // Vertices come in pairs, left of the direction of travel and then right, each half the width
    // (5) from the path. Points are local to the node, so its x of 10 is added: (0, 0) gives (10,
    // 5) and (10, -5).
    auto strip = line->StripVertices();
    ASSERT_EQ(strip.size(), 6u);
    ExpectNear(strip[0], {10, 5});
    ExpectNear(strip[1], {10, -5});
    // The corner's outer vertex sits at the mitre: 5 units from both segments' edges.
    ExpectNear(strip[2], {105, 5});
    ExpectNear(strip[3], {115, -5});
    ExpectNear(strip[4], {105, 100});
    ExpectNear(strip[5], {115, 100});

    // The path turns back on itself at about 0.01 radians. An uncut mitre would reach 5 /
    // sin(0.005), about 1000 units, from the corner; the limit is four half widths, 20 units.
    line->SetPoints({{0, 0}, {100, 0}, {0, 1}});
    strip = line->StripVertices();
    EXPECT_LE(glm::length(strip[2] - glm::vec2(110, 0)), 4 * 5 + 1e-3f) << "no spike past the mitre limit";

    line->SetLoop(true);
    line->SetPoints({{0, 0}, {100, 0}, {100, 100}, {0, 100}});
    strip = line->StripVertices();
    // Four points give four pairs, and the closing pair makes 2 * (4 + 1) = 10 vertices. The path
    // runs anticlockwise, so the left vertex at the corner (10, 0) lies inside the square, at (15,
    // 5).
    ASSERT_EQ(strip.size(), 10u) << "a loop closes on its first pair";
    ExpectNear(strip[0], {15, 5});
    ExpectNear(strip[8], strip[0]);
}

TEST_F(RenderWorldTest, MaterialValuesReadFromDataAndAskForARedrawWhenChanged) {
    Node& scene = Load(R"y(
nodes:
  - name: Bottle
    components:
      - type: MaterialValues
        floats: {_FillAmount: 0.25}
        colors: {_Color0: "#FF0000"}
        vectors: {_Wave: [0, 0.1, 0, 1]}
)y");
    auto* values = scene.Find("Bottle")->GetComponent<MaterialValues>();
    EXPECT_FLOAT_EQ(values->Float("_FillAmount"), 0.25f);
    EXPECT_EQ(values->GetColor("_Color0"), Color::Rgb(0xff0000));
    EXPECT_FLOAT_EQ(values->Vector("_Wave").y, 0.1f);
    EXPECT_FLOAT_EQ(values->Float("_Missing", 7), 7);
    // Loading may itself have marked the world as changed. Taking the mark here empties it, so the
    // true result below has to come from SetFloat.
    world.Update(0.016);
    (void)world.TakeChanged();
    values->SetFloat("_FillAmount", 0.5f);
    EXPECT_TRUE(world.TakeChanged());
    EXPECT_FLOAT_EQ(values->Float("_FillAmount"), 0.5f);

    EXPECT_THROW(Load("nodes: [{name: X, components: [{type: MaterialValues, vectors: {_Wave: [1, 2]}}]}]"),
                 DataError);
}

}  // namespace
}  // namespace tj

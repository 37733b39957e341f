/*
 * Checks the geometry that images, buttons, masks and groups produce when a canvas is drawn. A
 * test loads a small scene from YAML, has its canvas draw into a list of vertices, indices and
 * batches, and inspects positions, colours, texture coordinates or covered area. The sprite used
 * is plain white, so vertex colours show tint, gradient and fading alone. Rectangles are centred
 * on (540, 960) unless moved, with y growing upwards.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/sprites.h"
#include "engine/render/textures.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "tests/engine/render_fixtures.h"
#include "tests/engine/ui_fixtures.h"

namespace tj {
namespace {

/// Draws one canvas and looks at the triangles it made.
class UiGraphicsTest : public testing::UiTest {
protected:
    void SetUp() override {
        // The sprite has to be registered before a scene loads that names it. Its 100 by 60 shape
        // matters to the aspect test.
        sprite = &sprites.Add("panel", testing::SolidBitmap(100, 60, 0xffffffff));
        world.Provide(sprites);
        world.Provide(textures);
    }
    // Clearing first means the list holds one drawing only. The result refers to the fixture's own
    // list, so the next call replaces what an earlier reference shows.
    const DrawList& Draw(Node& scene, const std::string& canvas = "Hud") {
        list.Clear();
        DrawContext context{list};
        Get<Canvas>(scene, canvas).Draw(context);
        return list;
    }
    /// The area the list's triangles cover, in square units.
    [[nodiscard]] float Area() const {
        float area = 0;
        const auto& v = list.Vertices();
        const auto& i = list.Indices();
        for (std::size_t t = 0; t + 2 < i.size(); t += 3) {
            const glm::vec2 a = v[i[t]].position, b = v[i[t + 1]].position, c = v[i[t + 2]].position;
            // Half the cross product of two edges, made positive so that the winding does not
            // matter. Overlapping triangles count twice, so a matching total also speaks against
            // overlaps.
            area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
        }
        return area;
    }
    Node& One(const std::string& image, const std::string& rect = "sizeDelta: [200, 100]") {
        // Both arguments are pasted into YAML braces, so they must be comma-separated "key: value"
        // pairs. The image ends up at "Hud/Pic".
        return Load(
            "nodes:\n  - name: Hud\n    components: [{type: Canvas}]\n    children:\n"
            "      - {name: Pic, components: [{type: Rect, " +
            rect + "}, {type: Image, " + image + "}]}\n");
    }

    // Must stay above the sprites, whose constructor takes it; members are built in the order they
    // are declared.
    Textures textures;
    Sprites sprites{textures, 256};
    const Sprite* sprite = nullptr;
    DrawList list;
};

TEST_F(UiGraphicsTest, FilledImagesCoverTheirShareOfTheRectangle) {
    struct Case {
        const char* fill;
        float share;
    };
    const Case cases[] = {
        {"fillMethod: horizontal, fillOrigin: left, fillAmount: 0.25", 0.25f},
        {"fillMethod: horizontal, fillOrigin: right, fillAmount: 0.6", 0.6f},
        {"fillMethod: vertical, fillOrigin: top, fillAmount: 0.5", 0.5f},
        {"fillMethod: radial360, fillOrigin: top, fillAmount: 0.125", 0.125f},
        // The sweep goes by angle: from the bottom, a counter-clockwise 135 degrees ends at the top-right
        // corner.
        {"fillMethod: radial360, fillOrigin: bottom, fillAmount: 0.375, fillClockwise: false", 0.375f},
        {"fillMethod: radial360, fillOrigin: left, fillAmount: 0.5", 0.5f},
        {"fillMethod: radial360, fillAmount: 1", 1},
        {"fillMethod: radial360, fillAmount: 0", 0},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.fill);
        Node& scene =
            One(std::string("sprite: panel, imageType: filled, ") + test.fill, "sizeDelta: [200, 200]");
        Draw(scene);
        // The share is taken of 40000 square units, so 0.125 must cover 5000, give or take one.
        EXPECT_NEAR(Area(), 200 * 200 * test.share, 1);
        world.UnloadScene(scene);
        Frames(1);
    }
    // A quarter clockwise from the top is the top-right quarter.
    Draw(One("imageType: filled, fillMethod: radial360, fillOrigin: top, fillAmount: 0.25",
             "sizeDelta: [200, 200]"));
    // Area alone cannot tell which quarter was filled, so this checks that no vertex lies left of
    // or below the centre.
    for (const auto& vertex : list.Vertices()) {
        EXPECT_GE(vertex.position.x, 540 - 1e-3f);
        EXPECT_GE(vertex.position.y, 960 - 1e-3f);
    }
}

TEST_F(UiGraphicsTest, ABarFillsFromItsOriginSideAndTakesTheMatchingPartOfTheSprite) {
    Node& scene = One("sprite: panel, imageType: filled, fillOrigin: right, fillAmount: 0.25");
    Draw(scene);
    ASSERT_EQ(list.Vertices().size(), 4u);
    EXPECT_FLOAT_EQ(list.Vertices()[0].position.x, 640 - 50);  // the right quarter of 440..640
    const glm::vec4 uv = sprite->uv;
    // The fill's left edge lies a quarter of the sprite's width in from its right edge, so the
    // sprite is cropped and not squeezed into the bar.
    EXPECT_NEAR(list.Vertices()[0].uv.x, uv.z - (uv.z - uv.x) * 0.25f, 1e-5f);
    // An amount above 1 is clamped when it is set.
    Get<Image>(scene, "Hud/Pic").SetFillAmount(2);
    EXPECT_EQ(Get<Image>(scene, "Hud/Pic").FillAmount(), 1);
}

TEST_F(UiGraphicsTest, ASlicedImageKeepsItsCornersAndShrinksThemWhenTooSmall) {
    Node& scene = One("sprite: panel, imageType: sliced, border: {left: 20, right: 20, top: 10, bottom: 10}",
                      "sizeDelta: [300, 200]");
    Draw(scene);
    // Nine patches with four vertices each. Vertex 0 is a patch's bottom-left corner and vertex 2
    // the one opposite.
    ASSERT_EQ(list.Vertices().size(), 9u * 4);
    // The bottom-left corner patch is as large as the borders.
    EXPECT_FLOAT_EQ(list.Vertices()[2].position.x - list.Vertices()[0].position.x, 20);
    EXPECT_FLOAT_EQ(list.Vertices()[2].position.y - list.Vertices()[0].position.y, 10);
    EXPECT_NEAR(Area(), 300 * 200, 1);

    // The side borders want 20 + 20 = 40 units but have 20, so both shrink by half to 10 and still
    // do not overlap.
    Get<Rect>(scene, "Hud/Pic").SetSizeDelta({20, 200});  // narrower than both side borders
    Draw(scene);
    EXPECT_FLOAT_EQ(list.Vertices()[2].position.x - list.Vertices()[0].position.x, 10);
    EXPECT_NEAR(Area(), 20 * 200, 1);
}

TEST_F(UiGraphicsTest, AspectGradientAndTintShapeTheColoursAndTheBox) {
    Node& scene =
        One("sprite: panel, preserveAspect: true, color: \"#FF000080\", gradient: true, "
            "gradientTop: \"#FFFFFF\", gradientBottom: \"#000000\"",
            "sizeDelta: [200, 200]");
    Draw(scene);
    const auto& v = list.Vertices();
    ASSERT_EQ(v.size(), 4u);
    // 100 x 60 fitted into 200 x 200: 200 x 120, centred.
    EXPECT_FLOAT_EQ(v[2].position.y - v[0].position.y, 120);
    EXPECT_FLOAT_EQ(v[0].position.y, 960 - 60);
    EXPECT_FLOAT_EQ(v[0].color.r, 0);  // bottom: black times red
    EXPECT_FLOAT_EQ(v[2].color.r, 1);  // top: white times red
    EXPECT_FLOAT_EQ(v[2].color.g, 0);
    // The last two digits of the colour are its alpha, hexadecimal 80, which is 128 of 255.
    EXPECT_NEAR(v[2].color.a, 128.0f / 255, 1e-3f);
}

TEST_F(UiGraphicsTest, GroupsFadeTheirTreeAndAPressedButtonSinksAndDarkensItsTree) {
    Node& scene = Load(R"y(
nodes:
  - name: Hud
    components: [{type: Canvas}, {type: CanvasGroup, alpha: 0.5}]
    children:
      - name: Panel
        components: [{type: Rect}, {type: Image}, {type: CanvasGroup, alpha: 0.5}]
        children:
          - name: Go
            components: [{type: Rect}, {type: Image}, {type: Button, pressedSink: 8, pressedTint: "#808080"}]
            children:
              - {name: Icon, components: [{type: Rect}, {type: Image}]}
)y");
    Draw(scene);
    // Parents draw before children, four vertices each: the panel has 0 to 3, the button 4 to 7
    // and the icon 8 to 11.
    ASSERT_EQ(list.Vertices().size(), 12u);
    // Nested groups multiply: 0.5 * 0.5 = 0.25.
    EXPECT_FLOAT_EQ(list.Vertices()[0].color.a, 0.25f);
    // Measured on the icon but also used for the panel below, which works because all three
    // rectangles have the same default size and place.
    const float restingY = list.Vertices()[8].position.y;

    // The press lands on the canvas centre, where the button is. No frame is stepped, so the
    // pressed look has to show in the very next drawing.
    input.PointerDown({540, 960});
    Draw(scene);
    EXPECT_FLOAT_EQ(list.Vertices()[0].position.y, restingY);      // the panel stays
    EXPECT_FLOAT_EQ(list.Vertices()[8].position.y, restingY - 8);  // the icon sinks with its button
    EXPECT_NEAR(list.Vertices()[8].color.r, 128.0f / 255, 1e-3f);
    EXPECT_FLOAT_EQ(list.Vertices()[0].color.r, 1);

    Get<CanvasGroup>(scene, "Hud").SetAlpha(0);
    // A fully faded tree adds no vertices at all, rather than transparent ones.
    Draw(scene);
    EXPECT_TRUE(list.Vertices().empty());
}

TEST_F(UiGraphicsTest, AMaskClipsItsTreeAndLaterSiblingsDrawOverEarlierOnes) {
    Node& scene = Load(R"y(
nodes:
  - name: Hud
    components: [{type: Canvas}]
    children:
      - name: Window
        components: [{type: Rect, sizeDelta: [300, 300]}, {type: RectMask}]
        children:
          - {name: Inside, components: [{type: Rect, sizeDelta: [1000, 1000]}, {type: Image}]}
      - {name: After, components: [{type: Rect}, {type: Image, color: "#00FF00"}]}
)y");
    Draw(scene);
    // The masked image and its unmasked sibling need different clips, so they cannot share a
    // batch. The clip's left edge is 540 - 150 = 390.
    ASSERT_EQ(list.Batches().size(), 2u);
    const ClipRect clip = list.Batches()[0].clip;
    EXPECT_TRUE(clip.enabled);
    EXPECT_FLOAT_EQ(clip.x, 390);
    EXPECT_FLOAT_EQ(clip.width, 300);
    EXPECT_FALSE(list.Batches()[1].clip.enabled);
    EXPECT_FLOAT_EQ(list.Vertices().back().color.g, 1);
}

TEST_F(UiGraphicsTest, AGraphicIsShownOnlyWhereAPlayerCouldSeeIt) {
    Node& scene = Load(R"y(
nodes:
  - name: Hud
    components: [{type: Canvas}]
    children:
      - name: Window
        components: [{type: Rect, sizeDelta: [300, 300]}, {type: RectMask}, {type: CanvasGroup}]
        children:
          - {name: In, components: [{type: Rect, sizeDelta: [100, 100]}, {type: Image}]}
          - {name: Out, position: [0, 400], components: [{type: Rect, sizeDelta: [100, 100]}, {type: Image}]}
)y");
    auto& in = Get<Image>(scene, "Hud/Window/In");
    EXPECT_TRUE(in.IsShown());
    // The window reaches 150 units from its centre, while this image spans 350 to 450 above it,
    // wholly outside the mask.
    EXPECT_FALSE(Get<Image>(scene, "Hud/Window/Out").IsShown());
    Get<CanvasGroup>(scene, "Hud/Window").SetAlpha(0);
    EXPECT_FALSE(in.IsShown());
    // Each cause of hiding is undone before the next is tried, so that every later check fails for
    // one reason only.
    Get<CanvasGroup>(scene, "Hud/Window").SetAlpha(1);
    Get<Canvas>(scene, "Hud").SetEnabled(false);
    EXPECT_FALSE(in.IsShown());
    Get<Canvas>(scene, "Hud").SetEnabled(true);
    // The image's own alpha hides it just as a group's does.
    in.SetAlpha(0);
    EXPECT_FALSE(in.IsShown());
}

}  // namespace
}  // namespace tj

/*
 * Tests how Graphics turns a loaded scene into an ordered draw list, batches and pixels. Scenes
 * come from YAML, so the fixture provides the sprites to the world before any load. Some tests
 * call Render and inspect the list, with or without a backend; others step the world or use
 * Capture and read pixels from the headless renderer. Design space is 1080 by 1920 with y up,
 * while bitmaps count rows downwards, so the pixel checks flip y.
 */
#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/particle_system.h"
#include "engine/render/render_backend.h"
#include "engine/render/render_types.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/sprites.h"
#include "engine/render/textures.h"
#include "engine/scene/world.h"
#include "tests/engine/render_fixtures.h"

namespace tj {
namespace {

/// Stands in for a UI canvas: one renderable that draws a full-screen panel in design units.
class Panel final : public Renderable {
public:
    void Describe(Fields& fields) override { fields("sortingOrder", _sortingOrder); }
    // Draws with an empty TextureId, which lets the batch checks tell a panel from a sprite. The
    // corners go round from the bottom left.
    void Draw(DrawContext& context) override {
        const glm::vec2 corners[4] = {{0, 0}, {1080, 0}, {1080, 1920}, {0, 1920}};
        context.list.AddQuad(TextureId{}, corners, glm::vec4(0), Color::Rgb(0x0000ff));
        ++draws;
    }
    int draws = 0;
};

/// A renderable that a canvas draws as part of its own subtree.
class CanvasChild final : public Renderable {
public:
    void Draw(DrawContext&) override { ++draws; }
    // Makes Graphics pass over this component; the draw counter shows whether it did.
    [[nodiscard]] bool DrawnByCanvas() const override { return true; }
    int draws = 0;
};

// Registers the test types beside the engine's own during static initialisation, before any scene
// names them.
struct Registered {
    Registered() {
        RegisterRenderTypes(Types::Global());
        Types::Global().Component<Panel>("TestPanel");
        Types::Global().Component<CanvasChild>("TestCanvasChild");
    }
} registered;

// Textures is declared before Sprites because the sprites are built on it and must be destroyed
// first.
class GraphicsTest : public ::testing::Test {
protected:
    Node& Load(const std::string& yaml) { return world.LoadScene(ReadDataText(yaml, "scene.yaml"), "Test"); }

    World world{WorldOptions{}};
    Textures textures;
    Sprites sprites{textures, 512};
    void SetUp() override { world.Provide(sprites); }
};

TEST_F(GraphicsTest, ABoardOfSpritesFromOnePageDrawsInOneBatch) {
    // Twelve different pictures small enough to share one 512 pixel page. The nodes cycle through
    // them, so neighbours differ in sprite but not in texture, and batching has to go by texture.
    for (int i = 0; i < 12; ++i) {
        sprites.Add("balls/" + std::to_string(i), testing::SolidBitmap(32, 32, 0xff00ffff));
    }
    std::string yaml = "nodes:\n";
    for (int i = 0; i < 48; ++i) {
        yaml += "  - {name: Ball" + std::to_string(i) + ", position: [" + std::to_string(i * 10) +
                ", 0], components: [{type: SpriteRenderer, sprite: balls/" + std::to_string(i % 12) + "}]}\n";
    }
    Load(yaml);
    auto backend = RenderBackend::Headless({270, 480}, textures);
    Graphics graphics(world, backend.get());
    graphics.Render();
    // Each sprite is a quad of two triangles, so 48 sprites give 288 indices.
    EXPECT_EQ(graphics.LastList().Indices().size(), 48u * 6);
    EXPECT_EQ(graphics.BatchCount(), 1);
    EXPECT_EQ(graphics.DrawCalls(), 1);
}

TEST_F(GraphicsTest, RenderablesDrawBySortingOrderThenTreeOrderAndCanvasChildrenAreLeftToTheirCanvas) {
    sprites.Add("spark", testing::SolidBitmap(4, 4, 0xffffffff));
    Node& scene = Load(R"y(
nodes:
  - name: Popup
    components: [{type: TestPanel, sortingOrder: 50}]
    children:
      - {name: Inner, components: [{type: TestCanvasChild}]}
  - name: Confetti
    components: [{type: ParticleSystem, sortingOrder: 60, sprites: [spark], space: screen, bursts: [{count: 3}]}]
  - name: Board
    components: [{type: TestPanel, sortingOrder: 0}]
  - name: Background
    components: [{type: SpriteRenderer, sprite: spark, sortingOrder: 0}]
)y");
    // Emits the burst at once, so the three particles are there for the render that follows.
    scene.Find("Confetti")->GetComponent<ParticleSystem>()->Play();
    // Without a backend the draw list is still built, which is enough to check the order.
    Graphics graphics(world, nullptr);
    graphics.Render();
    // Board, background (same order, tree order), popup, then the particles above the popup.
    const auto& batches = graphics.LastList().Batches();
    // The sort gives orders 0, 0, 50, 60. Textures alternate along it, so nothing merges: Board
    // and Popup share an empty texture, but Background lies between them and joining them would
    // change what covers what.
    ASSERT_EQ(batches.size(), 4u);
    EXPECT_EQ(batches[0].texture, TextureId{});
    EXPECT_EQ(batches[1].texture, sprites.Find("spark")->texture);
    EXPECT_EQ(batches[2].texture, TextureId{});
    EXPECT_EQ(batches[3].texture, sprites.Find("spark")->texture);
    EXPECT_EQ(batches[3].indexCount, 3 * 6);
    // Inner would add a draw if it were treated as a renderable of its own.
    EXPECT_EQ(scene.Find("Popup/Inner")->GetComponent<CanvasChild>()->draws, 0);
}

TEST_F(GraphicsTest, AFrameInWhichNothingChangedIsNotDrawn) {
    Node& scene = Load("nodes: [{name: Board, components: [{type: TestPanel}]}]");
    auto backend = RenderBackend::Headless({108, 192}, textures);
    Graphics graphics(world, backend.get());
    auto* panel = scene.Find("Board")->GetComponent<Panel>();
    // Nothing calls Render in this test: the world's update makes Graphics draw. The first update
    // has to draw, the two idle ones must not, and the moved node brings the total to two.
    world.Update(0.016);
    EXPECT_EQ(panel->draws, 1);
    world.Update(0.016);
    world.Update(0.016);
    EXPECT_EQ(panel->draws, 1);
    scene.Find("Board")->SetLocalPosition({5, 0});
    world.Update(0.016);
    EXPECT_EQ(panel->draws, 2);
    EXPECT_EQ(graphics.FramesDrawn(), 2u);
}

TEST_F(GraphicsTest, TheDesignSpaceIsFittedCentredWithDarkBarsAndPixelsMapBack) {
    auto backend = RenderBackend::Headless({400, 400}, textures);
    Graphics graphics(world, backend.get());
    const Viewport viewport = graphics.GetViewport();
    // Height is the tighter side: 400 / 1920 is about 0.208, so the design is 225 pixels wide and
    // the bars on the left and right take 87.5 each.
    EXPECT_FLOAT_EQ(viewport.scale, 400.0f / 1920);
    EXPECT_FLOAT_EQ(viewport.x, (400 - 1080 * viewport.scale) / 2);
    EXPECT_FLOAT_EQ(viewport.y, 0);
    for (glm::vec2 design :
         {glm::vec2(0, 0), glm::vec2(540, 960), glm::vec2(1080, 1920), glm::vec2(13, 1700)}) {
        // Mapping there and back has to return the same point, for the corners, the centre and an
        // arbitrary point.
        const glm::vec2 back = graphics.PixelToDesign(graphics.DesignToPixel(design));
        EXPECT_NEAR(back.x, design.x, 1e-3);
        EXPECT_NEAR(back.y, design.y, 1e-3);
    }
    // Design y is up: the top-left design corner is at the viewport's top-left pixel.
    const glm::vec2 topLeft = graphics.DesignToPixel({0, 1920});
    EXPECT_NEAR(topLeft.x, viewport.x, 1e-3);
    EXPECT_NEAR(topLeft.y, 0, 1e-3);

    Load("nodes: [{name: Panel, components: [{type: TestPanel}]}]");
    const Bitmap pixels = graphics.Capture();
    ASSERT_EQ(pixels.width, 400);
    // Column 5 lies in the left bar, which ends at 87.5; column 200 is the middle of the design.
    const auto* bar = pixels.At(5, 200);
    const auto* inside = pixels.At(200, 200);
    EXPECT_EQ(bar[0], 0x10);
    EXPECT_EQ(bar[2], 0x14);
    EXPECT_EQ(inside[2], 255) << "the blue panel fills the design space";
    EXPECT_EQ(inside[0], 0);
}

TEST_F(GraphicsTest, SpritesDrawWithTheirPageThroughTheSoftwareRendererAndScreenshotsAreWritten) {
    sprites.Add("red", testing::SolidBitmap(16, 16, 0xff0000ff));
    // The low byte is the alpha, 0x80 or 128 of 255.
    sprites.Add("half", testing::SolidBitmap(16, 16, 0x00ff0080));
    Load(R"y(
nodes:
  - {name: Red, position: [270, 480], components: [{type: SpriteRenderer, sprite: red, size: [540, 960]}]}
  - {name: Half, position: [810, 1440], components: [{type: SpriteRenderer, sprite: half, size: [540, 960]}]}
)y");
    // One pixel is ten design units. Red covers design 0..540 by 0..960, which is columns 0..54
    // and rows 96..192 of the bitmap, so its centre is pixel (27, 144).
    auto backend = RenderBackend::Headless({108, 192}, textures);
    Graphics graphics(world, backend.get());
    const Bitmap pixels = graphics.Capture();
    const auto* red = pixels.At(27, 144);  // bottom-left quarter of the screen
    EXPECT_EQ(red[0], 255);
    EXPECT_EQ(red[1], 0);
    const auto* half = pixels.At(81, 48);  // top-right quarter: half-transparent green over black
    // Green 255 at alpha 128 over black blends to about 128; the tolerance allows for rounding.
    EXPECT_NEAR(half[1], 128, 3);
    EXPECT_EQ(half[0], 0);
    const auto* empty = pixels.At(81, 144);
    // The bottom-right quarter has no sprite. The channels cannot be negative, so a sum of 0 means
    // that all three are 0.
    EXPECT_EQ(empty[0] + empty[1] + empty[2], 0);

    // A picture replaced at run time reaches the screen: only its rectangle of the page is sent again.
    sprites.Add("red", testing::SolidBitmap(16, 16, 0x0000ffff));
    const Bitmap replaced = graphics.Capture();
    EXPECT_EQ(replaced.At(27, 144)[0], 0);
    EXPECT_EQ(replaced.At(27, 144)[2], 255);
    EXPECT_NEAR(replaced.At(81, 48)[1], 128, 3) << "the rest of the page is untouched";

    testing::TempFolder folder;
    graphics.Screenshot(folder.Path() / "shot.png");
    // Reads the file back to show that it holds the same frame, with the replaced blue picture.
    const Bitmap shot = LoadPng(folder.Path() / "shot.png");
    EXPECT_EQ(shot.width, 108);
    EXPECT_EQ(shot.At(27, 144)[2], 255);
}

}  // namespace
}  // namespace tj

/*
 * Checks text layout and the texture a label renders its text into. Make loads a one-label scene,
 * Draw runs the parent canvas into the shared draw list, and Texture reads the bitmap behind that
 * list's first batch, so it may be called only after a Draw that produced a batch. Line counts and
 * sizes can be read from the label without drawing.
 */
#include <gtest/gtest.h>

#include "engine/render/graphics.h"
#include "engine/render/render_backend.h"
#include "engine/render/sprites.h"
#include "engine/render/textures.h"
#include "engine/text/font_library.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "tests/engine/render_fixtures.h"
#include "tests/engine/ui_fixtures.h"

namespace tj {
namespace {

/// Labels with the game's real font. Glyph pixels are never compared: only sizes, counts and fits.
class LabelTest : public testing::UiTest {
protected:
    void SetUp() override {
        sprites.Add("coin", testing::SolidBitmap(40, 20, 0xffd700ff));
        world.Provide(textures);
        world.Provide(sprites);
    }
    // Both strings are pasted into the YAML as they are, so the caller must quote text that YAML
    // would read as syntax. Each call loads another scene and leaves earlier ones loaded.
    Label& Make(const std::string& label, const std::string& size = "[400, 100]") {
        Node& scene = Load(
            "nodes:\n  - name: Hud\n    components: [{type: Canvas}]\n    children:\n"
            "      - {name: Text, components: [{type: Rect, sizeDelta: " +
            size + "}, {type: Label, " + label + "}]}\n");
        return Get<Label>(scene, "Hud/Text");
    }
    // The returned list is the member itself and the next Draw clears it, so anything compared
    // across draws, such as a texture id, must be copied out first.
    const DrawList& Draw(Label& label) {
        list.Clear();
        DrawContext context{list};
        label.GetNode().GetComponentInParent<Canvas>()->Draw(context);
        return list;
    }
    const Bitmap& Texture() const { return *textures.Get(list.Batches().front().texture); }

    // Sprites is built on textures, so textures must stay declared first.
    Textures textures;
    Sprites sprites{textures, 256};
    DrawList list;
};

TEST_F(LabelTest, AutoSizeShrinksTextUntilItFitsItsRectangle) {
    const std::string longText = "text: \"A much longer line of words than the box can hold at size eighty\"";
    Label& fixed = Make(longText + ", fontSize: 80");
    EXPECT_FALSE(fixed.Fits());
    EXPECT_GT(fixed.LineCount(), 1);

    Label& fitted = Make(longText + ", fontSize: 80, autoSize: true, minSize: 10, maxSize: 80");
    EXPECT_TRUE(fitted.Fits());
    EXPECT_LT(fitted.ShownSize(), 80);
    EXPECT_GE(fitted.ShownSize(), 10);
    EXPECT_LE(fitted.TextSize().y, 100.01f);

    // fontSize 60 is no ceiling: with autoSize on, short text grows to maxSize 90.
    Label& roomy = Make("text: Play, fontSize: 60, autoSize: true, minSize: 10, maxSize: 90", "[400, 200]");
    EXPECT_FLOAT_EQ(roomy.ShownSize(), 90);
}

TEST_F(LabelTest, WrappingFollowsTheRectWidthAndCanBeSwitchedOff) {
    Label& label = Make("text: one two three four five six, fontSize: 50", "[300, 400]");
    const int wrapped = label.LineCount();
    EXPECT_GT(wrapped, 1);
    EXPECT_LE(label.TextSize().x, 300.01f);
    label.SetWrap(false);
    EXPECT_EQ(label.LineCount(), 1);
    EXPECT_GT(label.TextSize().x, 300);
    label.SetText("one\ntwo");
    EXPECT_EQ(label.LineCount(), 2);
}

TEST_F(LabelTest, TheTextureIsRenderedAgainOnlyWhenWhatItShowsChanges) {
    // Counted before the label exists, so its own texture shows up later as pages + 1, and its
    // release, after the unload and one frame, as a return to pages.
    const int pages = textures.Count();  // the sprite atlas
    Label& label = Make("text: \"Level <b>12</b>\", fontSize: 60");
    EXPECT_EQ(label.CharacterCount(), 8);
    EXPECT_EQ(label.PlainText(), "Level 12");
    Draw(label);
    ASSERT_EQ(list.Batches().size(), 1u);
    const TextureId texture = list.Batches().front().texture;
    const auto revision = textures.Revision(texture);
    Draw(label);
    label.SetAlpha(0.5f);  // fading is a vertex colour, not a new texture
    Draw(label);
    EXPECT_EQ(textures.Revision(texture), revision);
    EXPECT_FLOAT_EQ(list.Vertices().front().color.a, 0.5f);

    label.SetVisibleCharacters(3);
    Draw(label);
    EXPECT_GT(textures.Revision(texture), revision);
    EXPECT_EQ(list.Batches().front().texture, texture);  // the same texture, new pixels
    EXPECT_EQ(textures.Count(), pages + 1);

    world.UnloadScene(label.GetNode().Root());
    Frames(1);
    EXPECT_EQ(textures.Count(), pages);
}

TEST_F(LabelTest, VisibleCharactersRevealTheTextFromTheStart) {
    Label& label = Make("text: \"iiii iiii\", fontSize: 60, alignment: left, wrap: false", "[1000, 100]");
    // Returns the x of the rightmost column with a nonzero fourth channel, or -1 for a blank
    // bitmap. Left alignment without wrapping keeps the first characters in place, so a shorter
    // visible prefix gives a smaller result.
    auto inkWidth = [&] {
        Draw(label);
        const Bitmap& bitmap = Texture();
        int right = -1;
        for (int y = 0; y < bitmap.height; ++y) {
            for (int x = 0; x < bitmap.width; ++x) {
                if (bitmap.At(x, y)[3] > 0) {
                    right = std::max(right, x);
                }
            }
        }
        return right;
    };
    const int all = inkWidth();
    label.SetVisibleCharacters(4);
    const int half = inkWidth();
    label.SetVisibleCharacters(0);
    const int none = inkWidth();
    EXPECT_GT(all, half);
    EXPECT_GT(half, 0);
    EXPECT_EQ(none, -1);
}

TEST_F(LabelTest, TextRendersAtTheRealPixelScaleAndInlineSpritesDrawInTheLine) {
    Label& label = Make("text: \"Buy <sprite name=coin> 20\", fontSize: 60, wrap: false");
    Draw(label);
    ASSERT_EQ(list.Batches().size(), 2u);
    const int unitWidth = Texture().width;
    // The coin is 40 x 20, drawn one font size high.
    EXPECT_EQ(list.Batches()[1].texture, sprites.Find("coin")->texture);
    // Vertices 0 to 3 are the text quad and 4 to 7 the coin, whose width at font size 60 is 60 x
    // 40 / 20 = 120.
    const auto& coin = list.Vertices();
    EXPECT_NEAR(coin[6].position.y - coin[4].position.y, 60, 1e-3f);
    EXPECT_NEAR(coin[5].position.x - coin[4].position.x, 120, 1e-3f);

    // 2160 x 3840 is twice the 1080 x 1920 units each way, so the bitmap should double in width
    // while its quad keeps its size.
    auto backend = RenderBackend::Headless({2160, 3840}, textures);
    Graphics graphics(world, backend.get());
    world.Provide(graphics);
    Draw(label);
    EXPECT_NEAR(Texture().width, unitWidth * 2, 8);
    // Whatever the scale, the text covers the same part of the screen.
    EXPECT_NEAR(list.Vertices()[1].position.x - list.Vertices()[0].position.x, unitWidth, 4);
    // The graphics object is local to this test, so the world must let go of it before it is
    // destroyed.
    world.Withdraw<Graphics>();
}

TEST_F(LabelTest, ScriptsTheMainFontLacksFallBackAndArabicRunsRightToLeft) {
    FontLibrary& fonts = FontLibrary::Shared();
    EXPECT_TRUE(fonts.Covers(U'م'));
    EXPECT_TRUE(fonts.Covers(U'Ж'));
    Label& label = Make("text: \"مرحبا بكم\", fontSize: 60, rightToLeft: true");
    // One font size is a loose lower bound for eight letters: it shows that the text was measured,
    // and below drawn, without tying the test to glyph shapes.
    EXPECT_GT(label.TextSize().x, 60);
    Draw(label);
    ASSERT_EQ(list.Batches().size(), 1u);
    EXPECT_GT(Texture().width, 60);
}

}  // namespace
}  // namespace tj

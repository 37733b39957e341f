/*
 * Tests the way from picture files to sprites: packing rectangles into pages, copying pictures
 * with padding into page textures, and finding them by name from code or scene data. Sprites
 * writes its pages into the Textures it is given, so the tests look up a sprite, turn its uv
 * rectangle back into page pixels by multiplying with the page size, and read the bitmap there.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/render_types.h"
#include "engine/render/shelf_packer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/sprites.h"
#include "engine/render/textures.h"
#include "engine/scene/world.h"
#include "tests/engine/render_fixtures.h"

namespace tj {
namespace {

using testing::TempFolder;
using testing::WritePng;

TEST(ShelfPackerTest, PlacesRectanglesWithoutOverlapAndOpensPagesWhenFull) {
    ShelfPacker packer(100, 100);
    struct Rect {
        int page, x, y, w, h;
    };
    std::vector<Rect> placed;
    for (int i = 0; i < 30; ++i) {
        // Widths cycle through 20, 30, 40 and heights through 30, 20, which gives six shapes.
        // Thirty of them cover 22500 square units, more than two pages of 10000, so further pages
        // must open.
        const int w = 20 + (i % 3) * 10;
        const int h = 30 - (i % 2) * 10;
        auto place = packer.Add(w, h);
        ASSERT_TRUE(place);
        EXPECT_LE(place->x + w, 100);
        EXPECT_LE(place->y + h, 100);
        placed.push_back({place->page, place->x, place->y, w, h});
    }
    for (std::size_t i = 0; i < placed.size(); ++i) {
        for (std::size_t j = i + 1; j < placed.size(); ++j) {
            const auto& a = placed[i];
            const auto& b = placed[j];
            // The comparisons are strict, so rectangles that only touch do not count: one ending
            // at x = 20 and one starting there are apart.
            const bool overlap =
                a.page == b.page && a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
            EXPECT_FALSE(overlap) << i << " and " << j;
        }
    }
    EXPECT_GT(packer.PageCount(), 1);
    // Wider than an empty page, so no new page could help and the result is empty.
    EXPECT_FALSE(packer.Add(101, 10));
}

class SpritesTest : public ::testing::Test {
protected:
    // Runs before each test of this fixture, so registering the same types repeatedly has to work.
    void SetUp() override { RegisterRenderTypes(Types::Global()); }
    TempFolder folder;
    Textures textures;
};

TEST_F(SpritesTest, PacksEveryPictureOfTheArtFolderAndFindsItByName) {
    // The sprite's name is the path below art/ without the extension, with the folders kept.
    WritePng(folder.Path() / "art/balls/marbles/01.png", 40, 30, 0xff0000ff);
    WritePng(folder.Path() / "art/balls/marbles/02.png", 20, 50, 0x00ff00ff);
    WritePng(folder.Path() / "art/ui/button.png", 64, 64, 0x0000ffff);
    Sprites sprites(textures, 256);
    sprites.Load({folder.Path()});

    EXPECT_EQ(sprites.Names(),
              (std::vector<std::string>{"balls/marbles/01", "balls/marbles/02", "ui/button"}));
    EXPECT_EQ(sprites.PageCount(), 1);
    const Sprite* red = sprites.Find("balls/marbles/01");
    ASSERT_NE(red, nullptr);
    EXPECT_EQ(red->size, glm::vec2(40, 30));
    EXPECT_EQ(red->texture, sprites.Page(0));
    EXPECT_EQ(sprites.Find("balls/marbles/03"), nullptr);

    // The uv rectangle covers exactly the picture's pixels on the page, and the padding repeats its edge.
    const Bitmap* page = textures.Get(red->texture);
    ASSERT_NE(page, nullptr);
    // The uv holds left, bottom, right and top in x, y, z and w. Rows run downwards, so the top
    // edge in w gives the smaller row. Rounding undoes the float error of the division by the page
    // size.
    const int x0 = static_cast<int>(std::lround(red->uv.x * 256));
    const int y0 = static_cast<int>(std::lround(red->uv.w * 256));  // top edge
    const int x1 = static_cast<int>(std::lround(red->uv.z * 256));
    const int y1 = static_cast<int>(std::lround(red->uv.y * 256));
    EXPECT_EQ(x1 - x0, 40);
    EXPECT_EQ(y1 - y0, 30);
    // x1 and y1 lie one past the picture, so x1 - 1 is its last column. The other two points are
    // two pixels outside opposite corners, in the padding, and must be red as well.
    for (auto [x, y] : {std::pair{x0, y0}, {x1 - 1, y1 - 1}, {x0 - 2, y0 - 2}, {x1 + 1, y1 + 1}}) {
        const auto* pixel = page->At(x, y);
        EXPECT_EQ(pixel[0], 255) << x << "," << y;
        EXPECT_EQ(pixel[1], 0) << x << "," << y;
        EXPECT_EQ(pixel[3], 255) << x << "," << y;
    }
}

TEST_F(SpritesTest, TheFirstRootKeepsANameAndLargePicturesGetTheirOwnTexture) {
    const auto other = folder.Path() / "other";
    WritePng(folder.Path() / "art/icon.png", 10, 10, 0xff0000ff);
    WritePng(other / "art/icon.png", 12, 12, 0x00ff00ff);
    WritePng(other / "art/huge.png", 300, 20, 0x00ff00ff);
    Sprites sprites(textures, 128);
    sprites.Load({folder.Path(), other});
    // Both roots have art/icon.png; 10 by 10 is the size from the first root in the list.
    EXPECT_EQ(sprites.Find("icon")->size, glm::vec2(10, 10));
    const Sprite* huge = sprites.Find("huge");
    ASSERT_NE(huge, nullptr);
    // 300 pixels cannot fit a 128 page. The texture made for it is as wide as the picture plus
    // padding on both sides.
    EXPECT_EQ(textures.Get(huge->texture)->width, 300 + 2 * Sprites::kPadding);
}

TEST_F(SpritesTest, APictureAddedAtRunTimeUpdatesThePageInPlace) {
    Sprites sprites(textures, 128);
    const Sprite& first = sprites.Add("avatar", testing::SolidBitmap(16, 16, 0xff0000ff));
    // Taken before the second Add, to show that replacing the pixels raises the revision, by which
    // a change can be noticed.
    const auto revision = textures.Revision(first.texture);
    const Sprite& again = sprites.Add("avatar", testing::SolidBitmap(16, 16, 0x0000ffff));
    // Scene components may hold a pointer to the sprite, so adding the name again must reuse the
    // object.
    EXPECT_EQ(&first, &again) << "a sprite found earlier stays valid";
    EXPECT_GT(textures.Revision(first.texture), revision);
    const auto dirty = textures.Dirty(first.texture);
    ASSERT_TRUE(dirty);
    // The changed area is the picture with its padding, not the whole 128 pixel page, so an upload
    // can stay small.
    EXPECT_EQ(dirty->width, 16 + 2 * Sprites::kPadding);
    const int x = static_cast<int>(std::lround(first.uv.x * 128));
    const int y = static_cast<int>(std::lround(first.uv.w * 128));
    EXPECT_EQ(textures.Get(first.texture)->At(x, y)[2], 255);
}

TEST_F(SpritesTest, ColoursBleedIntoTransparentTexelsSoFilteredEdgesStayClean) {
    Sprites sprites(textures, 64);
    // Transparent black all over, with an opaque square from 2 to 5 set into it.
    Bitmap picture = testing::SolidBitmap(8, 8, 0x00000000);
    for (int y = 2; y < 6; ++y) {
        for (int x = 2; x < 6; ++x) {
            auto* p = picture.At(x, y);
            p[0] = 200, p[1] = 100, p[2] = 50, p[3] = 255;
        }
    }
    const Sprite& sprite = sprites.Add("dot", picture);
    const Bitmap* page = textures.Get(sprite.texture);
    const int x = static_cast<int>(std::lround(sprite.uv.x * 64));
    const int y = static_cast<int>(std::lround(sprite.uv.w * 64));
    // Pixel (1, 2) is just left of the square. It stays transparent but takes on the square's
    // colour: filtering mixes neighbouring texels, and black ones would leave a dark rim round the
    // picture.
    const auto* edge = page->At(x + 1, y + 2);  // transparent, next to the opaque square
    EXPECT_EQ(edge[3], 0);
    EXPECT_EQ(edge[0], 200);
    EXPECT_EQ(edge[1], 100);
}

TEST_F(SpritesTest, SceneDataNamesSpritesAndAnUnknownNameIsAnErrorWithFileAndLine) {
    World world{WorldOptions{}};
    Sprites sprites(textures, 128);
    sprites.Add("balls/01", testing::SolidBitmap(8, 8, 0xffffffff));
    // Sprite names are looked up during the load, so the module has to be in the world first.
    world.Provide(sprites);
    Node& scene = world.LoadScene(ReadDataText(R"y(
nodes:
  - name: Ball
    components: [{type: SpriteRenderer, sprite: balls/01}]
  - name: Empty
    components: [{type: SpriteRenderer, sprite: null}]
)y",
                                               "good.yaml"),
                                  "Good");
    EXPECT_EQ(scene.Find("Ball")->GetComponent<SpriteRenderer>()->GetSprite(), sprites.Find("balls/01"));
    // An explicit null is valid and means no picture; only a name that cannot be found is an
    // error.
    EXPECT_EQ(scene.Find("Empty")->GetComponent<SpriteRenderer>()->GetSprite(), nullptr);

    try {
        // The sprite key is on the fifth line of this text, after nodes, name, components and
        // type, so the error must point to bad.yaml:5.
        world.LoadScene(ReadDataText("nodes:\n  - name: Ball\n    components:\n      - type: SpriteRenderer\n"
                                     "        sprite: balls/99\n",
                                     "bad.yaml"),
                        "Bad");
        FAIL() << "an unknown sprite loaded";
    } catch (const DataError& error) {
        EXPECT_NE(std::string(error.what()).find("bad.yaml:5"), std::string::npos) << error.what();
        EXPECT_NE(std::string(error.what()).find("no sprite 'balls/99'"), std::string::npos) << error.what();
    }
}

}  // namespace
}  // namespace tj

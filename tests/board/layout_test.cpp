/*
 * Checks where bottles are placed, first through the pure layout functions and then on the real
 * gameplay screen for every count from 2 to 16. Flask() supplies the shared metrics, which a test
 * copies and changes when it needs another aspect or more UI space. The pure tests compare world
 * units centred on x = 0. The last test projects each bottle through the board's camera and
 * compares pixels on a 1080 by 1920 screen with the edges of the HUD's bars.
 */
#include <gtest/gtest.h>

#include <numeric>

#include "board/layout/board_layout.h"
#include "board/layout/bottle_display.h"
#include "board/manager/bottle_manager.h"
#include "board/views/balls_controller.h"
#include "board/views/bottle_view.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/rect.h"
#include "puzzle/bottle/bottle_controller.h"
#include "tests/board/board_fixture.h"

namespace tj {
namespace {

// A bottle one unit wide and 530/180, about 2.94, units high. The other fields keep the defaults
// of BoardMetrics, so the expectations below rest on those as well.
BoardMetrics Flask() {
    BoardMetrics metrics;
    metrics.bottleSize = {1, 530.0f / 180};
    metrics.verticalUiSpace = 5;
    return metrics;
}

TEST(BoardLayoutTest, RowsFollowTheBottleCount) {
    struct Case {
        int bottles;
        int rows;
        std::array<int, 2> perRow;
    };
    // An odd count puts the extra bottle in the first row, as 7 gives {4, 3}. With one row the
    // second entry is not a count of placed bottles: five bottles give {5, 4} and still only five
    // positions.
    for (const auto& [bottles, rows, perRow] : std::initializer_list<Case>{{2, 1, {2, 2}},
                                                                           {5, 1, {5, 4}},
                                                                           {6, 2, {3, 3}},
                                                                           {7, 2, {4, 3}},
                                                                           {9, 2, {5, 4}},
                                                                           {14, 2, {7, 7}},
                                                                           {15, 2, {8, 7}},
                                                                           {16, 2, {8, 8}}}) {
        const BoardLayout layout = AutomaticLayout(bottles, BoardLayoutSettings{}, Flask());
        EXPECT_EQ(layout.rows, rows) << bottles;
        EXPECT_EQ(layout.bottlesPerRow, perRow) << bottles;
        EXPECT_EQ(static_cast<int>(layout.positions.size()), bottles);
    }
    // Each length is half the count rounded up: 6 gives 3, 7 gives 4 and 15 gives 8. The 7 passed
    // as second argument is therefore no upper limit on the result.
    std::vector<int> lengths;
    for (int n = 6; n <= 16; ++n) {
        lengths.push_back(RowLength(n, 7));
    }
    EXPECT_EQ(lengths, (std::vector<int>{3, 4, 4, 5, 5, 6, 6, 7, 7, 8, 8}));
    EXPECT_TRUE(AutomaticLayout(0, BoardLayoutSettings{}, Flask()).positions.empty());
}

TEST(BoardLayoutTest, ATallScreenSpreadsTheRowOverTheWidthAndAWideOnePacksIt) {
    BoardMetrics tall = Flask();
    tall.aspect = 1920.0f / 1080;
    tall.verticalUiSpace = 12;  // much room taken above and below: the height decides
    const BoardLayout spread = AutomaticLayout(3, BoardLayoutSettings{}, tall);
    ASSERT_TRUE(spread.heightDecides);
    // The orthographic size is half the visible height and the aspect is height over width, so
    // this is the visible width. Three slots of a third each have their centres at minus a third,
    // zero and plus a third of it.
    const float visible = 2 * spread.orthographicSize / tall.aspect;
    EXPECT_NEAR(spread.positions[0].x, -visible / 3, 1e-4f) << "three equal slots over the visible width";
    EXPECT_NEAR(spread.positions[2].x, visible / 3, 1e-4f);

    const BoardLayout packed = AutomaticLayout(5, BoardLayoutSettings{}, Flask());
    ASSERT_FALSE(packed.heightDecides);
    // A bottle of width 1 plus a gap of 0.1. With five bottles packed like this the middle one,
    // index 2, stands at x = 0.
    EXPECT_NEAR(packed.positions[1].x - packed.positions[0].x, 1.1f, 1e-4f)
        << "bottle widths with gaps of sx";
    EXPECT_NEAR(packed.positions[2].x, 0, 1e-4f);
}

TEST(BoardLayoutTest, TheShorterRowIsCentredUnderTheLongerOne) {
    // Odd counts give rows of unequal length, such as 4 and 3 for seven bottles. A mean x of zero
    // in each row shows that it is centred, whatever spacing the width or the height led to.
    for (int bottles : {7, 9, 11, 13, 15}) {
        for (float uiSpace : {0.0f, 14.0f}) {  // width decides, then height decides
            BoardMetrics metrics = Flask();
            metrics.verticalUiSpace = uiSpace;
            const BoardLayout layout = AutomaticLayout(bottles, BoardLayoutSettings{}, metrics);
            const int first = layout.bottlesPerRow[0];
            float top = 0;
            float bottom = 0;
            for (int i = 0; i < bottles; ++i) {
                (i < first ? top : bottom) += layout.positions[static_cast<std::size_t>(i)].x;
            }
            EXPECT_NEAR(top / static_cast<float>(first), 0, 1e-4f) << bottles;
            EXPECT_NEAR(bottom / static_cast<float>(bottles - first), 0, 1e-4f) << bottles;
        }
    }
}

TEST(BoardLayoutTest, TheBannerHasAFloorAndALargeBannerLowersTheRows) {
    const BannerHeights small = AdjustBannerHeight(100);
    EXPECT_FLOAT_EQ(small.bannerHeight, 200);
    EXPECT_FLOAT_EQ(small.Ratio(), 1);
    const BannerHeights large = AdjustBannerHeight(300);
    EXPECT_FLOAT_EQ(large.bannerHeight, 365);
    EXPECT_FLOAT_EQ(large.Ratio(), 365.0f / 275);
    EXPECT_FLOAT_EQ(large.maxBannerHeight, 345);
    // The ratio does not rise steadily with the height: a height of 200 gives 1, 250 gives about
    // 0.91 and 365 about 1.33.
    const BannerHeights middle = AdjustBannerHeight(200);
    EXPECT_FLOAT_EQ(middle.bannerHeight, 250);
    EXPECT_FLOAT_EQ(middle.Ratio(), 250.0f / 275) << "250 is not below the reference";
}

TEST(BoardLayoutTest, ACustomGridLargerThanThePoolIsRefused) {
    // Three rows of six need 18 bottles and the pool has 16, so no layout comes back. Two rows of
    // three fit, and positions run row by row from the top: 0 to 2 are the upper row, 3 to 5 the
    // lower.
    EXPECT_FALSE(CustomGridLayout(3, 6, 16, Flask(), 0.1f).has_value());
    const auto grid = CustomGridLayout(2, 3, 16, Flask(), 0.1f);
    ASSERT_TRUE(grid.has_value());
    ASSERT_EQ(grid->positions.size(), 6u);
    EXPECT_NEAR(grid->positions[0].x + grid->positions[2].x, 0, 1e-4f);
    EXPECT_GT(grid->positions[0].y, grid->positions[3].y);
    // An empty grid is not a refusal: the optional holds a layout that has no positions.
    EXPECT_TRUE(CustomGridLayout(0, 0, 16, Flask(), 0.1f)->positions.empty());
}

/// Every board size on the real gameplay screen: centred, between the HUD's bars, above the banner, with
/// room above the top row for a lifted ball, and as large as the width or the height allows.
TEST(BoardLayoutTest, EveryBoardFromTwoToSixteenBottlesFitsTheScreen) {
    testing::BoardWorld board;
    Rect& top = *board.Scene().FindDeep("TopBar")->GetComponent<Rect>();
    Rect& bottom = *board.Scene().FindDeep("BottomBar")->GetComponent<Rect>();
    for (int count = 2; count <= 16; ++count) {
        std::vector<std::vector<int>> rows(static_cast<std::size_t>(count), std::vector<int>{0, 0, 0, 1});
        board.Start(rows);
        const Camera& camera = board.BoardCamera();
        // Screen y grows upwards, so the free room runs from the bottom bar's upper edge to the
        // top bar's lower edge.
        const float freeTop = top.ScreenBounds().min.y;
        const float freeBottom = bottom.ScreenBounds().max.y;
        EXPECT_GE(freeBottom, 200 + 200) << "the bottom bar sits on the banner's room";
        // Each extreme starts at the opposite edge of the screen, so that the first bottle
        // measured replaces it.
        float left = 1080;
        float right = 0;
        float highest = 0;
        float lowest = 1920;
        float sum = 0;
        for (int i = 0; i < count; ++i) {
            glm::vec2 corners[4];
            board.View(i).Outline()->WorldCorners(corners);
            // Corners 0 and 2 are diagonal: the lower left and the upper right of the glass.
            const glm::vec2 low = camera.WorldToScreen(corners[0]);
            const glm::vec2 high = camera.WorldToScreen(corners[2]);
            const BallsController& balls = board.Balls(i);
            // The lift position is the ball's centre in the bottle's own space, so half the ball's
            // scale is added to reach its top before the point goes to world and then to screen
            // coordinates.
            const float ballTop = camera
                                      .WorldToScreen(board.Bottle(i).GetNode().TransformPoint(
                                          {0, balls.BallLiftPosition() + balls.BallScale() / 2}))
                                      .y;
            EXPECT_LE(ballTop, freeTop)
                << count << " bottles: a lifted ball of bottle " << i << " meets the top bar";
            EXPECT_GE(low.y, freeBottom) << count << " bottles: bottle " << i << " meets the bottom bar";
            highest = std::max(highest, ballTop);
            lowest = std::min(lowest, low.y);
            left = std::min(left, low.x);
            right = std::max(right, high.x);
            sum += (low.x + high.x) / 2;
        }
        EXPECT_GE(left, 0) << count;
        EXPECT_LE(right, 1080) << count;
        EXPECT_NEAR(sum / static_cast<float>(count), 540, 1) << count << " bottles are centred";
        const float usedWidth = (right - left) / 1080;
        const float usedHeight = (highest - lowest) / (freeTop - freeBottom);
        // A board is limited by the width or by the height, so filling one of them well is enough.
        // Without this check a board of tiny bottles would pass every test above.
        EXPECT_TRUE(usedWidth > 0.7f || usedHeight > 0.55f)
            << count << " bottles use " << usedWidth << " of the width and " << usedHeight
            << " of the height";
    }
}

}  // namespace
}  // namespace tj

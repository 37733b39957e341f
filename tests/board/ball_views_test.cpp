/*
 * Checks the ball views of a bottle on a running BoardWorld: how they are built from slot codes,
 * taken off, recoloured and moved when the bottle's shape changes. Code lists given to Initialize
 * run bottom first, while GetTopBallByIndex counts from the top, so with four balls index 3 is the
 * bottom one. Sprites are compared by name. The shuffle test stands apart and needs no board.
 */
#include <gtest/gtest.h>

#include "board/views/ball.h"
#include "board/views/ball_model_set.h"
#include "board/views/balls_controller.h"
#include "board/views/bottle_configuration_manager.h"
#include "board/views/bottle_view.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/node.h"
#include "puzzle/bottle/bottle.h"
#include "puzzle/bottle/bottle_controller.h"
#include "tests/board/board_fixture.h"

namespace tj {
namespace {

using testing::BoardWorld;

// A missing ball or sprite gives an empty name, so the comparison fails with a readable message
// and the test does not crash.
std::string SpriteName(const Ball* ball) {
    return ball != nullptr && ball->ContentSprite() != nullptr ? ball->ContentSprite()->name : "";
}

TEST(BallViewsTest, BallsAreBuiltFromTheSlotCodesWithHiddenBallsAndReused) {
    BoardWorld board;
    board.Start({{0, 0, 0, 0}});
    BallsController& balls = board.Balls(0);
    // A code of -1 is a ball whose colour is hidden and it still counts, while 0 is an empty slot.
    // This list therefore makes four balls and {2, 2, 0, 0} further down makes two.
    const std::vector<int> hidden{5, 3, -1, -1};  // bottom first
    balls.Initialize(&board.Bottle(0).GetBottle(), &board.Bottle(0), hidden);
    ASSERT_EQ(balls.BallsAmount(), 4);
    EXPECT_EQ(SpriteName(balls.GetTopBallByIndex(3)), "balls/marbles/05");
    EXPECT_EQ(SpriteName(balls.GetTopBallByIndex(2)), "balls/marbles/03");
    EXPECT_EQ(SpriteName(balls.GetTopBallByIndex(1)), "balls/marbles/hidden");
    EXPECT_EQ(SpriteName(balls.GetTopBallByIndex(0)), "balls/marbles/hidden");
    // A lower ball covers the one above it.
    EXPECT_EQ(balls.GetTopBallByIndex(0)->ContentOrder(), 3);
    EXPECT_EQ(balls.GetTopBallByIndex(3)->ContentOrder(), 6);
    // One above its own ball's 6, so the fading old colour is drawn over the new one.
    EXPECT_EQ(balls.GetTopBallByIndex(3)->BallContentFake()->SortingOrder(), 7);

    Ball* bottom = balls.GetTopBallByIndex(3);
    Ball* second = balls.GetTopBallByIndex(2);
    const std::vector<int> two{2, 2, 0, 0};
    balls.Initialize(&board.Bottle(0).GetBottle(), &board.Bottle(0), two);
    board.Step();
    ASSERT_EQ(balls.BallsAmount(), 2);
    // Reuse goes by slot from the bottom: the ball that was index 3 of four is now index 1 of two.
    EXPECT_EQ(balls.GetTopBallByIndex(1), bottom) << "existing ball objects are reused";
    EXPECT_EQ(balls.GetTopBallByIndex(0), second);
    EXPECT_EQ(SpriteName(second), "balls/marbles/02");
    EXPECT_EQ(balls.GetTopBallByIndex(2), nullptr);
}

TEST(BallViewsTest, TakingTopBallsHandsThemOutTopFirst) {
    BoardWorld board;
    board.Start({{1, 2, 3, 4}});
    BallsController& balls = board.Balls(0);
    Ball* a = balls.GetTopBallByIndex(3);
    Ball* b = balls.GetTopBallByIndex(2);
    Ball* c = balls.GetTopBallByIndex(1);
    Ball* d = balls.GetTopBallByIndex(0);
    EXPECT_EQ(balls.GetTopBallByIndex(4), nullptr);
    // The balls were noted beforehand because indices shift as balls leave: the bottom one goes
    // from index 3 to index 1.
    const auto& taken = balls.RemoveTopBalls(2);
    ASSERT_EQ(taken.size(), 2u);
    EXPECT_EQ(taken[0].Get(), d);
    EXPECT_EQ(taken[1].Get(), c);
    EXPECT_EQ(balls.GetTopBall(), b);
    EXPECT_EQ(balls.GetTopBallByIndex(1), a);
}

TEST(BallViewsTest, ANewColourCrossFadesAndAnInstantOneEndsTheFade) {
    BoardWorld board;
    board.Start({{0, 0, 0, 1}});
    Ball& ball = *board.Balls(0).GetTopBall();
    board.Balls(0).SetBallColor(0, 4);
    board.StepSeconds(0.2);
    EXPECT_EQ(SpriteName(&ball), "balls/marbles/04");
    ASSERT_TRUE(ball.BallContentFake()->Enabled());
    EXPECT_EQ(ball.BallContentFake()->GetSprite()->name, "balls/marbles/01")
        << "the old colour fades out above";
    // The bounds leave out both ends of the fade, so a colour that jumps at once or never fades
    // fails.
    EXPECT_GT(ball.BallContentFake()->GetColor().a, 0.1f);
    EXPECT_LT(ball.BallContentFake()->GetColor().a, 0.9f);
    board.Balls(0).SetBallColorInstant(0, 6);
    board.Step();
    EXPECT_EQ(SpriteName(&ball), "balls/marbles/06");
    EXPECT_FALSE(ball.BallContentFake()->Enabled()) << "the old colour is gone at once";
}

TEST(BallViewsTest, AShuffleIsAPermutationThatASeedRepeats) {
    const std::vector<int> items{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    const auto once = BallModelSet::Shuffle(items, 4200);
    EXPECT_EQ(once, BallModelSet::Shuffle(items, 4200));
    EXPECT_NE(once, BallModelSet::Shuffle(items, 4300));
    EXPECT_NE(once, items);
    // Sorting gives the input back only if no item was lost or doubled.
    auto sorted = once;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, items);
    EXPECT_EQ(BallModelSet::Shuffle(std::vector<int>{7}, 1), std::vector<int>{7});
}

TEST(BallViewsTest, AThemeChangeReshapesEveryBottleOfThePoolInPlayOrNot) {
    BoardWorld board;
    board.Start({{0, 0, 1, 1}, {0, 0, 0, 0}});
    auto* shapes = board.Scene().FindDeep("Board")->GetComponent<BottleConfigurationManager>();
    // Bottle 15 is not among the two on this board. Its old height is kept to show that bottles
    // out of play are reshaped too.
    const float flaskBottom = board.Balls(15).SlotHeight(0);
    shapes->SetBottlesConfiguration(3);  // the vase
    const BottleConfigurationData& vase = *shapes->Configuration(3);
    for (int i : {0, 1, 15}) {
        // The positions are listed top first, so slot 0 at the bottom is entry 3.
        EXPECT_FLOAT_EQ(board.Balls(i).SlotHeight(0), vase.ballsPositions[3]) << i;
        EXPECT_EQ(board.View(i).Outline()->GetSprite()->name, "bottles/vase/front");
    }
    EXPECT_NE(board.Balls(15).SlotHeight(0), flaskBottom);
    // Bottle 0 holds two balls, so its top one lies in slot 1, which is entry 2.
    EXPECT_FLOAT_EQ(board.Balls(0).GetTopBall()->GetNode().LocalPosition().y, vase.ballsPositions[2]);
}

}  // namespace
}  // namespace tj

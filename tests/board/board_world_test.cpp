#include <gtest/gtest.h>

#include "board/animation/ball_highlighter.h"
#include "board/manager/bottle_manager.h"
#include "board/views/ball.h"
#include "board/views/balls_controller.h"
#include "engine/scene/node.h"
#include "puzzle/bottle/bottle.h"
#include "puzzle/bottle/bottle_controller.h"
#include "tests/board/board_fixture.h"

namespace tj {
namespace {

using testing::BoardWorld;

TEST(BoardWorldTest, TwoTapsThroughTheRealInputPourTheTopRunAndItLands) {
    BoardWorld board;
    board.Start({{0, 1, 1, 2}, {0, 0, 0, 1}, {0, 0, 0, 0}});
    ASSERT_EQ(board.Manager().ActiveBottles(), 3);

    board.TapBottle(0);
    EXPECT_EQ(board.Selected(), 0) << "the first tap selects the bottle";
    const float rest = board.Balls(0).GetTopBall()->GetNode().LocalPosition().y;
    board.Step(3);
    EXPECT_GT(board.Balls(0).GetTopBall()->GetNode().LocalPosition().y, rest) << "the top run rises at once";

    board.TapBottle(1);
    EXPECT_EQ(board.Selected(), -1) << "the second tap starts the pour and clears the selection";
    EXPECT_TRUE(board.Manager().IsTransferring());
    ASSERT_TRUE(board.Settle());
    EXPECT_EQ(board.Codes(0), (std::vector<int>{2}));
    EXPECT_EQ(board.Codes(1), (std::vector<int>{1, 1, 1}));
    EXPECT_EQ(board.Balls(1).BallsAmount(), 3);
    EXPECT_EQ(board.Balls(0).BallsAmount(), 1);
    EXPECT_EQ(board.Number("TransferringBottles"), 0);
    EXPECT_FALSE(board.Flag("IsTransferring"));
}

}  // namespace
}  // namespace tj

/*
 * Catches the board at awkward moments, such as a tap during a pour, a lift cut short or a level
 * start with balls still moving, and checks that no ball is lost, doubled or left hanging. The
 * tests tap and step a few frames through BoardWorld, act in the middle of the motion, then look
 * at codes, ball counts and positions, often after Settle. The frame counts matter, since they
 * decide whether a lift or pour is still running when the next act comes.
 */
#include <gtest/gtest.h>

#include "board/animation/ball_highlighter.h"
#include "board/animation/bottle_animator.h"
#include "board/animation/motion.h"
#include "board/hud/ui_manager.h"
#include "board/manager/bottle_manager.h"
#include "board/selection/bottle_selector.h"
#include "board/selection/inversion_bottle_selection.h"
#include "board/views/ball.h"
#include "board/views/balls_controller.h"
#include "engine/render/particle_system.h"
#include "engine/scene/node.h"
#include "engine/ui/selectable.h"
#include "framework/events/event_assets.h"
#include "framework/variables/variable_kinds.h"
#include "puzzle/bottle/bottle.h"
#include "puzzle/bottle/bottle_controller.h"
#include "tests/board/board_fixture.h"

namespace tj {
namespace {

using testing::BoardWorld;

// Counts across the whole world and not bottle by bottle, so a ball that no bottle holds any more
// is still found.
int BallObjects(World& world) {
    return static_cast<int>(world.FindAll<Ball>().size());
}

TEST(BoardFaultsTest, AnInversionTapWhileAPourRunsIsIgnoredAndCostsNothing) {
    BoardWorld board;
    board.Start({{0, 0, 1, 2}, {0, 0, 0, 0}, {1, 2, 1, 2}});
    int inverted = 0;
    board.Asset<SimpleEvent>("OnColorsInverted").Subscribe(board.Manager(), [&] { ++inverted; });
    board.TapBottle(0);
    board.TapBottle(1);
    ASSERT_TRUE(board.Manager().IsTransferring());
    auto* inversion = board.Scene().FindDeep("Board")->GetComponent<InversionBottleSelection>();
    board.Selector().ChangeSelectionAlgorithm(inversion);
    // Bottle 2 has no part in the pour and bottle 0 is its source; the inversion must ignore a tap
    // on either.
    board.TapBottle(2);
    board.TapBottle(0);
    EXPECT_EQ(inverted, 0);
    // Still the starting state: the row {1,2,1,2} is given top first and Codes answers bottom
    // first.
    EXPECT_EQ(board.Codes(2), (std::vector<int>{2, 1, 2, 1}));
    ASSERT_TRUE(board.Settle());
    // The inversion is not chosen again, so this tap also shows that the ignored ones did not use
    // it up.
    board.TapBottle(2);
    EXPECT_EQ(inverted, 1) << "at rest the same tap inverts";
    board.Selector().SetDefaultSelectionAlgorithm();
}

TEST(BoardFaultsTest, AStoppedLiftNeitherHoldsThePourNorLeavesBallsInMidAir) {
    BoardWorld board;
    board.Start({{0, 0, 1, 1}, {0, 0, 0, 0}});
    board.TapBottle(0);
    // A single frame starts the lift without finishing it, so the stop below meets a ball on its
    // way.
    board.Step();
    board.Highlighter().StopHighlight();
    BallsController& balls = board.Balls(0);
    EXPECT_FLOAT_EQ(balls.GetTopBall()->GetNode().LocalPosition().y, balls.BallLiftPosition())
        << "a stopped lift ends where it was going";
    EXPECT_FALSE(board.Highlighter().IsLifting(balls));
    board.TapBottle(1);
    // A pour still waiting for the stopped lift would use up the two seconds and make Settle
    // answer false.
    ASSERT_TRUE(board.Settle(2)) << "the pour does not wait for a lift that will never arrive";
    EXPECT_EQ(board.Codes(1), (std::vector<int>{1, 1}));
}

TEST(BoardFaultsTest, WhileAPourWaitsForItsLiftItsTwoBottlesIgnoreTaps) {
    BoardWorld board;
    board.Start({{0, 1, 1, 1}, {0, 0, 0, 1}, {0, 0, 1, 1}, {0, 0, 0, 0}});
    board.TapBottle(0);
    board.TapBottle(1);  // same frame: the lift has not arrived, so the pour waits for it
    ASSERT_TRUE(board.Manager().IsTransferring());
    board.TapBottle(1);
    board.TapBottle(3);
    EXPECT_EQ(board.Selected(), -1) << "the waiting target is not selected";
    board.TapBottle(2);
    // Bottle 1 holds one ball and has three coming, which makes four. The two from bottle 2 would
    // bring it to six in four slots.
    board.TapBottle(1);  // would overfill the waiting target
    EXPECT_EQ(board.Selected(), 2) << "the tap on the waiting target changes nothing";
    board.TapBottle(0);  // would pour into the waiting source
    EXPECT_EQ(board.Selected(), 2);
    board.TapBottle(2);
    ASSERT_TRUE(board.Settle());
    EXPECT_EQ(board.Codes(1), (std::vector<int>{1, 1, 1, 1}));
    EXPECT_EQ(board.Codes(0), (std::vector<int>{}));
    EXPECT_EQ(board.Codes(2), (std::vector<int>{1, 1}));
    EXPECT_EQ(board.Number("TransferringBottles"), 0);
}

TEST(BoardFaultsTest, ALevelStartEndsEverythingStillMovingOnTheBoard) {
    BoardWorld board;
    board.Start({{0, 0, 1, 1}, {0, 0, 0, 0}, {0, 2, 2, 2}, {0, 0, 0, 0}});
    board.TapBottle(2);
    board.Step();
    board.TapBottle(3);
    // With the pour from 2 to 3 under way, this picks up bottle 0 as well, so the new level has
    // both a pour and a lift to end.
    board.TapBottle(0);
    board.Step(6);
    ASSERT_TRUE(board.Manager().IsTransferring());
    ASSERT_EQ(board.Selected(), 0);

    board.Start({{0, 0, 3, 3}, {0, 0, 0, 3}, {0, 0, 0, 0}});
    EXPECT_EQ(board.Selected(), -1);
    EXPECT_FALSE(board.Manager().IsTransferring());
    EXPECT_EQ(board.Number("TransferringBottles"), 0);
    EXPECT_FALSE(board.Flag("IsTransferring"));
    EXPECT_TRUE(board.Highlighter().SelectedBottles().empty());
    // Goes one past the new level's three bottles, because bottle 3 was the target of the old pour
    // and must be cleared too.
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(board.Bottle(i).GetNode().GetComponent<BottleAnimator>()->PoursInFlight(), 0);
        EXPECT_EQ(board.Bottle(i).State().NumberOfTotalTransferredColors, 0);
    }
    // Leaves time for a stray ball of the old pours to turn up. The new board has two balls, one
    // and none, so exactly 3 may exist.
    board.Step(60);
    EXPECT_EQ(BallObjects(board.GetWorld()), 3)
        << "balls of the old pours are gone, the new board's are built";
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(board.Balls(i).BallsAmount(), board.Bottle(i).NumberOfColorsInBottle());
        EXPECT_TRUE(board.Bottle(i).CanSelect());
    }
    board.TapBottle(1);
    board.TapBottle(0);
    ASSERT_TRUE(board.Settle());
    EXPECT_EQ(board.Codes(0), (std::vector<int>{3, 3, 3}));
}

TEST(BoardFaultsTest, AnExtraBottleDestroysTheOldBallsOfItsPoolEntry) {
    BoardWorld board;
    board.Start({{1, 1, 2, 2}, {0, 0, 0, 0}});
    // Bottle 2 still holds the balls of an earlier, larger level.
    board.Balls(2).CreateBallsOnTop(3, 4);
    board.Step();
    // Counts the four balls of bottle 0 and the three left in bottle 2. Afterwards just those
    // three may be missing.
    const int before = BallObjects(board.GetWorld());
    board.Manager().GiveExtraBottle();
    board.Step();
    EXPECT_EQ(board.Manager().ActiveBottles(), 3);
    EXPECT_EQ(board.Balls(2).BallsAmount(), 0);
    EXPECT_EQ(BallObjects(board.GetWorld()), before - 3);
    EXPECT_EQ(board.Number("ExtraBottles"), 2);
}

TEST(BoardFaultsTest, EveryLevelStartButARestartWakesTheHudButtons) {
    BoardWorld board;
    auto* hud = board.Scene().FindDeep("Hud")->GetComponent<UiManager>();
    auto* restart = board.Scene().FindDeep("Restart")->GetComponent<Selectable>();
    // The buttons are switched off first, so that finding them awake later can only come from a
    // level start.
    hud->DisableUI();
    ASSERT_FALSE(restart->Interactable());
    board.Start({{0, 0, 1, 1}}, /*restart=*/true);
    EXPECT_FALSE(restart->Interactable()) << "a restart leaves the buttons as they were";
    board.Start({{0, 0, 1, 1}});
    EXPECT_TRUE(restart->Interactable()) << "a level from Home, the map or the win screen";
}

TEST(BoardFaultsTest, ADropWithTheViewBehindTheRunAndAPoolBottleOutOfPlayStayInRange) {
    BoardWorld board;
    board.Start({{0, 1, 1, 1}, {0, 0, 0, 0}});
    BallsController& balls = board.Balls(0);
    board.Highlighter().Highlight(balls);
    board.Step(20);
    board.Bottle(0).GetBottle().CurrentColorsInBottle = 0;  // the view count lags behind the run of three
    board.Highlighter().UnHighlight(balls);
    ASSERT_TRUE(board.Settle());
    // The lifted run is three balls in slots 0 to 2, so the top one must land in slot 2 although
    // the bottle's count says zero.
    EXPECT_FLOAT_EQ(balls.GetTopBall()->GetNode().LocalPosition().y, balls.SlotHeight(2));
    // A bottle of the pool that is not in play is still found.
    EXPECT_EQ(board.Highlighter().GetIndex(board.Balls(12)), 12);
    EXPECT_NO_THROW(board.Highlighter().Highlight(board.Balls(12)));
}

TEST(BoardFaultsTest, AnInstantPutDownRestoresASquashedBall) {
    BoardWorld board;
    board.Start({{0, 0, 0, 1}, {0, 0, 0, 0}});
    board.TapBottle(0);
    board.Step(20);
    board.TapBottle(0);  // the ball drops and squashes
    // Four frames into the drop the ball is still out of shape. The assertion below proves it, as
    // otherwise the scale checks could pass on a ball that was never squashed.
    board.Step(4);
    Node& ball = board.Balls(0).GetTopBall()->GetNode();
    ASSERT_NE(ball.LocalScale().x, ball.LocalScale().y) << "squashed while it falls";
    board.Asset<BottleClickEvent>("OnUnhighlightBottleInstant").Invoke(&board.Bottle(0));
    EXPECT_FLOAT_EQ(ball.LocalScale().x, board.Balls(0).BallScale());
    EXPECT_FLOAT_EQ(ball.LocalScale().y, board.Balls(0).BallScale());
    EXPECT_FLOAT_EQ(ball.LocalPosition().y, board.Balls(0).SlotHeight(0));
}

}  // namespace
}  // namespace tj

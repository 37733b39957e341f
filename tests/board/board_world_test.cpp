/*
 * Plays short levels on the real gameplay screen and checks what the board then holds, shows and
 * announces. Each test starts a BoardWorld with rows of codes, taps bottles or calls the manager,
 * and steps frames itself, since no time passes otherwise. Rows are written top first with 0 for
 * an empty slot, while Codes() answers bottom first and leaves the empty slots out. Events and
 * variables are reached by asset name, and a listener has to be subscribed before the action that
 * raises its event.
 */
#include <gtest/gtest.h>

#include "board/animation/ball_highlighter.h"
#include "board/animation/bottle_animator.h"
#include "board/layout/bottle_display.h"
#include "board/manager/bottle_manager.h"
#include "board/views/ball.h"
#include "board/views/balls_controller.h"
#include "board/views/bottle_view.h"
#include "engine/render/particle_system.h"
#include "engine/scene/node.h"
#include "framework/events/event_assets.h"
#include "framework/ui/ui_state.h"
#include "framework/variables/variable_kinds.h"
#include "puzzle/bottle/bottle.h"
#include "puzzle/bottle/bottle_controller.h"
#include "puzzle/bottle/bottle_events.h"
#include "puzzle/level/level_events.h"
#include "tests/board/board_fixture.h"

namespace tj {
namespace {

using testing::BoardWorld;

TEST(BoardWorldTest, TwoTapsThroughTheRealInputPourTheTopRunAndItLands) {
    BoardWorld board;
    // Bottle 0 holds a 2 at the bottom under a run of two 1s, and bottle 1 holds a single 1. The
    // pour moves the whole run, so the counts go from 3 and 1 to 1 and 3.
    board.Start({{0, 1, 1, 2}, {0, 0, 0, 1}, {0, 0, 0, 0}});
    ASSERT_EQ(board.Manager().ActiveBottles(), 3);

    board.TapBottle(0);
    EXPECT_EQ(board.Selected(), 0) << "the first tap selects the bottle";
    // Read after the tap, so the next check measures only the rise during the three frames that
    // follow.
    const float rest = board.Balls(0).GetTopBall()->GetNode().LocalPosition().y;
    board.Step(3);
    EXPECT_GT(board.Balls(0).GetTopBall()->GetNode().LocalPosition().y, rest) << "the top run rises at once";

    board.TapBottle(1);
    EXPECT_EQ(board.Selected(), -1) << "the second tap starts the pour and clears the selection";
    EXPECT_TRUE(board.Manager().IsTransferring());
    EXPECT_TRUE(board.GetWorld().IsBusy()) << "scripts that wait for the game to settle wait for the pour";
    ASSERT_TRUE(board.Settle());
    EXPECT_FALSE(board.GetWorld().IsBusy());
    EXPECT_EQ(board.Codes(0), (std::vector<int>{2}));
    EXPECT_EQ(board.Codes(1), (std::vector<int>{1, 1, 1}));
    EXPECT_EQ(board.Balls(1).BallsAmount(), 3);
    EXPECT_EQ(board.Balls(0).BallsAmount(), 1);
    // The pour is also published as named variables, and these must be back at rest together with
    // the manager's own state.
    EXPECT_EQ(board.Number("TransferringBottles"), 0);
    EXPECT_FALSE(board.Flag("IsTransferring"));
}

}  // namespace
}  // namespace tj

namespace tj {
namespace {

TEST(BoardWorldTest, ATapAnswersInTheNextFrame) {
    testing::BoardWorld board;
    board.Start({{0, 1, 1, 2}, {0, 0, 0, 0}});
    Node& top = board.Balls(0).GetTopBall()->GetNode();
    const float rest = top.LocalPosition().y;
    board.TapBottle(0);
    board.Step(1);
    EXPECT_GT(top.LocalPosition().y, rest);
    // Thirty frames are half a second at kFrame, by which time the lift must have ended exactly at
    // the bottle's lift height.
    board.Step(30);
    EXPECT_FLOAT_EQ(top.LocalPosition().y, board.Balls(0).BallLiftPosition());
    EXPECT_TRUE(board.Highlighter().IsLifted(board.Balls(0)));
    board.TapBottle(0);
    ASSERT_TRUE(board.Settle());
    // Slots count from the bottom starting at 0, so the top one of three balls rests in slot 2.
    EXPECT_FLOAT_EQ(top.LocalPosition().y, board.Balls(0).SlotHeight(2))
        << "a second tap on it drops the run";
    EXPECT_EQ(board.Selected(), -1);
}

TEST(BoardWorldTest, PoursOverlapAndACompletedBottleBurstsIntoConfetti) {
    testing::BoardWorld board;
    // Bottle 0 lacks one 1, which bottle 1 has on top. Bottle 3 has a run of two 3s for the empty
    // bottle 2, so the two pours share no bottle and may run together.
    board.Start({{0, 1, 1, 1}, {0, 0, 1, 2}, {0, 0, 0, 0}, {0, 3, 3, 2}});
    int filled = 0;
    // Bottle 0 adds 1 and any other bottle adds 100, so a total of exactly 1 proves both which
    // bottle was filled and that it was announced once.
    board.Asset<BottleFilledEvent>("OnBottleFilled")
        .Subscribe(board.Manager(),
                   [&](BottleController* bottle) { filled += bottle == &board.Bottle(0) ? 1 : 100; });
    board.TapBottle(1);
    board.TapBottle(0);  // one ball completes bottle 0
    board.Step(2);
    board.TapBottle(3);
    board.TapBottle(2);  // two balls into the empty bottle, while the first pour still flies
    // The burst is spread over several particle systems below the bottle's "Confetti" node, so
    // their counts are summed.
    auto confetti = [&](int index) {
        int particles = 0;
        for (auto* system :
             board.Bottle(index).GetNode().FindDeep("Confetti")->GetComponentsInChildren<ParticleSystem>()) {
            particles += system->ParticleCount();
        }
        return particles;
    };
    bool overlapped = false;
    int mostConfetti = 0;
    // The overlap and the peak of the burst are passing states that the final board no longer
    // shows, so they are sampled on each of the 60 frames, one second in all.
    for (int frame = 0; frame < 60; ++frame) {
        board.Step();
        overlapped =
            overlapped || (board.Bottle(1).GetNode().GetComponent<BottleAnimator>()->PoursInFlight() > 0 &&
                           board.Bottle(3).GetNode().GetComponent<BottleAnimator>()->PoursInFlight() > 0);
        mostConfetti = std::max(mostConfetti, confetti(0));
        EXPECT_EQ(confetti(3), 0);
    }
    EXPECT_TRUE(overlapped) << "the two pours were in flight at the same time";
    EXPECT_EQ(filled, 1) << "bottle 0 alone was completed, once";
    EXPECT_GT(mostConfetti, 40) << "every colour of the burst flew";
    EXPECT_EQ(board.Codes(2), (std::vector<int>{3, 3}));
    board.StepSeconds(2);
    EXPECT_EQ(confetti(0), 0) << "the burst is short";
}

TEST(BoardWorldTest, TheLastCompletedBottleEndsTheLevel) {
    testing::BoardWorld board;
    // Bottle 2 is complete from the start and bottle 0 needs one more 1. After the pour bottle 1
    // is empty, which must not hold back the win.
    board.Start({{0, 1, 1, 1}, {0, 0, 0, 1}, {2, 2, 2, 2}});
    int won = 0;
    board.Asset<SimpleEvent>("OnAllBottlesFilled").Subscribe(board.Manager(), [&] { ++won; });
    board.TapBottle(1);
    board.TapBottle(0);
    EXPECT_EQ(won, 0) << "not before the ball has landed";
    ASSERT_TRUE(board.Settle());
    EXPECT_EQ(won, 1);
}

}  // namespace
}  // namespace tj

namespace tj {
namespace {

TEST(BoardManagerTest, ABoardThatIsWonAlreadyEndsAtItsOwnStart) {
    testing::BoardWorld board;
    int won = 0;
    // Subscribed before Start, because the win is announced by the time Start returns; a later
    // listener would miss it.
    board.Asset<SimpleEvent>("OnAllBottlesFilled").Subscribe(board.Manager(), [&] { ++won; });
    board.Start({{1, 1, 1, 1}, {0, 0, 0, 0}});
    EXPECT_EQ(won, 1);
}

TEST(BoardManagerTest, AnExtraBottleWidensTheBoardUntilTheCapAndThenOffersToBuyOne) {
    testing::BoardWorld board;
    board.Start({{0, 1, 2, 3}, {0, 3, 2, 1}, {0, 0, 1, 2}, {0, 0, 3, 3}, {0, 0, 0, 0}});
    ASSERT_EQ(board.Display().RowsNumber(), 1);
    int offers = 0;
    board.Asset<BuyResourceEvent>("OnBuyResource").Subscribe(board.Manager(), [&](IntVariable* offered) {
        EXPECT_EQ(offered, &board.Asset<IntVariable>("ExtraBottles"))
            << "the offer sells the balance it spends";
        ++offers;
    });
    board.Manager().GiveExtraBottle();
    EXPECT_EQ(board.Manager().ActiveBottles(), 6);
    EXPECT_EQ(board.Display().RowsNumber(), 2) << "six bottles stand in two rows of three";
    EXPECT_EQ(board.Display().BottlePerRow(), (std::array<int, 2>{3, 3}));
    // Of these two calls only the first adds a bottle: five at the start plus two extra make
    // seven, and the call beyond the cap neither adds one nor raises an offer.
    board.Manager().GiveExtraBottle();
    board.Manager().GiveExtraBottle();
    EXPECT_EQ(board.Manager().ActiveBottles(), 7) << "two per level";
    EXPECT_EQ(offers, 0);
    // The cap is already reached here, so the offer that follows shows that an empty balance takes
    // precedence over the cap.
    board.Asset<IntVariable>("ExtraBottles").SetValue(0);
    board.Manager().GiveExtraBottle();
    EXPECT_EQ(offers, 1) << "with none owned the press offers one, cap or not";
}

TEST(BoardManagerTest, LeavingTheGameplayScreenClearsTheConfettiAndFadesTheBoard) {
    testing::BoardWorld board;
    board.Start({{0, 1, 1, 1}, {0, 0, 0, 1}, {0, 0, 0, 0}});
    board.TapBottle(1);
    board.TapBottle(0);
    // Long enough for the ball to land and the burst to start, yet short enough for particles to
    // be alive still; the ASSERT below guards that timing.
    board.StepSeconds(0.6);
    auto* confetti = board.Bottle(0).GetNode().FindDeep("Yellow")->GetComponent<ParticleSystem>();
    ASSERT_GT(confetti->ParticleCount(), 0);
    board.Asset<UIStateBase>("Home").Activate();
    // No frame is stepped after Activate, so the confetti must be cleared within that call. The
    // outline fades over time instead and gets half a second before it is checked.
    EXPECT_EQ(confetti->ParticleCount(), 0) << "no confetti flies over another screen";
    board.StepSeconds(0.5);
    EXPECT_FLOAT_EQ(board.View(0).OutlineAlpha(), 0);
    board.Asset<UIStateBase>("Gameplay").Activate();
    board.StepSeconds(0.5);
    EXPECT_FLOAT_EQ(board.View(0).OutlineAlpha(), 1);
}

// Play opens the screen before the level builds its board, and the next level may have more bottles than
// the last: every bottle of the board built then shows its glass.
TEST(BoardManagerTest, ABoardBuiltOnTheShownScreenShowsEveryBottlesGlass) {
    testing::BoardWorld board;
    board.Start({{0, 1, 1, 1}, {0, 0, 0, 1}, {0, 0, 0, 0}});
    board.Asset<UIStateBase>("Home").Activate();
    board.StepSeconds(0.5);
    board.Asset<UIStateBase>("Gameplay").Activate();
    board.StepSeconds(0.5);
    // Six bottles follow a board of three, so bottles 3 to 5 come into use while the screen is
    // already shown and must get their glass without another screen change.
    board.Start({{1, 2, 1, 2}, {2, 1, 2, 1}, {3, 3, 4, 4}, {4, 4, 3, 3}, {0, 0, 0, 0}, {0, 0, 0, 0}});
    board.StepSeconds(0.5);
    for (int i = 0; i < board.Manager().ActiveBottles(); ++i) {
        EXPECT_FLOAT_EQ(board.View(i).OutlineAlpha(), 1) << "bottle " << i;
    }
}

}  // namespace
}  // namespace tj

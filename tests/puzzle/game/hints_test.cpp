/*
 * Tests the player's aids in a whole game: hints, the free undo on a lost board, automatic moves
 * and the stuck panel. A hint depends on a search that runs on another thread, so after each
 * change of the board a test lets frames pass until the solver has answered. Boards that matter to
 * a case are set as overrides before play. The counts of hints and undos are game variables, read
 * and set by name, and events are observed through subscriptions.
 */
#include <gtest/gtest.h>

#include "engine/ui/canvas_group.h"
#include "framework/events/event_assets.h"
#include "framework/variables/variable_kinds.h"
#include "puzzle/bottle/bottle_controller.h"
#include "puzzle/hints/hint_displayer.h"
#include "puzzle/hints/level_solver.h"
#include "puzzle/hints/level_stuck_helper.h"
#include "puzzle/hints/moves_maker.h"
#include "puzzle/level/game_state_variable.h"
#include "puzzle/level/level_events.h"
#include "puzzle/level/level_manager.h"
#include "puzzle/level/levels_configurable.h"
#include "puzzle/undo/command_manager.h"
#include "puzzle_game.h"

namespace tj {
namespace {

using Rows = std::vector<std::vector<int>>;

// Valid boards found by search: one no line wins, and one whose pour from bottle 2 into 3 leaves no move.
const Rows kUnsolvable{{2, 4, 2, 3}, {1, 3, 2, 4}, {2, 4, 3, 1}, {1, 4, 3, 1}, {0, 0, 0, 0}};
// Pouring bottle 2 into 3 moves its top 1 and leaves the tops 3, 3, 2 and 1. Only bottles 2 and 3
// then have room, and neither has a matching top, so no pour is possible.
const Rows kOneMoveFromStuck{{3, 1, 2, 2}, {3, 2, 3, 1}, {1, 2, 3, 1}, {0, 0, 0, 0}};

class Aids : public ::testing::Test {
protected:
    // The game is started for each test, but no level is loaded until the test calls Play. This
    // leaves room to set options first.
    void SetUp() override { game->Start(); }

    void Play(int level) {
        game->Int("PlayingLevel").SetValue(level);
        game->Int("CurrentLevel").SetValue(level);
        game->Play();
        WaitForTheSolver();
    }
    // Puts the given rows in place of the catalogue level and then plays it. The override must be
    // set first, as Play builds the board.
    void Play(int level, const Rows& rows) {
        OverwroteLevels overrides;
        overrides.overwroteLevels.push_back(OverwroteLevel{level, 1, rows});
        game->Asset<LevelsConfigurable>("OverwroteLevels").SetValue(overrides);
        Play(level);
    }
    /// The search runs on its own thread; frames pass until its answer has been handed over.
    void WaitForTheSolver() {
        // One frame passes before the first look at IsSolving, so that a board change made just
        // now can reach the solver.
        game->Step();
        // The bound keeps a search that never answers from hanging the test run.
        for (int frame = 0; frame < 100000 && game->Solver().IsSolving(); ++frame) {
            game->Step(0.01);
        }
        // A fatal failure leaves only this helper, and the calling test goes on.
        ASSERT_FALSE(game->Solver().IsSolving());
    }
    void PourAndSettle(int from, int to) {
        game->Board().PourAndLand(from, to);
        WaitForTheSolver();
    }

    // Declared before the game, so the folder is made first and outlives the game, which holds its
    // path.
    TempFolder folder;
    std::unique_ptr<PuzzleGame> game = std::make_unique<PuzzleGame>(folder.Path());
};

TEST_F(Aids, AHintShowsTheNextMoveOfAWinningLineAndCostsOneHint) {
    Play(6);
    game->Hints().ShowHint();
    ASSERT_TRUE(game->Hints().NextMove());
    EXPECT_FALSE(game->Hints().IsUndoHint());
    // A game starts with three hints, and this one is paid for at once, before the player follows
    // it.
    EXPECT_EQ(game->Int("Hints").Value(), 2);
    game->Hints().ShowHint();  // shown already: ignored
    EXPECT_EQ(game->Int("Hints").Value(), 2);

    // Following the hints alone wins, and each followed move starts no new search.
    for (int moves = 0; moves < 100 && game->Int("PlayingLevel").Value() == 6; ++moves) {
        // Refilled on each turn, so that the loop cannot run out of hints before the level is won.
        game->Int("Hints").SetValue(5);
        game->Hints().ShowHint();
        WaitForTheSolver();
        const auto move = game->Hints().NextMove();
        ASSERT_TRUE(move);
        game->Board().PourAndLand(move->Bottle1, move->Bottle2);
        game->Step();
        // After a followed move the stored solution still fits the board. The second condition
        // covers the last move, after which the board belongs to the next level.
        EXPECT_TRUE(game->Solver().IsPerfectCopyPosition() || game->Int("PlayingLevel").Value() != 6);
    }
    EXPECT_EQ(game->Int("PlayingLevel").Value(), 7);
}

// Following hints alone wins with hidden colours, in the one-ball mode and with an extra bottle too.
TEST_F(Aids, FollowingHintsAloneWinsInEveryMode) {
    struct Case {
        const char* name;
        int level;
        bool oneBall;
        bool extraBottle;
    };
    const Case cases[] = {
        {"hidden colours", 15, false, false}, {"one ball", 8, true, false}, {"extra bottle", 9, false, true}};
    for (const auto& test : cases) {
        game->SetBool("MoveBallsOneByOneConfigurable", test.oneBall);
        // Without this, Play could resume the board saved by an earlier case in place of a fresh
        // one.
        game->CurrentRecord().Edit().WasSaved = false;
        Play(test.level);
        if (test.extraBottle) {
            game->Board().GiveExtraBottle();
            // The extra bottle changes the grid, so the solver has to answer for the new board
            // before a hint is asked for.
            WaitForTheSolver();
        }
        for (int moves = 0; moves < 200 && game->Int("PlayingLevel").Value() == test.level; ++moves) {
            game->Int("Hints").SetValue(5);
            game->Hints().ShowHint();
            WaitForTheSolver();
            game->Step(0.5);
            const auto move = game->Hints().NextMove();
            // An assertion here also catches an undo hint, which has no next move. A followed line
            // must not lead onto a lost board.
            ASSERT_TRUE(move) << test.name;
            game->Board().PourAndLand(move->Bottle1, move->Bottle2);
            WaitForTheSolver();
        }
        EXPECT_EQ(game->Int("PlayingLevel").Value(), test.level + 1) << test.name;
    }
}

// The idle suggestion and the inversion tutorial solve on the main thread without touching the hint's
// solution (issue 6, fault 7).
TEST_F(Aids, TheMainThreadAnswersLeaveTheHintsSolutionAlone) {
    Play(6);
    const auto solution = game->Solver().Solution();
    ASSERT_FALSE(solution.empty());
    const auto suggested = game->Solver().SolveExtendedHint(-1);
    ASSERT_TRUE(suggested);
    EXPECT_EQ(suggested->Bottle1, solution.front().Bottle1);
    // Starts as true, so that the check for false below shows that the call has written it.
    bool timeReached = true;
    solver::Grid lost;
    for (const auto& row : kUnsolvable) {
        // Board rows run from the top down and the solver's grid from the bottom up, so each row
        // is turned round: 2,4,2,3 becomes 3,2,4,2.
        lost.push_back({row[3], row[2], row[1], row[0]});
    }
    EXPECT_FALSE(game->Solver().IsSolvableGrid(lost, 60, timeReached));
    // The search came to its end, so "not solvable" is a real result and not just a lack of time.
    EXPECT_FALSE(timeReached);
    EXPECT_EQ(game->Solver().Solution().size(), solution.size());
    EXPECT_TRUE(game->Solver().IsPerfectCopyPosition());
}

TEST_F(Aids, WithNoHintLeftThePressOffersMore) {
    Play(6);
    game->Int("Hints").SetValue(0);
    IntVariable* offered = nullptr;
    Trackable listener;
    game->Asset<BuyResourceEvent>("OnBuyResource").Subscribe(listener, [&](IntVariable* resource) {
        offered = resource;
    });
    game->Hints().ShowHint();
    // The event carries the variable to be refilled, and the address is compared, so an offer for
    // another resource would fail.
    EXPECT_EQ(offered, &game->Int("Hints"));
    EXPECT_FALSE(game->Hints().IsShowingHint());
}

// The last hint is on the board: pressing again offers no refill, since the player would pay for the hint
// already shown.
TEST_F(Aids, APressOverTheShownLastHintOffersNothing) {
    Play(6);
    game->Int("Hints").SetValue(1);
    game->Hints().ShowHint();
    const auto shown = game->Hints().NextMove();
    ASSERT_TRUE(shown);
    // With the count at 0, a press would normally lead to an offer. The hint already on the board
    // has to be checked before the count.
    ASSERT_EQ(game->Int("Hints").Value(), 0);
    int offers = 0;
    Trackable listener;
    game->Asset<BuyResourceEvent>("OnBuyResource").Subscribe(listener, [&](IntVariable*) { ++offers; });
    game->Hints().ShowHint();
    EXPECT_EQ(offers, 0);
    EXPECT_TRUE(game->Hints().IsShowingHint());
    EXPECT_EQ(game->Hints().NextMove()->Bottle1, shown->Bottle1);
    EXPECT_EQ(game->Int("Hints").Value(), 0);
}

// On a lost board the hint points at undo (and is paid); that undo is free when none is owned.
TEST_F(Aids, ALostBoardPointsAtUndoWhichIsFreeWithNoneOwned) {
    Play(46, kUnsolvable);
    const Rows start = game->Board().ShownRows();
    // Any possible move will do. It is needed because an undo requires a move to take back.
    const auto move = game->Solver().GetCurrentGridAvailableMoves(true).front();
    PourAndSettle(move.Bottle1, move.Bottle2);
    game->Hints().ShowHint();
    EXPECT_TRUE(game->Hints().IsUndoHint());
    // An undo hint and a next move exclude each other, so callers must not read NextMove without a
    // check.
    EXPECT_FALSE(game->Hints().NextMove());
    EXPECT_EQ(game->Int("Hints").Value(), 2);
    game->Int("Undos").SetValue(0);
    game->Undo().UndoLastCommand();
    EXPECT_EQ(game->Board().ShownRows(), start);
    // The count stays at 0 and does not become negative.
    EXPECT_EQ(game->Int("Undos").Value(), 0);
}

TEST_F(Aids, TheHintButtonsFirstUseIsFreeAndLeadsThroughTheHintedMove) {
    Play(6);
    game->HintButton().active = false;
    // Puts the button into the state of its first use, before it has been unlocked for the player.
    game->HintButton().initializing = true;
    for (int i = 0; i < game->Board().ActiveBottles(); ++i) {
        game->Board().BlockBottle(i);  // as the button's tutorial does
    }
    int allowed = 0;
    Trackable listener;
    game->Asset<SimpleEvent>("OnPowerUpUsageAllowed").Subscribe(listener, [&] { ++allowed; });
    game->Hints().ShowHint();
    const auto move = game->Hints().NextMove();
    ASSERT_TRUE(move);
    // All three hints are still there, whereas a normal press would leave two.
    EXPECT_EQ(game->Int("Hints").Value(), 3);
    EXPECT_FALSE(game->Board().IsBlocked(move->Bottle1));
    // The target stays blocked until the source has been tapped, and then the two change places.
    // The player can only make the hinted pour, in the right order.
    EXPECT_TRUE(game->Board().IsBlocked(move->Bottle2));
    game->Board().Tap(move->Bottle1);
    EXPECT_TRUE(game->Board().IsBlocked(move->Bottle1));
    EXPECT_FALSE(game->Board().IsBlocked(move->Bottle2));
    game->Board().Tap(move->Bottle2);
    // The event comes after the pour has landed and a frame has passed, not with the second tap.
    game->Board().Land();
    game->Step();
    EXPECT_EQ(allowed, 1);
}

TEST_F(Aids, WithAutomaticHintsTheHintedMoveIsPlayed) {
    game->SetBool("HintsAutoMoveEnabled", true);
    Play(6);
    const Rows before = game->Board().ShownRows();
    game->Hints().ShowHint();
    const auto move = game->Hints().NextMove();
    ASSERT_TRUE(move);
    // The move starts in the next frame and not inside ShowHint, so the hint can still be read
    // before it is played.
    game->Step();
    EXPECT_EQ(game->Board().InFlight(), 1);
    game->Board().Land();
    EXPECT_NE(game->Board().ShownRows(), before);
    // A pour only moves balls between these two bottles, so their total has to match the total
    // before. The inner function counts the entries that are not 0 in the old rows.
    EXPECT_EQ(game->Board().At(move->Bottle1).NumberOfColorsInBottle() +
                  game->Board().At(move->Bottle2).NumberOfColorsInBottle(),
              [&] {
                  int balls = 0;
                  for (const int i : {move->Bottle1, move->Bottle2}) {
                      for (const int code : before[static_cast<std::size_t>(i)]) {
                          balls += code != 0 ? 1 : 0;
                      }
                  }
                  return balls;
              }());
}

// A selected bottle would turn the first simulated tap into a second one (issue 6, fault 8).
TEST_F(Aids, PlayedMovesDropTheSelectionFirst) {
    Play(40, {{1, 1, 1, 2}, {0, 0, 0, 0}, {0, 2, 2, 2}, {0, 0, 0, 1}});
    game->Board().Tap(0);  // the player holds bottle 0, whose red would fit on bottle 3
    auto& maker = *game->GetWorld().FindFirst<MovesMaker>();
    // The pour goes from bottle 3 to bottle 1. Had bottle 0 stayed selected, the tap on bottle 3
    // would have sent the three 1s there instead.
    maker.AutoMove({solver::Move{3, 1, 0}});
    game->Step();
    game->Board().Land();
    EXPECT_EQ(game->Board().ShownRows(), (Rows{{1, 1, 1, 2}, {0, 0, 0, 1}, {0, 2, 2, 2}, {0, 0, 0, 0}}));
}

TEST_F(Aids, AutoCompletionPullsMatchingTopsIntoABottleWithRoom) {
    game->SetBool("AutoSolveEnabled", true);
    Play(40, {{0, 0, 1, 2}, {0, 0, 0, 0}, {0, 0, 1, 2}, {0, 1, 2, 2}, {0, 0, 1, 3}, {0, 3, 3, 3}});
    game->Board().PourAndLand(0, 1);
    // One pull is started and landed per turn. Three are needed here, so ten turns leave room to
    // spare.
    for (int frame = 0; frame < 10; ++frame) {
        game->Step();
        game->Board().Land();
    }
    // The first pour brings one ball of colour 1 to bottle 1, and bottles 2, 3 and 4 each have one
    // more on top.
    EXPECT_EQ(game->Board().ShownRows()[1], (std::vector<int>{1, 1, 1, 1}));
    // Bottle 4 has given up its 1 and keeps its 3, although bottle 5 would have room for it.
    EXPECT_EQ(game->Board().ShownRows()[4], (std::vector<int>{0, 0, 0, 3}));
}

TEST_F(Aids, ADeadEndShowsTheStuckPanelAndAnUndoClearsIt) {
    Play(47, kOneMoveFromStuck);
    auto& stuck = *game->GetWorld().FindFirst<LevelStuckHelper>();
    auto& panel = *game->GetWorld().FindFirst<CanvasGroup>();
    EXPECT_FALSE(stuck.IsShown());
    EXPECT_FALSE(panel.GetNode().ActiveSelf());
    int gotStuck = 0;
    Trackable listener;
    game->Asset<SimpleEvent>("OnGettingStuck").Subscribe(listener, [&] { ++gotStuck; });
    PourAndSettle(2, 3);
    EXPECT_TRUE(stuck.IsShown());
    EXPECT_TRUE(game->Asset<BoolVariable>("IsStuck").Value());
    EXPECT_TRUE(panel.GetNode().ActiveSelf());
    // The stuck state holds at once, but the panel takes some frames to fade in.
    for (int frame = 0; frame < 4; ++frame) {
        game->Step();
    }
    EXPECT_FLOAT_EQ(panel.Alpha(), 1);
    EXPECT_EQ(gotStuck, 1);  // once the panel is in
    game->Hints().ShowHint();
    EXPECT_FALSE(game->Hints().IsShowingHint());
    // A hint has no use with no move left, so the press is ignored and costs nothing.
    EXPECT_EQ(game->Int("Hints").Value(), 3);
    game->Undo().UndoLastCommand();
    EXPECT_FALSE(stuck.IsShown());
    EXPECT_FALSE(game->Asset<BoolVariable>("IsStuck").Value());
    for (int frame = 0; frame < 4; ++frame) {
        game->Step();
    }
    EXPECT_FLOAT_EQ(panel.Alpha(), 0);
    // The panel's node is switched off only after the fade has ended, which is why frames pass
    // first.
    EXPECT_FALSE(panel.GetNode().ActiveSelf());

    PourAndSettle(2, 3);
    ASSERT_TRUE(stuck.IsShown());
    // An extra bottle opens new moves, so it ends the stuck state just as an undo does.
    game->Board().GiveExtraBottle();
    EXPECT_FALSE(stuck.IsShown());
}

// The systems were up long before the gameplay screen was built: the stuck check still hears that, and hears
// it once although it was told twice (issue 6, fault 9).
TEST(StuckAfterTheSystemsAreUp, TheCheckHearsThePastNotification) {
    TempFolder folder;
    PuzzleGame game(folder.Path(), true);
    game.Start();
    OverwroteLevels overrides;
    overrides.overwroteLevels.push_back(OverwroteLevel{47, 1, kOneMoveFromStuck});
    game.Asset<LevelsConfigurable>("OverwroteLevels").SetValue(overrides);
    game.Int("PlayingLevel").SetValue(47);
    game.Int("CurrentLevel").SetValue(47);
    game.Play();
    int gotStuck = 0;
    Trackable listener;
    game.Asset<SimpleEvent>("OnGettingStuck").Subscribe(listener, [&] { ++gotStuck; });
    game.Board().PourAndLand(2, 3);
    // Four frames cover both the check and the fade of the panel, after which the event is sent. A
    // check registered twice would raise the count to 2, and one that missed the notification
    // would leave it at 0.
    for (int frame = 0; frame < 4; ++frame) {
        game.Step();
    }
    EXPECT_EQ(gotStuck, 1);
}

}  // namespace
}  // namespace tj

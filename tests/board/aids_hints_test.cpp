#include <gtest/gtest.h>

#include <cmath>

#include "board/manager/bottle_manager.h"
#include "board/powerups/hint_arrows.h"
#include "board/powerups/hint_toggler.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect.h"
#include "framework/variables/variable_kinds.h"
#include "puzzle/bottle/bottle_controller.h"
#include "puzzle/hints/hint_displayer.h"
#include "puzzle/hints/level_solver.h"
#include "puzzle/hints/level_stuck_helper.h"
#include "puzzle/modes/hidden_colors_controller.h"
#include "tests/board/aids_game.h"

namespace tj::testing {
namespace {

// Valid boards: one that no line wins, and one whose pour from bottle 2 into 3 leaves no move.
const Rows kUnsolvable{{2, 4, 2, 3}, {1, 3, 2, 4}, {2, 4, 3, 1}, {1, 4, 3, 1}, {0, 0, 0, 0}};
const Rows kOneMoveFromStuck{{3, 1, 2, 2}, {3, 2, 3, 1}, {1, 2, 3, 1}, {0, 0, 0, 0}};

SpriteRenderer& Arrow(AidsGame& game, const char* name) {
    return *game.Find(name).GetComponent<SpriteRenderer>();
}

/// The bottle a shown hint arrow stands over, as the player reads it; -1 when the arrow is hidden.
int BottleUnder(AidsGame& game, const char* arrowName) {
    SpriteRenderer& arrow = Arrow(game, arrowName);
    if (!arrow.Enabled()) {
        return -1;
    }
    const glm::vec2 at = arrow.GetNode().WorldPosition();
    int nearest = -1;
    float best = 0.3f;
    for (int i = 0; i < game.Board().ActiveBottles(); ++i) {
        const glm::vec2 bottle = game.Bottle(i).GetNode().WorldPosition();
        const float dx = std::abs(bottle.x - at.x);
        if (dx < best && at.y > bottle.y) {
            best = dx;
            nearest = i;
        }
    }
    return nearest;
}

struct Way {
    const char* name;
    int level;
    std::map<std::string, std::string> remote;
    int extraBottles;
};

class FollowingHints : public ::testing::TestWithParam<Way> {};

// A player who does nothing but what the hint arrows show wins: in both pour modes, with hidden colours
// and with extra bottles on the board.
TEST_P(FollowingHints, AloneWinsAWinnableLevel) {
    const Way& way = GetParam();
    AidsFolder folder;
    AidsGame game(folder.Path(), way.remote);
    game.CompletePowerUpTutorials();
    game.Play(way.level);
    for (int i = 0; i < way.extraBottles; ++i) {
        game.TapButton("ExtraBottle");
        game.Settle();
    }
    const bool hidden = game.Hidden().IsActive();
    if (way.remote.contains("hiddenColorsStartLevel")) {
        ASSERT_TRUE(hidden);
        ASSERT_GT(game.HiddenCount(), 0);
    }
    int hints = 0;
    for (; hints < 150 && game.Int("PlayingLevel").Value() == way.level; ++hints) {
        game.Int("Hints").SetValue(10);
        game.PressHint();
        ASSERT_FALSE(game.Arrows().PointsAtUndo()) << "a winnable board never points at undo";
        const int source = BottleUnder(game, "HintDown");
        ASSERT_GE(source, 0) << "hint " << hints;
        EXPECT_EQ(BottleUnder(game, "HintUp"), -1);
        game.TapBottle(source);
        const int target = BottleUnder(game, "HintUp");
        ASSERT_GE(target, 0) << "picking the hinted bottle shows where it goes";
        EXPECT_EQ(BottleUnder(game, "HintDown"), -1);
        game.TapBottle(target);
        game.Settle();
    }
    EXPECT_EQ(game.Int("PlayingLevel").Value(), way.level + 1) << "after " << hints << " hints";
}

INSTANTIATE_TEST_SUITE_P(
    Modes, FollowingHints,
    ::testing::Values(
        Way{"normal", 9, {}, 0}, Way{"one_ball", 9, {{"moveBallsOneByOne", "true"}}, 0},
        Way{"hidden", 15, {{"hiddenColorsStartLevel", "15"}}, 0},
        Way{"hidden_one_ball", 15, {{"hiddenColorsStartLevel", "15"}, {"moveBallsOneByOne", "true"}}, 0},
        Way{"extra_bottles", 10, {}, 2},
        Way{"hidden_extra_bottle", 15, {{"hiddenColorsStartLevel", "15"}}, 1}),
    [](const ::testing::TestParamInfo<Way>& info) { return std::string(info.param.name); });

class Hints : public ::testing::Test {
protected:
    AidsFolder folder;
};

// On a board that no line wins the hint points at the undo button, and that undo goes ahead even with no
// undo owned.
TEST_F(Hints, ALostBoardPointsAtTheUndoButton) {
    AidsGame game(folder.Path());
    game.CompletePowerUpTutorials();
    game.Play(46, kUnsolvable);
    const Rows start = game.RealRows();
    const auto move = game.Solver().GetCurrentGridAvailableMoves(true).front();
    game.TapBottle(move.Bottle1);
    game.TapBottle(move.Bottle2);
    game.Settle();

    game.PressHint();
    EXPECT_TRUE(game.Arrows().PointsAtUndo());
    EXPECT_EQ(BottleUnder(game, "HintDown"), -1);
    ASSERT_TRUE(Arrow(game, "HintUp").Enabled());
    const glm::vec2 arrow =
        Camera::Main(game.GetWorld())->WorldToScreen(Arrow(game, "HintUp").GetNode().WorldPosition());
    const auto undo = game.Find("Undo").GetComponent<Rect>()->ScreenBounds();
    EXPECT_NEAR(arrow.x, undo.Center().x, 1);
    EXPECT_GT(arrow.y, undo.max.y) << "the arrow stands over the undo button";

    game.Int("Undos").SetValue(0);
    game.TapButton("Undo");
    game.Settle();
    EXPECT_EQ(game.RealRows(), start);
    EXPECT_FALSE(Arrow(game, "HintUp").Enabled());
}

// A dead end brings the stuck panel with its arrows; an undo clears it, and so does an extra bottle.
TEST_F(Hints, ADeadEndShowsTheStuckPanelWhichUndoOrAnExtraBottleClears) {
    AidsGame game(folder.Path());
    game.CompletePowerUpTutorials();
    game.Play(46, kOneMoveFromStuck);
    auto& panel = *game.Find("StuckPanel").GetComponent<CanvasGroup>();
    const auto stick = [&] {
        game.TapBottle(2);
        game.TapBottle(3);
        game.Settle();
        game.StepSeconds(0.5);
    };
    stick();
    EXPECT_TRUE(game.Bool("IsStuck").Value());
    EXPECT_TRUE(game.Stuck().IsShown());
    EXPECT_FLOAT_EQ(panel.Alpha(), 1);
    EXPECT_GT(game.Find("StuckUndoArrow").GetComponent<Graphic>()->Alpha(), 0.9f);
    game.TapButton("Hint");
    EXPECT_FALSE(game.Hints().IsShowingHint()) << "a stuck board takes no hint";

    game.TapButton("Undo");
    game.Settle();
    game.StepSeconds(0.5);
    EXPECT_FALSE(game.Bool("IsStuck").Value());
    EXPECT_FALSE(game.Stuck().IsShown());
    EXPECT_FLOAT_EQ(panel.Alpha(), 0);
    EXPECT_FLOAT_EQ(game.Find("StuckUndoArrow").GetComponent<Graphic>()->Alpha(), 0);

    stick();
    ASSERT_TRUE(game.Stuck().IsShown());
    game.TapButton("ExtraBottle");
    game.Settle();
    game.StepSeconds(0.5);
    EXPECT_FALSE(game.Bool("IsStuck").Value());
    EXPECT_FALSE(game.Stuck().IsShown());
}

TEST(HintRing, ShowsTheRoundedPercentage) {
    EXPECT_EQ(HintProgressText(0.125f), "12%");
    EXPECT_EQ(HintProgressText(0.135f), "14%");
    EXPECT_EQ(HintProgressText(0.99f), "99%");
    EXPECT_EQ(HintProgressText(1.0f), "100%");
}

// With the remote switch for automatic hints on, a hint plays its move through the board's own taps.
TEST_F(Hints, WithAutomaticHintsTheHintedMoveIsPlayed) {
    AidsGame game(folder.Path(), {{"hintsAutoMoveEnabled", "true"}});
    game.CompletePowerUpTutorials();
    game.Play(9);
    const Rows before = game.RealRows();
    game.TapBottle(WinningLine(game).front().first);  // a bottle picked first: the played move drops it
    game.PressHint();
    game.Settle();
    EXPECT_NE(game.RealRows(), before) << "the hinted move was played";
    EXPECT_FALSE(Arrow(game, "HintDown").Enabled());
    EXPECT_FALSE(Arrow(game, "HintUp").Enabled());
    EXPECT_EQ(game.Board().GetSelectedBottleIndex(), -1);
}

// With automatic completion switched on, a pour into a bottle with room pulls the same colour in from the
// other bottles' tops until it is full.
TEST_F(Hints, WithAutomaticCompletionMatchingTopsArePulledIn) {
    AidsGame game(folder.Path(), {{"autoSolveEnabled", "true"}, {"autoSolveUnlock", "1"}});
    game.CompletePowerUpTutorials();
    game.Play(
        46,
        {{0, 0, 0, 1}, {0, 0, 1, 2}, {0, 0, 1, 3}, {0, 1, 2, 2}, {0, 2, 3, 3}, {0, 0, 0, 3}, {0, 0, 0, 0}});
    ASSERT_EQ(game.Board().ActiveBottles(), 7);
    game.TapBottle(1);
    game.TapBottle(0);
    game.Settle();
    EXPECT_EQ(game.RealRows()[0], (std::vector<int>{1, 1, 1, 1}));
    EXPECT_TRUE(game.Bottle(0).IsFilled());
}

}  // namespace
}  // namespace tj::testing

/*
 * Plays levels with hidden colours in a whole game and compares what the board shows with what it
 * really holds. Each test launches a game on a temporary folder, chooses a level and, where it
 * needs a known board, sets an override before Play. Destroying one game and launching another on
 * the same folder stands for a kill and a resume. ShownRows has -1 for a hidden ball, while
 * RealRows and the saved record have the real colours.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "framework/variables/variable_kinds.h"
#include "puzzle/bottle/bottle_controller.h"
#include "puzzle/level/game_state_variable.h"
#include "puzzle/level/level_manager.h"
#include "puzzle/level/levels_configurable.h"
#include "puzzle/modes/game_mode_records.h"
#include "puzzle/modes/hidden_colors_controller.h"
#include "puzzle/undo/command_manager.h"
#include "puzzle_game.h"

namespace tj {
namespace {

using Rows = std::vector<std::vector<int>>;
constexpr int kFirstHiddenLevel = 15;

int HiddenBalls(const Rows& rows) {
    int count = 0;
    for (const auto& row : rows) {
        count += static_cast<int>(std::count(row.begin(), row.end(), -1));
    }
    return count;
}

/// Every ball shows its real colour or the hidden mark, and the top ball of every bottle shows.
void ExpectOnlyBallsBelowTheTopHidden(PuzzleGame& game) {
    const Rows shown = game.Board().ShownRows();
    const Rows real = game.Board().RealRows();
    for (std::size_t b = 0; b < shown.size(); ++b) {
        // Rows run from the top down, so the first entry that is not empty is the top ball. Only
        // after it has been passed is the hidden mark allowed.
        bool top = true;
        for (std::size_t e = 0; e < 4; ++e) {
            if (real[b][e] == 0) {
                EXPECT_EQ(shown[b][e], 0);
                continue;
            }
            EXPECT_TRUE(shown[b][e] == real[b][e] || (shown[b][e] == -1 && !top))
                << "bottle " << b << " entry " << e;
            top = false;
        }
    }
}

// The folder belongs to the fixture and not to a game, so saved data lives on from one launch to
// the next within a test and is gone for the next test.
class HiddenColors : public ::testing::Test {
protected:
    // Both level numbers are set after Start and before the caller's Play, so that Play opens the
    // wanted level. A second launch with the same number finds the saved board of that level.
    std::unique_ptr<PuzzleGame> Launch(int level = kFirstHiddenLevel) {
        auto game = std::make_unique<PuzzleGame>(folder.Path());
        game->Start();
        game->Int("PlayingLevel").SetValue(level);
        game->Int("CurrentLevel").SetValue(level);
        return game;
    }
    // Replaces the whole override list with one level of seed 1. It has to come before Play, which
    // is when the board is built.
    static void Override(PuzzleGame& game, int level, const Rows& rows) {
        OverwroteLevels overrides;
        overrides.overwroteLevels.push_back(OverwroteLevel{level, 1, rows});
        game.Asset<LevelsConfigurable>("OverwroteLevels").SetValue(overrides);
    }

    TempFolder folder;
};

TEST_F(HiddenColors, BallsBelowTheTopRunAreHiddenAndSurfaceAsTheLevelIsPlayed) {
    auto game = Launch();
    game->Play();
    EXPECT_TRUE(game->Hidden().IsActive());
    EXPECT_EQ(game->Board().RealRows(), CatalogueRows(kFirstHiddenLevel));
    const int hidden = HiddenBalls(game->Board().ShownRows());
    EXPECT_GT(hidden, 0);
    for (int b = 0; b < game->Board().ActiveBottles(); ++b) {
        for (int slot = 0; slot < 4; ++slot) {
            // The question mark of a slot and the hidden code in the bottle's state are kept
            // apart, and must agree for each slot.
            EXPECT_EQ(game->Board().ViewAt(b).questionMarks[slot],
                      game->Board().At(b).State().Slots[slot] == -1);
        }
    }
    EXPECT_EQ(game->CurrentRecord().Value().BottleColors, CatalogueRows(kFirstHiddenLevel));  // saved real
    // The solution is worked out once, before the first pour. After each landing the board is
    // checked again, since a pour can both cover and uncover balls.
    for (const auto& [from, to] : SolutionOf(*game)) {
        game->Board().PourAndLand(from, to);
        ExpectOnlyBallsBelowTheTopHidden(*game);
    }
    // The last pour wins the level, which moves the playing level on by one.
    EXPECT_EQ(game->Int("PlayingLevel").Value(), kFirstHiddenLevel + 1);
}

TEST_F(HiddenColors, SeenBallsStaySeenOverAnUndoAndAKill) {
    Rows seen;
    {
        auto game = Launch();
        game->Play();
        const auto line = SolutionOf(*game);
        std::size_t next = 0;
        int before = HiddenBalls(game->Board().ShownRows());
        while (next < line.size()) {
            game->Board().PourAndLand(line[next].first, line[next].second);
            ++next;
            if (HiddenBalls(game->Board().ShownRows()) < before) {
                break;  // this pour revealed a ball
            }
            before = HiddenBalls(game->Board().ShownRows());
        }
        const int afterReveal = HiddenBalls(game->Board().ShownRows());
        // Fails if the line ran out without a reveal, because both counts would then be equal and
        // the rest would prove nothing.
        ASSERT_LT(afterReveal, before);
        game->Undo().UndoLastCommand();
        // The undo puts the poured balls back on top of the revealed one, yet the number of hidden
        // balls does not go up again.
        EXPECT_EQ(HiddenBalls(game->Board().ShownRows()), afterReveal);
        ExpectOnlyBallsBelowTheTopHidden(*game);
        seen = game->Board().ShownRows();
    }
    auto game = Launch();
    game->Play();
    // The rows are compared as a whole, so the same balls have to be visible, not merely as many.
    EXPECT_EQ(game->Board().ShownRows(), seen);
    EXPECT_TRUE(game->Hidden().IsActive());
}

// A refused restart must not hide anything again, so the level stays winnable; restarting an untouched hidden
// level is refused and free, because real colours are compared (issue 6, fault 1).
TEST_F(HiddenColors, ARefusedRestartLeavesTheLevelWinnableAndARealOneHidesAfresh) {
    auto game = Launch();
    game->Play();
    const Rows first = game->Board().ShownRows();
    game->Board().Restart();
    // Nothing has been poured yet, so the restart is refused and the count of starts stays at 1.
    EXPECT_EQ(game->Board().Starts(), 1);
    EXPECT_EQ(game->Board().ShownRows(), first);

    const auto line = SolutionOf(*game);
    // Three pours make the board differ from its start, so the next restart is carried out. Balls
    // revealed on the way are hidden again, and the record of seen balls is emptied.
    PlayLine(*game, {line.begin(), line.begin() + 3});
    game->Board().Restart();
    EXPECT_EQ(game->Board().Starts(), 2);
    EXPECT_EQ(game->Board().ShownRows(), first);
    EXPECT_TRUE(game->Asset<ShownColorsDataVariable>("CurrentLevelShownColors").Value().Grid.empty());

    game->Board().Restart();  // untouched again: refused
    PlayLine(*game, SolutionOf(*game));
    EXPECT_EQ(game->Int("PlayingLevel").Value(), kFirstHiddenLevel + 1);
}

// A level's own hidden marks are kept, hidden once the board is built, and a resume keeps what was seen
// (issue 6, fault 2).
TEST_F(HiddenColors, ALevelWithMarksHidesItsMarkedBallsAndAResumeKeepsThem) {
    // The first four entries of a row are marks and the last four are codes. In bottle 0 entries 1
    // and 2 are marked, but entry 1 belongs to the top run 2,2 and shows, so only entry 2 is
    // hidden. Entry 3 is unmarked and shows below it. In bottle 1 the marked entry is in the top
    // run as well, so nothing is hidden there.
    const Rows marked{{2, -1, -1, 1, 2, 2, 1, 1}, {1, -1, 2, 2, 1, 1, 2, 2}, {0, 0, 0, 0}};
    const Rows shown{{2, 2, -1, 1}, {1, 1, 2, 2}, {0, 0, 0, 0}};
    {
        auto game = Launch(44);
        Override(*game, 44, marked);
        game->Play();
        EXPECT_TRUE(game->Hidden().IsActive());
        EXPECT_EQ(game->Board().ShownRows(), shown);
        EXPECT_EQ(game->Board().RealRows(), (Rows{{2, 2, 1, 1}, {1, 1, 2, 2}, {0, 0, 0, 0}}));
    }
    auto game = Launch(44);
    Override(*game, 44, marked);
    game->Play();
    EXPECT_EQ(game->Board().ShownRows(), shown);
}

// Inverting a hidden bottle of fewer than four balls touches only its balls (issue 6, fault 3).
TEST_F(HiddenColors, AShortHiddenBottleInvertsAndItsUndoRestoresIt) {
    auto game = Launch();
    // Bottle 0 has three different balls under one empty place: 1 on top, then 2, then 3 at the
    // bottom.
    Override(*game, kFirstHiddenLevel,
             {{0, 1, 2, 3}, {1, 1, 1, 2}, {2, 2, 3, 3}, {0, 0, 0, 3}, {0, 0, 0, 0}});
    game->Play();
    ASSERT_EQ(game->Board().ShownRows()[0], (std::vector<int>{0, 1, -1, -1}));
    game->Hidden().InvertColors(game->Board().At(0));
    // The bottom ball 3 goes to the top and the others move down one place. The former top ball 1
    // stays visible, and 2 has not been seen yet.
    EXPECT_EQ(game->Board().RealRows()[0], (std::vector<int>{0, 3, 1, 2}));
    EXPECT_EQ(game->Board().ShownRows()[0], (std::vector<int>{0, 3, 1, -1}));
    ASSERT_EQ(game->Undo().CountCommandsRegistered(), 1);
    game->Undo().UndoLastCommand();
    EXPECT_EQ(game->Board().RealRows()[0], (std::vector<int>{0, 1, 2, 3}));
    // Ball 3 returns to the bottom but was seen on top in the meantime, so now only 2 is hidden.
    EXPECT_EQ(game->Board().ShownRows()[0], (std::vector<int>{0, 1, -1, 3}));
}

TEST_F(HiddenColors, WithNoIntervalsOnlyTheStartLevelIsHidden) {
    auto game = Launch(25);
    // Set before Play, since this is what decides whether level 25 is hidden.
    game->Asset<IntArrayVariable>("HiddenColorsFrequency").SetValue({});
    game->Play();
    EXPECT_FALSE(game->Hidden().IsActive());
    EXPECT_EQ(HiddenBalls(game->Board().ShownRows()), 0);
    // Loading a level within the same game must decide afresh, and not keep the answer for level
    // 25.
    game->Manager().LoadLevel(kFirstHiddenLevel);
    EXPECT_TRUE(game->Hidden().IsActive());
}

}  // namespace
}  // namespace tj

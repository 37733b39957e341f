#include <gtest/gtest.h>

#include <algorithm>

#include "board/manager/bottle_manager.h"
#include "framework/variables/variable_kinds.h"
#include "puzzle/bottle/bottle_controller.h"
#include "puzzle/modes/hidden_colors_controller.h"
#include "puzzle/undo/command_manager.h"
#include "tests/board/aids_game.h"

namespace tj::testing {
namespace {

constexpr int kHiddenLevel = 15;

int ShownBelowTop(const std::vector<int>& row) {
    return static_cast<int>(std::count_if(row.begin(), row.end(), [](int code) { return code > 0; }));
}

/// Plays the winning line until a move reveals a hidden ball; answers the rows just after it.
Rows PlayUntilAReveal(AidsGame& game) {
    for (int moves = 0; moves < 30; ++moves) {
        const int hidden = game.HiddenCount();
        const auto line = WinningLine(game);
        if (line.empty()) {
            break;
        }
        game.TapBottle(line.front().first);
        game.TapBottle(line.front().second);
        game.Settle();
        if (game.HiddenCount() < hidden) {
            return game.ShownRows();
        }
    }
    ADD_FAILURE() << "no move revealed a ball";
    return {};
}

/// A relaunch of the game on the same saves, resuming the level.
void Relaunch(std::unique_ptr<AidsGame>& game, const AidsFolder& folder) {
    game->StepSeconds(1);  // the save file writes on its next check
    game.reset();
    game = std::make_unique<AidsGame>(folder.Path());
    game->Continue();
}

// Hidden balls show as they surface, and a ball once seen stays seen: over an undo, a relaunch of the
// game, and an inversion and its undo.
TEST(HiddenColoursOnTheBoard, SeenBallsStaySeenOverUndoARelaunchAndInversion) {
    AidsFolder folder;
    auto game = std::make_unique<AidsGame>(folder.Path());
    game->CompletePowerUpTutorials();
    game->Play(kHiddenLevel);
    ASSERT_TRUE(game->Hidden().IsActive());
    const int hiddenAtStart = game->HiddenCount();
    ASSERT_GT(hiddenAtStart, 0);

    PlayUntilAReveal(*game);
    const int hiddenAfterReveal = game->HiddenCount();
    game->TapButton("Undo");
    game->Settle();
    EXPECT_EQ(game->HiddenCount(), hiddenAfterReveal) << "the undone move hides nothing again";
    EXPECT_LT(game->HiddenCount(), hiddenAtStart);

    const Rows shown = game->ShownRows();
    const Rows real = game->RealRows();
    Relaunch(game, folder);
    EXPECT_TRUE(game->Hidden().IsActive());
    EXPECT_EQ(game->RealRows(), real);
    EXPECT_EQ(game->ShownRows(), shown) << "a relaunch shows what had been seen, and only that";

    // Turn over a bottle that still hides a ball: what was seen stays seen where it lands.
    int bottle = -1;
    for (int i = 0; i < game->Board().ActiveBottles() && bottle < 0; ++i) {
        if (game->Hidden().HasHiddenColors(game->Bottle(i)) &&
            BottleController::CanInvert(&game->Bottle(i))) {
            bottle = i;
        }
    }
    ASSERT_GE(bottle, 0);
    const int shownBefore = ShownBelowTop(game->ShownRows()[static_cast<std::size_t>(bottle)]);
    const auto realBefore = game->RealRows()[static_cast<std::size_t>(bottle)];
    game->TapButton("Invert");
    game->TapBottle(bottle);
    game->Settle();
    EXPECT_NE(game->RealRows()[static_cast<std::size_t>(bottle)], realBefore) << "the bottle was turned over";
    EXPECT_GE(ShownBelowTop(game->ShownRows()[static_cast<std::size_t>(bottle)]), shownBefore);
    const int hiddenAfterInversion = game->HiddenCount();
    game->TapButton("Undo");
    game->Settle();
    EXPECT_EQ(game->RealRows()[static_cast<std::size_t>(bottle)], realBefore);
    EXPECT_LE(game->HiddenCount(), hiddenAfterInversion);
}

/// A bottle in play that hides a ball and can be turned over, or -1.
int AHiddenBottleToInvert(AidsGame& game) {
    for (int i = 0; i < game.Board().ActiveBottles(); ++i) {
        if (game.Hidden().HasHiddenColors(game.Bottle(i)) && BottleController::CanInvert(&game.Bottle(i))) {
            return i;
        }
    }
    return -1;
}

// What an inversion showed is seen: a relaunch right after it shows the same balls, and so does a relaunch
// after its undo.
TEST(HiddenColoursOnTheBoard, WhatAnInversionShowedStaysSeenOverARelaunch) {
    AidsFolder folder;
    auto game = std::make_unique<AidsGame>(folder.Path());
    game->CompletePowerUpTutorials();
    game->Play(kHiddenLevel);
    ASSERT_TRUE(game->Hidden().IsActive());
    const int bottle = AHiddenBottleToInvert(*game);
    ASSERT_GE(bottle, 0);
    const auto realBefore = game->RealRows()[static_cast<std::size_t>(bottle)];
    game->TapButton("Invert");
    game->TapBottle(bottle);
    game->Settle();
    ASSERT_NE(game->RealRows()[static_cast<std::size_t>(bottle)], realBefore) << "the bottle was turned over";

    Rows shown = game->ShownRows();
    Relaunch(game, folder);
    EXPECT_EQ(game->ShownRows(), shown) << "the relaunch after the inversion";

    game->TapButton("Undo");
    game->Settle();
    ASSERT_EQ(game->RealRows()[static_cast<std::size_t>(bottle)], realBefore);
    shown = game->ShownRows();
    Relaunch(game, folder);
    EXPECT_EQ(game->ShownRows(), shown) << "the relaunch after its undo";
}

}  // namespace
}  // namespace tj::testing

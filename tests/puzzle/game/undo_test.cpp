/*
 * Plays the puzzle through PuzzleGame and checks what an undo does to the board, the number of
 * undos owned, the saved record and the list of moves. Moves come from the solver or are poured by
 * hand, and land before they are undone. A new folder starts with 5 undos, which the expected
 * counts rely on. Tests of saving launch twice on one folder, where the end of the first game's
 * scope stands for a kill.
 */
#include <gtest/gtest.h>

#include "framework/events/event_assets.h"
#include "framework/variables/variable_kinds.h"
#include "puzzle/hints/level_solver.h"
#include "puzzle/level/game_state_variable.h"
#include "puzzle/level/level_events.h"
#include "puzzle/level/levels_configurable.h"
#include "puzzle/undo/command_manager.h"
#include "puzzle/undo/commands_registered_variable.h"
#include "puzzle_game.h"

namespace tj {
namespace {

class Undo : public ::testing::Test {
protected:
    // Start comes first because it loads stored values, which would otherwise replace the levels
    // set here. Playing and current level are equal, so the level is the furthest one and not a
    // replay. A second launch with the same number can resume the saved board.
    std::unique_ptr<PuzzleGame> Launch(int level) {
        auto game = std::make_unique<PuzzleGame>(folder.Path());
        game->Start();
        game->Int("PlayingLevel").SetValue(level);
        game->Int("CurrentLevel").SetValue(level);
        return game;
    }
    static void PlayBestMove(PuzzleGame& game) {
        // Needs at least one move to be available, as the first is taken unchecked. The pour lands
        // at once, because no undo fits while a bottle is in flight.
        const auto move = game.Solver().GetCurrentGridAvailableMoves(true).front();
        game.Board().PourAndLand(move.Bottle1, move.Bottle2);
    }

    // Belongs to the fixture, so it outlasts the games launched in a test, and no saves carry over
    // to the next test.
    TempFolder folder;
};

TEST_F(Undo, AnUndoPutsThePouredBallsBackAndPaysOne) {
    auto game = Launch(6);
    game->Play();
    const auto before = game->Board().ShownRows();
    PlayBestMove(*game);
    ASSERT_NE(game->Board().ShownRows(), before);
    // Starts at a value the listener should not report, so a missing call shows up.
    int remaining = -1;
    Trackable listener;
    game->Undo().OnRemainingUndosChanged.Connect(listener, [&](int value) { remaining = value; });
    game->Undo().UndoLastCommand();
    EXPECT_EQ(game->Board().ShownRows(), before);
    EXPECT_EQ(game->Int("Undos").Value(), 4);
    EXPECT_EQ(game->CurrentRecord().Value().UndosUsed, 1);
    EXPECT_EQ(remaining, 4);  // told after the count rose, not one behind
    EXPECT_EQ(game->CurrentRecord().Value().BottleColors, before);
    EXPECT_TRUE(game->CurrentMoves().empty());
}

TEST_F(Undo, NothingToUndoOrNoUndoOwnedChangesNothing) {
    auto game = Launch(6);
    game->Play();
    game->Undo().UndoLastCommand();  // empty stack
    EXPECT_EQ(game->Int("Undos").Value(), 5);

    PlayBestMove(*game);
    const auto board = game->Board().ShownRows();
    // A move is now on the stack, so the lack of undos is the sole reason for the refusal.
    game->Int("Undos").SetValue(0);
    IntVariable* offered = nullptr;
    Trackable listener;
    game->Asset<BuyResourceEvent>("OnBuyResource").Subscribe(listener, [&](IntVariable* resource) {
        offered = resource;
    });
    game->Undo().UndoLastCommand();
    // Compares addresses: the offer must carry the game's own variable, not one of equal value.
    EXPECT_EQ(offered, &game->Int("Undos"));
    EXPECT_EQ(game->Board().ShownRows(), board);
    EXPECT_EQ(game->Int("Undos").Value(), 0);
}

// The undo made during the undo button's own tutorial is free, and never leaves a count of -1 (fault 8).
TEST_F(Undo, TheTutorialUndoIsFree) {
    auto game = Launch(6);
    game->Play();
    const auto before = game->Board().ShownRows();
    PlayBestMove(*game);
    // With none owned, a charge would show as -1 and a purchase offer would leave the board
    // unchanged.
    game->Int("Undos").SetValue(0);
    game->UndoButton().active = false;
    // Inactive but initializing is the tutorial state; the next test leaves this flag false and
    // the undo is refused.
    game->UndoButton().initializing = true;
    int tutorialEnds = 0;
    Trackable listener;
    game->Asset<SimpleEvent>("OnPowerUpUsageAllowed").Subscribe(listener, [&] { ++tutorialEnds; });
    game->Undo().UndoLastCommand();
    EXPECT_EQ(game->Board().ShownRows(), before);
    EXPECT_EQ(game->Int("Undos").Value(), 0);
    EXPECT_EQ(tutorialEnds, 1);
}

TEST_F(Undo, ALockedUndoButtonDoesNothingWhileTutorialsRun) {
    auto game = Launch(6);
    game->Play();
    PlayBestMove(*game);
    const auto board = game->Board().ShownRows();
    game->UndoButton().active = false;
    game->Undo().UndoLastCommand();
    EXPECT_EQ(game->Board().ShownRows(), board);
    EXPECT_EQ(game->Int("Undos").Value(), 5);
}

// A saved history that no longer fits the board is dropped, and the undo changes and costs nothing (fault 7).
TEST_F(Undo, AHistoryOutOfStepWithTheBoardIsDropped) {
    std::vector<std::vector<int>> board;
    {
        auto game = Launch(7);
        game->Play();
        PlayBestMove(*game);
        board = game->Board().ShownRows();
        auto moves = game->CurrentMoves();
        // As if a second, overlapping pour had been recorded before the kill but its board had not.
        moves.insert(moves.begin(), SaveCommand::FromCode(0, 1, 3, 9));
        game->Asset<CommandsRegisteredVariable>("CurrentLevelMoves").SetValue(moves);
        // Gets the altered history written now, since destroying the game at the end of this block
        // saves nothing.
        game->Asset<SimpleEvent>("OnLevelDataChanged").Invoke();
    }
    auto game = Launch(7);
    game->Play();
    ASSERT_EQ(game->Board().ShownRows(), board);
    // Proves that the altered history was loaded: one real move and the added one. Without this,
    // the empty history at the end would prove nothing.
    ASSERT_EQ(game->Undo().CountCommandsRegistered(), 2);
    game->Undo().UndoLastCommand();
    EXPECT_EQ(game->Board().ShownRows(), board);
    EXPECT_EQ(game->Int("Undos").Value(), 5);
    // The whole history goes, the real move included.
    EXPECT_EQ(game->Undo().CountCommandsRegistered(), 0);
    EXPECT_TRUE(game->CurrentMoves().empty());
}

// While pours overlap nothing of the level is written, so a kill between their landings leaves a board and a
// history that agree.
TEST_F(Undo, AKillBetweenOverlappingPoursKeepsBoardAndHistoryTogether) {
    std::vector<std::vector<int>> start;
    {
        auto game = Launch(40);
        OverwroteLevels overrides;
        // Two pairs of bottles that share none, so pours 0 to 1 and 2 to 3 can be in flight
        // together.
        overrides.overwroteLevels.push_back(
            OverwroteLevel{40, 1,
                           std::vector<std::vector<int>>{
                               {0, 0, 1, 1}, {0, 0, 1, 1}, {0, 0, 2, 2}, {0, 0, 2, 2}, {0, 0, 0, 0}}});
        game->Asset<LevelsConfigurable>("OverwroteLevels").SetValue(overrides);
        game->Play();
        start = game->Board().ShownRows();
        game->Board().Pour(0, 1);
        game->Board().Pour(2, 3);
        // Lands 0 to 1 and leaves 2 to 3 in the air; the step after it gives the game a chance to
        // write.
        game->Board().LandFirst();
        game->Step();
        // The landed pour is in the history in memory, so finding 0 after the relaunch shows that
        // it was not saved.
        ASSERT_EQ(game->Undo().CountCommandsRegistered(), 1);
    }
    auto game = Launch(40);
    game->Play();
    EXPECT_EQ(game->Board().ShownRows(), start);
    EXPECT_EQ(game->Undo().CountCommandsRegistered(), 0);
}

TEST_F(Undo, AFullStackGrowsAndRaisesTheCap) {
    auto game = Launch(30);
    game->Play();
    const int capacity = game->Undo().MaxCommandsRegistered();
    int made = 0;
    // Runs one time more than the cap: a cap of 10 would mean 11 moves and a new cap of 20.
    while (made <= capacity) {
        // Asked again after each pour, because the last one changed which moves are open.
        const auto moves = game->Solver().GetCurrentGridAvailableMoves(true);
        ASSERT_FALSE(moves.empty());
        game->Board().PourAndLand(moves.front().Bottle1, moves.front().Bottle2);
        ++made;
    }
    EXPECT_EQ(game->Undo().CountCommandsRegistered(), capacity + 1);
    EXPECT_EQ(game->Undo().MaxCommandsRegistered(), 2 * capacity);
    // Making moves costs no undos, even when the stack grows.
    EXPECT_EQ(game->Undo().GetRemainingUndos(), 5);
}

}  // namespace
}  // namespace tj

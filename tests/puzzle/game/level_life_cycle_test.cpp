/*
 * Checks how a level starts, is saved, resumes, restarts, is won and is replayed, by driving a
 * PuzzleGame and reading its board, undo history and saved records. A kill is played by letting
 * one game go out of scope and launching another over the same folder, so the save in that folder
 * is the link between the two. Board rows list the top ball first, with 0 for an empty place, and
 * CatalogueRows gives the rows expected of an untouched level. Launch comes before Play, because
 * Play starts the level that the PlayingLevel variable holds.
 */
#include <gtest/gtest.h>

#include "framework/variables/variable_kinds.h"
#include "puzzle/hints/level_solver.h"
#include "puzzle/level/game_state_variable.h"
#include "puzzle/level/level_manager.h"
#include "puzzle/level/levels_loader.h"
#include "puzzle/model/save_command.h"
#include "puzzle/solver/solver.h"
#include "puzzle/undo/command_manager.h"
#include "puzzle_game.h"

namespace tj {
namespace {

using Rows = std::vector<std::vector<int>>;

class LevelLifeCycle : public ::testing::Test {
protected:
    // The two level variables are written only when one of them differs from the request. A second
    // launch with the same numbers therefore leaves the loaded values alone, and the test sees
    // what the first game saved.
    std::unique_ptr<PuzzleGame> Launch(int playing = 1, int furthest = 1) {
        auto game = std::make_unique<PuzzleGame>(folder.Path());
        game->Start();
        if (game->Int("PlayingLevel").Value() != playing || game->Int("CurrentLevel").Value() != furthest) {
            game->Int("PlayingLevel").SetValue(playing);
            game->Int("CurrentLevel").SetValue(furthest);
        }
        return game;
    }

    /// Plays the level to the end along the solver's line.
    static void Win(PuzzleGame& game) {
        // The solver takes the bottom ball first while board rows begin at the top, so each row is
        // reversed: {0,1,2,2} goes in as {2,2,1,0}. The order of the bottles is kept, so the
        // indices in the solver's moves fit the board directly.
        solver::Solver solver;
        solver::Grid grid;
        for (const auto& row : game.Board().RealRows()) {
            grid.push_back({row[3], row[2], row[1], row[0]});
        }
        const auto line = solver.Solve(grid).Moves;
        // Without a line the loop would do nothing and the win would simply not happen. A fatal
        // assertion leaves this helper only; the calling test goes on.
        ASSERT_FALSE(line.empty());
        for (const auto& move : line) {
            game.Board().PourAndLand(move.Bottle1, move.Bottle2);
        }
    }

    // As a fixture member it outlives the games that the tests hold as locals, so the folder is
    // removed after the last game on it is gone.
    TempFolder folder;
};

TEST_F(LevelLifeCycle, AFreshStartBuildsTheCatalogueBoardAndSavesIt) {
    auto game = Launch(4, 4);
    game->Play();
    const Rows board = CatalogueRows(4);
    EXPECT_EQ(game->Board().ShownRows(), board);
    // Level 4 is both the playing and the furthest level, so the state in use must be this very
    // record, compared by address. No ball has moved yet: the start alone has filled the record.
    EXPECT_EQ(game->Manager().CurrentState(), &game->CurrentRecord());
    EXPECT_EQ(game->CurrentRecord().Value().CurrentLevel, 4);
    EXPECT_EQ(game->CurrentRecord().Value().BottleColors, board);
    EXPECT_TRUE(game->CurrentMoves().empty());
    EXPECT_EQ(game->Board().LastStart().CurrentLevel, 4);
    EXPECT_NE(game->Board().LastStart().LevelModel.Seed, 0);
}

TEST_F(LevelLifeCycle, AKilledLevelResumesWithTheSameBoardHistoryAndSeed) {
    Rows board;
    int seed = 0;
    {
        auto game = Launch(6, 6);
        game->Play();
        seed = game->Board().LastStart().LevelModel.Seed;
        const auto moves = game->Solver().GetCurrentGridAvailableMoves(true);
        ASSERT_GE(moves.size(), 2u);
        game->Board().PourAndLand(moves[0].Bottle1, moves[0].Bottle2);
        // The first pour changed the board, so the moves listed before it may no longer fit and
        // are asked for again.
        const auto next = game->Solver().GetCurrentGridAvailableMoves(true);
        game->Board().PourAndLand(next[0].Bottle1, next[0].Bottle2);
        board = game->Board().ShownRows();
        ASSERT_EQ(game->Undo().CountCommandsRegistered(), 2);
    }
    // Nothing above asks for a save, so the board, the seed and both moves must have been stored
    // in the course of play or shutdown.
    auto game = Launch(6, 6);
    game->Play();
    EXPECT_EQ(game->Board().ShownRows(), board);
    EXPECT_EQ(game->Undo().CountCommandsRegistered(), 2);
    EXPECT_EQ(game->Board().LastStart().LevelModel.Seed, seed);

    game->Undo().UndoLastCommand();
    game->Undo().UndoLastCommand();
    EXPECT_EQ(game->Board().ShownRows(), CatalogueRows(6));
    // Undos begins at 5 in the test data and two undos leave 3, so taking back a restored move
    // costs one undo as well.
    EXPECT_EQ(game->Int("Undos").Value(), 3);
}

TEST_F(LevelLifeCycle, AnUndoneMoveStaysUndoneAfterAKill) {
    Rows afterUndo;
    {
        auto game = Launch(5, 5);
        game->Play();
        for (int i = 0; i < 2; ++i) {
            const auto move = game->Solver().GetCurrentGridAvailableMoves(true).front();
            game->Board().PourAndLand(move.Bottle1, move.Bottle2);
        }
        // Two pours and one undo leave one move in the saved list. UndosUsed still counts 1,
        // because the undo is recorded apart from the move it took away.
        game->Undo().UndoLastCommand();
        afterUndo = game->Board().ShownRows();
    }
    auto game = Launch(5, 5);
    game->Play();
    EXPECT_EQ(game->Board().ShownRows(), afterUndo);
    EXPECT_EQ(game->CurrentMoves().size(), 1u);
    EXPECT_EQ(game->CurrentRecord().Value().UndosUsed, 1);
}

TEST_F(LevelLifeCycle, ARestartReturnsToTheFirstBoardAndAnUntouchedOneIsRefused) {
    auto game = Launch(7, 7);
    game->Play();
    const Rows first = game->Board().ShownRows();
    // No ball has been poured, so this call is refused and Starts stays at 1. The restart after
    // the pour below brings it to 2.
    game->Board().Restart();
    EXPECT_EQ(game->Board().Starts(), 1);  // nothing to restart
    const auto move = game->Solver().GetCurrentGridAvailableMoves(true).front();
    game->Board().PourAndLand(move.Bottle1, move.Bottle2);
    game->Board().Restart();
    EXPECT_EQ(game->Board().Starts(), 2);
    EXPECT_EQ(game->Board().ShownRows(), first);
    EXPECT_EQ(game->Undo().CountCommandsRegistered(), 0);
    EXPECT_TRUE(game->CurrentMoves().empty());
    EXPECT_EQ(game->Int("Restarts").Value(), 3);  // restarts are not monetised
}

TEST_F(LevelLifeCycle, AnExtraBottleSurvivesARestartAndTheRestartSaysSo) {
    auto game = Launch(8, 8);
    game->Play();
    const auto size = game->Board().ShownRows().size();
    game->Board().GiveExtraBottle();
    EXPECT_EQ(game->CurrentRecord().Value().ExtraBottlesUsed, 1);
    const auto move = game->Solver().GetCurrentGridAvailableMoves(true).front();
    game->Board().PourAndLand(move.Bottle1, move.Bottle2);
    // The restart takes back the pour but not the extra bottle, so the board keeps one row more
    // than it had at first.
    game->Board().Restart();
    EXPECT_EQ(game->Board().ShownRows().size(), size + 1);
    EXPECT_TRUE(game->Board().LastStart().IsLevelRestart);
}

TEST_F(LevelLifeCycle, AWinAdvancesThePlayingLevelAndTheFurthestFollowsAtTheNextStart) {
    auto game = Launch(4, 4);
    game->Play();
    Win(*game);
    // Winning level 4 moves PlayingLevel to 5 and clears the record to level 0 with no moves.
    // CurrentLevel waits at 4 until the next Play raises it to 5.
    EXPECT_EQ(game->Int("PlayingLevel").Value(), 5);
    EXPECT_EQ(game->Int("CurrentLevel").Value(), 4);
    EXPECT_EQ(game->CurrentRecord().Value().CurrentLevel, 0);
    EXPECT_TRUE(game->CurrentMoves().empty());
    game->Play();
    EXPECT_EQ(game->Int("CurrentLevel").Value(), 5);
    EXPECT_EQ(game->Board().ShownRows(), CatalogueRows(5));
}

TEST_F(LevelLifeCycle, AReplayUsesTheReplayRecordAndLeavesTheFurthestOne) {
    auto game = Launch(9, 9);
    game->Play();
    const auto move = game->Solver().GetCurrentGridAvailableMoves(true).front();
    game->Board().PourAndLand(move.Bottle1, move.Bottle2);
    // Copied by value before the replay, so that the comparison below is with the old contents and
    // not with the same object.
    const GameStateData furthest = game->CurrentRecord().Value();
    game->Manager().LoadLevel(3);
    EXPECT_EQ(game->Manager().CurrentState(), &game->ReplayRecord());
    EXPECT_EQ(game->ReplayRecord().Value().CurrentLevel, 3);
    EXPECT_EQ(game->CurrentRecord().Value(), furthest);
    game->Manager().LoadLevel(9);
    EXPECT_EQ(game->Undo().CountCommandsRegistered(), 1);  // the furthest level resumed
}

// A won record whose board was emptied is no board to resume: the level starts fresh (issue 4, fault 4).
TEST_F(LevelLifeCycle, AnEmptySavedBoardStartsTheLevelFresh) {
    {
        auto game = Launch(5, 5);
        auto& record = game->CurrentRecord().Edit();
        record.CurrentLevel = 5;
        // This is a value without rows, unlike the missing value that reset() leaves in a later
        // test. Both must lead to a fresh start.
        record.BottleColors = Rows{};
        game->CurrentRecord().ForceSerialize();
        game->GetWorld().Assets().Get<SimpleEvent>("OnLevelDataChanged").Invoke();
    }
    auto game = Launch(5, 5);
    game->Play();
    EXPECT_EQ(game->Board().ShownRows(), CatalogueRows(5));
}

// A resume looks its own level up, with the extra bottles it used (fault 5).
TEST_F(LevelLifeCycle, AResumeLooksItsLevelUp) {
    {
        auto game = Launch(11, 11);
        game->Play();
        game->Board().GiveExtraBottle();
    }
    auto game = Launch(11, 11);
    // Leaves level 3 as the loader's parsed level. The checks below hold only if the resume parses
    // level 11 instead of using what the loader already has.
    game->Loader().DeserializeLevel(3);
    game->Play();
    const auto& parsed = game->Loader().DeserializedCurrentLevelData();
    EXPECT_EQ(parsed.LevelNumber, 11);
    EXPECT_EQ(parsed.LevelModel.Bottles.size(), CatalogueRows(11).size() + 1);
    EXPECT_EQ(game->Board().ShownRows().size(), CatalogueRows(11).size() + 1);
}

// The first fresh start of a run must not keep the move list of the level before (fault 6).
TEST_F(LevelLifeCycle, AFreshStartEmptiesTheMoveListOfItsRecord) {
    {
        auto game = Launch(12, 12);
        game->Play();
        const auto move = game->Solver().GetCurrentGridAvailableMoves(true).front();
        game->Board().PourAndLand(move.Bottle1, move.Bottle2);
        game->CurrentRecord().Edit().BottleColors.reset();  // the board is lost, the move list is not
        game->CurrentRecord().SetDirty();
        game->GetWorld().Assets().Get<SimpleEvent>("OnLevelDataChanged").Invoke();
    }
    auto game = Launch(12, 12);
    // Makes sure the old move did reach the save; with an empty list here, the checks after Play
    // would prove nothing.
    ASSERT_FALSE(game->CurrentMoves().empty());
    game->Play();
    EXPECT_TRUE(game->CurrentMoves().empty());
    EXPECT_EQ(game->Undo().CountCommandsRegistered(), 0);
    // With no command registered there is nothing to take back, so the catalogue board must stay
    // as it is.
    game->Undo().UndoLastCommand();
    EXPECT_EQ(game->Board().ShownRows(), CatalogueRows(12));
}

TEST_F(LevelLifeCycle, TheSavedLevelIsStoredInItsOwnForm) {
    auto game = Launch(1, 1);
    game->Play();
    game->Board().PourAndLand(0, 1);
    ASSERT_EQ(game->Int("PlayingLevel").Value(), 2);  // level 1 takes one move
    game->Play();                                     // level 2: [0,1,2,2] [0,1,1,1] [0,0,2,2]
    // Bottle 1 has three balls of colour 1 on top but bottle 0 has one free place, so one ball
    // moves. [0,1,2,2] becomes [1,1,2,2] and [0,1,1,1] becomes [0,0,1,1], which gives the rows and
    // the amount of 1 in the texts below.
    game->Board().PourAndLand(1, 0);
    game->Step();
    // The stored texts are compared whole, so field names, their order and the lack of spaces are
    // part of what is checked, not just the values.
    EXPECT_EQ(game->store.Text("PlayerData_CurrentLevelMoves"),
              R"([{"StartBottleControllerIndex":1,"EndBottleControllerIndex":0,"ColorsAmountTransferred":1,)"
              R"("ColorTransferred":0}])");  // colour code 1 is palette index 0
    EXPECT_EQ(game->store.Text("PlayerData_CurrentLevelState"),
              R"({"GameModeType":0,"WasSaved":true,"MoveBallsOneByOne":false,"CurrentLevel":2,)"
              R"("BottleColors":[[1,1,2,2],[0,0,1,1],[0,0,2,2]],"LevelAnalyticsData":null,"UndosUsed":0,)"
              R"("ExtraBottlesUsed":0})");
    EXPECT_EQ(game->store.Text("PlayerData_CurrentLevelGameMode"), R"({"GameModeType":0,"LevelNumber":2})");
}

}  // namespace
}  // namespace tj

/*
 * Checks the rules for pouring balls between bottles, and how a level's overrides, one-ball mode
 * and hidden colours are settled when it is loaded. Most tests lay out a small board through Play,
 * which installs it as a level override, and then pour by bottle index. A pour has two halves:
 * Pour starts it and Land finishes it, while PourAndLand does both, so a test can look at the
 * state in between. Rows list the top ball first and 0 is an empty place.
 */
#include <gtest/gtest.h>

#include "framework/variables/variable_kinds.h"
#include "puzzle/bottle/bottle.h"
#include "puzzle/bottle/bottle_controller.h"
#include "puzzle/level/game_state_variable.h"
#include "puzzle/level/level_manager.h"
#include "puzzle/level/levels_configurable.h"
#include "puzzle/level/levels_loader.h"
#include "puzzle/modes/move_balls_one_by_one_controller.h"
#include "puzzle_game.h"

namespace tj {
namespace {

using Rows = std::vector<std::vector<int>>;

/// A board made for the case at hand, played as an override of level 40.
class Pour : public ::testing::Test {
protected:
    // The override must be set before LoadLevel, which picks the board. The final assertion
    // catches an override that was not taken, for then the catalogue's board would be shown
    // instead of these rows.
    void Play(const Rows& rows, int level = 40) {
        OverwroteLevels overrides;
        overrides.overwroteLevels.push_back(OverwroteLevel{level, 1, rows});
        game.Asset<LevelsConfigurable>("OverwroteLevels").SetValue(overrides);
        game.Manager().LoadLevel(level);
        game.Step();
        ASSERT_EQ(game.Board().ShownRows(), rows);
    }

    // Declared before the game, so the folder exists when the game opens its save there and is
    // removed only after the game is destroyed.
    TempFolder folder;
    PuzzleGame game{folder.Path()};
    void SetUp() override { game.Start(); }
};

TEST_F(Pour, ARunPoursAsFarAsTheTargetHasRoomAndTheSourceKeepsItUntilItLands) {
    Play({{1, 1, 1, 2}, {0, 1, 2, 2}, {0, 0, 0, 0}, {0, 3, 3, 3}, {0, 0, 3, 2}});
    // Three balls of colour 1 lie on top of bottle 0 but bottle 1 has one free place, so one ball
    // goes. Until Land the ball counts in both bottles, 4 and 4, and the source cannot be
    // selected.
    game.Board().Pour(0, 1);
    EXPECT_EQ(game.Board().At(1).NumberOfColorsInBottle(), 4);  // the target holds the ball at once
    EXPECT_EQ(game.Board().At(0).NumberOfColorsInBottle(), 4);  // the source still does, promised
    EXPECT_FALSE(game.Board().At(0).CanSelect());
    game.Board().Land();
    EXPECT_EQ(game.Board().ShownRows()[0], (std::vector<int>{0, 1, 1, 2}));
    EXPECT_EQ(game.Board().ShownRows()[1], (std::vector<int>{1, 1, 2, 2}));
    // Bottle 2 is empty and has room for the whole run, so both remaining balls of colour 1 go at
    // once.
    game.Board().PourAndLand(0, 2);
    EXPECT_EQ(game.Board().ShownRows()[2], (std::vector<int>{0, 0, 1, 1}));
}

TEST_F(Pour, InOneBallModeEveryMoveCarriesOneBall) {
    // Set before the board is loaded, because the mode is decided when a level starts. Bottle 1
    // has room for all three balls of colour 1, so the single ball that moves is due to the mode
    // alone.
    game.SetBool("MoveBallsOneByOneConfigurable", true);
    Play({{1, 1, 1, 2}, {0, 0, 0, 0}, {0, 2, 2, 2}, {0, 0, 0, 1}});
    game.Board().PourAndLand(0, 1);
    EXPECT_EQ(game.Board().ShownRows()[1], (std::vector<int>{0, 0, 0, 1}));
}

// A pour that waited for its lift is tested again: meanwhile another pour filled the target (fault 9).
TEST_F(Pour, APourThatWaitedForTheLiftIsRefusedWhenTheTargetFilledMeanwhile) {
    Play({{0, 0, 1, 2}, {0, 1, 2, 2}, {0, 0, 1, 1}, {0, 0, 0, 2}});
    BottleController& a = game.Board().At(0);
    BottleController& b = game.Board().At(1);
    bool refused = false;
    bool started = false;
    (void)a.StartColorTransfer(
        Ref<BottleController>(b), Ref<BottleController>(a), [&] { started = true; }, [&] { refused = true; });
    // The source counts as transferring from the request on, though neither callback has run: the
    // pour waits for the highlight event that reports this bottle.
    EXPECT_TRUE(a.IsTransferring());
    game.Board().Pour(2, 1);  // fills the last place of b
    game.Asset<BottleSelectedEvent>("OnBottleHighlight").Invoke(&a);
    game.Step();
    // The room was there at the request and is gone after the lift, so the refusal callback runs
    // in place of the start callback and the source is released.
    EXPECT_TRUE(refused);
    EXPECT_FALSE(started);
    EXPECT_FALSE(a.IsTransferring());
    // The one transfer still counted is the pour from bottle 2, which has not landed. The refused
    // pour must not remain in this count, or the bottle would stay busy after Land.
    EXPECT_EQ(b.State().BottlesTransferringLiquid, 1);
    game.Board().Land();
    EXPECT_EQ(game.Board().ShownRows(), (Rows{{0, 0, 1, 2}, {1, 1, 2, 2}, {0, 0, 0, 1}, {0, 0, 0, 2}}));
    EXPECT_FALSE(b.IsTransferring());
}

TEST_F(Pour, APourWaitsForTheLiftAndThenGoesAhead) {
    Play({{0, 0, 1, 2}, {0, 1, 2, 2}, {0, 0, 1, 1}, {0, 0, 0, 2}});
    BottleController& a = game.Board().At(0);
    int started = 0;
    (void)a.StartColorTransfer(Ref<BottleController>(game.Board().At(1)), Ref<BottleController>(a),
                               [&] { ++started; }, {});
    // Time alone does not start the pour. The target keeps 3 balls until the highlight event
    // arrives, and holds 4 after the step that follows it.
    game.Step();
    EXPECT_EQ(started, 0);
    EXPECT_EQ(game.Board().At(1).NumberOfColorsInBottle(), 3);
    game.Asset<BottleSelectedEvent>("OnBottleHighlight").Invoke(&a);
    game.Step();
    EXPECT_EQ(started, 1);
    EXPECT_EQ(game.Board().At(1).NumberOfColorsInBottle(), 4);
}

TEST_F(Pour, ABottleOfFourBallsOfOneColourIsReportedOnceItLands) {
    Play({{0, 1, 1, 1}, {0, 0, 0, 1}, {2, 2, 2, 2}, {0, 0, 0, 0}});
    int filled = 0;
    Trackable listener;
    // Subscribed after the board is laid out, and bottle 2 is full from the beginning, so the
    // count covers just the bottle completed by the pour.
    game.Asset<BottleFilledEvent>("OnBottleFilled").Subscribe(listener, [&](BottleController*) { ++filled; });
    game.Board().Pour(1, 0);
    EXPECT_EQ(filled, 0);
    game.Board().Land();
    EXPECT_EQ(filled, 1);
    EXPECT_TRUE(game.Board().At(0).IsFilled());
}

TEST_F(Pour, TheOneBallModeIsDecidedPerLevelAndKeptWithTheSavedLevel) {
    auto& remote = game.Asset<BoolVariable>("MoveBallsOneByOneConfigurable");
    auto& flag = game.Asset<BoolVariable>("MoveBallsOneByOne");
    remote.SetValue(true);
    for (const auto& [level, expected] :
         std::vector<std::pair<int, bool>>{{1, false}, {2, true}, {5, true}}) {
        // Clears the saved mark, so that each pass decides the mode for its own level. With the
        // switch on, level 1 still plays without the mode, while levels 2 and 5 have it.
        game.CurrentRecord().Edit().WasSaved = false;
        game.Int("PlayingLevel").SetValue(level);
        game.Int("CurrentLevel").SetValue(level);
        game.Play();
        EXPECT_EQ(flag.Value(), expected) << level;
    }
    // A decided level keeps its mode although the switch changed.
    remote.SetValue(false);
    game.Manager().LoadLevel(5);
    EXPECT_TRUE(flag.Value());
}

// An override replaces its level only while it keeps the level rules; an unreadable remote text keeps the
// list (fault 10).
TEST_F(Pour, AValidOverrideReplacesALevelAndABadOneDoesNot) {
    auto& overrides = game.Asset<LevelsConfigurable>("OverwroteLevels");
    game.remote.values["overwroteLevels"] =
        R"({"overwroteLevels":[{"Level":41,"Seed":7,"Bottles":[[0,0,1,1],[0,0,1,1]]},)"
        R"({"Level":42,"Seed":7,"Bottles":[[0,1,0,1],[0,0,1,1]]},{"Level":43,"Seed":7,"Bottles":[null,[1,1,1,1]]}]})";
    overrides.Sync(true);
    // All three entries are kept by the sync, the bad ones too. They are turned down later, when
    // their level is loaded.
    ASSERT_EQ(overrides.Value().overwroteLevels.size(), 3u);
    game.remote.values["overwroteLevels"] = "{not json";
    overrides.Sync(true);
    EXPECT_EQ(overrides.Value().overwroteLevels.size(), 3u);

    game.Manager().LoadLevel(41);
    EXPECT_EQ(game.Board().ShownRows(), (Rows{{0, 0, 1, 1}, {0, 0, 1, 1}}));
    EXPECT_EQ(game.Board().LastStart().LevelModel.Seed, 7);
    // Level 42 has an empty place below a ball and level 43 has a null bottle, so both fall back
    // to the catalogue. Real rows are compared because level 43 starts as a hidden-colours level.
    for (const int level : {42, 43}) {
        game.Manager().LoadLevel(level);
        EXPECT_EQ(game.Board().RealRows(), CatalogueRows(level)) << level;
    }
}

TEST_F(Pour, AScheduledOrMarkedHiddenLevelSaysSoWhenItStarts) {
    const std::pair<int, bool> cases[] = {{15, true}, {16, false}, {25, true}, {43, true}, {44, false}};
    for (const auto& [level, hidden] : cases) {
        game.Manager().LoadLevel(level);
        EXPECT_EQ(game.Board().LastStart().IsHiddenColorsLevel, hidden) << level;
    }
    OverwroteLevels overrides;
    // Level 44 was not hidden in the loop above, so the answer now comes from the override, whose
    // rows carry -1 entries.
    overrides.overwroteLevels.push_back(
        OverwroteLevel{44, 1, Rows{{2, -1, -1, 1, 2, 2, 1, 1}, {1, -1, 2, 2, 1, 1, 2, 2}, {0, 0, 0, 0}}});
    game.Asset<LevelsConfigurable>("OverwroteLevels").SetValue(overrides);
    game.Manager().LoadLevel(44);
    EXPECT_TRUE(game.Board().LastStart().IsHiddenColorsLevel);
}

}  // namespace
}  // namespace tj

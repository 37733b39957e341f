/*
 * Plays real games through AidsGame and checks the scripted tutorials of levels 1 and 2, the marks
 * of the hint levels and the HUD on tutorial levels. The helpers at the top read the hands, the
 * blocked bottles and the message as the player meets them. FinishLevel builds on them to play a
 * level to its end, and after each pass asks Playable whether the player still has something to
 * tap. The NoTrap cases interrupt a script part of the way through and then lean on the same
 * helpers to show that the level can still be won.
 */
#include <gtest/gtest.h>

#include <random>

#include "board/manager/bottle_manager.h"
#include "board/selection/bottle_selector.h"
#include "board/tutorial/new_tutorial.h"
#include "board/tutorial/tutorial_boards.h"
#include "board/tutorial/tutorial_manager.h"
#include "board/tutorial/tutorial_opener.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/label.h"
#include "framework/ui/ui_state.h"
#include "framework/ui/ui_system.h"
#include "framework/variables/variable_kinds.h"
#include "puzzle/bottle/bottle_controller.h"
#include "puzzle/bottle/bottle_events.h"
#include "tests/board/aids_game.h"

namespace tj::testing {
namespace {

using Phase = NewTutorial::Phase;

// Reads the hands from the scene and not from the script, so a test compares what is drawn. The
// indices come out in ascending order, which the exact lists in the tests rely on, and a Hand node
// must exist for each bottle in play.
std::vector<int> Hands(AidsGame& game) {
    std::vector<int> shown;
    for (int i = 0; i < game.Board().ActiveBottles(); ++i) {
        // Node names have two digits, so bottle 3 looks up "Hand03" and bottle 12 looks up
        // "Hand12".
        const std::string name = (i < 10 ? "Hand0" : "Hand") + std::to_string(i);
        if (game.GetWorld().Scenes().front()->FindDeep(name)->GetComponent<SpriteRenderer>()->Enabled()) {
            shown.push_back(i);
        }
    }
    return shown;
}

std::vector<int> Blocked(AidsGame& game) {
    std::vector<int> blocked;
    for (int i = 0; i < game.Board().ActiveBottles(); ++i) {
        if (game.Selector().IsBottleBlocked(&game.Bottle(i))) {
            blocked.push_back(i);
        }
    }
    return blocked;
}

// A panel with zero alpha counts as no message, even if its label still holds the text of an
// earlier phase.
std::string Message(AidsGame& game) {
    Node* panel = game.GetWorld().Scenes().front()->FindDeep("ScriptMessage");
    return panel->GetComponent<CanvasGroup>()->Alpha() > 0
               ? panel->Find("Text")->GetComponent<Label>()->Text()
               : std::string();
}

/// Whether the player has a bottle to tap: the level is over, or a bottle in play is neither complete nor
/// blocked.
bool Playable(AidsGame& game, int level) {
    if (game.Int("PlayingLevel").Value() != level) {
        return true;
    }
    for (int i = 0; i < game.Board().ActiveBottles(); ++i) {
        if (!game.Bottle(i).IsFilled() && !game.Selector().IsBottleBlocked(&game.Bottle(i))) {
            return true;
        }
    }
    return false;
}

/// Plays on to the level's end as a player would: the bottle a hand points at when there is one, else the
/// next move of a winning line. Answers whether the level was won.
bool FinishLevel(AidsGame& game, int level) {
    // The limit of 80 turns a script that never ends into a false answer and not a hung test. It
    // counts passes, and a pass may tap twice: once to pick and once to pour.
    for (int taps = 0; taps < 80 && game.Int("PlayingLevel").Value() == level; ++taps) {
        const auto hands = Hands(game);
        if (!hands.empty()) {
            game.TapBottle(hands.front());
        } else {
            // The line is worked out again on each pass because the last pour changed the board;
            // only its first move is played.
            const auto line = WinningLine(game);
            if (line.empty()) {
                return false;
            }
            // A bottle that is already picked must not be tapped again here: on an ordinary level
            // the second tap would put it down, and the next tap would then pick the target and
            // not pour into it.
            if (game.Board().GetSelectedBottleIndex() != line.front().first) {
                game.TapBottle(line.front().first);
            }
            game.TapBottle(line.front().second);
        }
        game.Settle();
        // Looking after each pass catches a script that blocks every bottle the player could use,
        // at the moment it happens and not after 80 useless taps.
        if (!Playable(game, level)) {
            return false;
        }
    }
    // Only the very next level counts as a win. Running out of passes leaves the number as it was,
    // and so gives false.
    return game.Int("PlayingLevel").Value() == level + 1;
}

class Tutorials : public ::testing::Test {
protected:
    // The folder belongs to the fixture and the game is a local of the test body, so the game is
    // destroyed before the folder it was given.
    AidsFolder folder;
};

TEST_F(Tutorials, LevelOneTeachesTheTwoTapMoveByHand) {
    AidsGame game(folder.Path());
    game.Play(1);
    EXPECT_EQ(game.Script().CurrentPhase(), Phase::OneA);
    EXPECT_EQ(Hands(game), (std::vector<int>{0, 1}));
    EXPECT_TRUE(Blocked(game).empty());
    EXPECT_EQ(Message(game), "Tap a bottle to lift its balls");

    game.TapBottle(0);
    EXPECT_EQ(game.Board().GetSelectedBottleIndex(), 0);
    EXPECT_EQ(Blocked(game), (std::vector<int>{0})) << "the picked bottle cannot be dropped";
    EXPECT_EQ(Hands(game), (std::vector<int>{1}));
    EXPECT_EQ(Message(game), "Now tap the other bottle to pour them in");
    // On an ordinary level a second tap puts the picked bottle down. Here bottle 0 is blocked, so
    // the pick must stand and the player stays on the taught move.
    game.TapBottle(0);
    EXPECT_EQ(game.Board().GetSelectedBottleIndex(), 0);

    game.TapBottle(1);
    game.Settle();
    EXPECT_EQ(game.Int("PlayingLevel").Value(), 2) << "the taught move wins the level";
    EXPECT_TRUE(Blocked(game).empty());
    EXPECT_TRUE(Hands(game).empty());
    EXPECT_EQ(game.Script().CurrentPhase(), Phase::None);
}

TEST_F(Tutorials, LevelTwoTeachesThatABallGoesOntoItsOwnColour) {
    AidsGame game(folder.Path());
    game.Play(2);
    EXPECT_EQ(Hands(game), (std::vector<int>{0}));
    EXPECT_EQ(Blocked(game), (std::vector<int>{1, 2}));

    game.TapBottle(0);
    // The block follows the pick: bottle 0 may not be put down and bottle 2 may not be chosen,
    // which leaves bottle 1 as the only answer.
    EXPECT_EQ(Blocked(game), (std::vector<int>{0, 2}));
    EXPECT_EQ(Hands(game), (std::vector<int>{1}));
    EXPECT_EQ(Message(game), "A ball goes only onto its own colour or into an empty bottle");
    game.TapBottle(1);
    game.Settle();
    EXPECT_TRUE(game.Bottle(1).IsFilled());
    // Either of the two bottles may now start the last pour, so both are pointed at and both are
    // free. This test starts with 2, while FinishLevel, which follows the lowest hand, would start
    // with 0.
    EXPECT_EQ(Hands(game), (std::vector<int>{0, 2}));
    EXPECT_EQ(Blocked(game), (std::vector<int>{1}));

    game.TapBottle(2);
    game.TapBottle(0);
    game.Settle();
    EXPECT_EQ(game.Int("PlayingLevel").Value(), 3);
    EXPECT_TRUE(Blocked(game).empty());
}

// With the one-ball mode on (the extended tutorial off, level 2 may be played so), each pour moves one
// ball and the script repeats its last phase until the bottle is full.
TEST_F(Tutorials, LevelTwoInTheOneBallModeRepeatsItsLastPhase) {
    AidsGame game(folder.Path(), {{"moveBallsOneByOne", "true"}});
    game.Play(2);
    // FinishLevel can win in the ordinary mode too, so without this check the test could pass with
    // the mode never switched on.
    ASSERT_TRUE(game.Bool("MoveBallsOneByOne").Value());
    EXPECT_TRUE(FinishLevel(game, 2));
    EXPECT_TRUE(Blocked(game).empty());
}

TEST_F(Tutorials, AScriptRunsOnlyOnABoardItWasWrittenFor) {
    AidsGame game(folder.Path());
    // The number is that of a scripted level, but the board has three bottles and two colours. The
    // script must therefore be chosen by the board as well as by the number.
    game.Play(1, {{0, 1, 2, 2}, {0, 2, 1, 1}, {0, 0, 1, 2}});
    ASSERT_EQ(game.Board().ActiveBottles(), 3);
    EXPECT_EQ(game.Script().CurrentPhase(), Phase::None);
    EXPECT_TRUE(Blocked(game).empty());
    EXPECT_TRUE(Hands(game).empty());
    // With no hands shown, FinishLevel plays this level by winning lines alone.
    EXPECT_TRUE(FinishLevel(game, 1));
}

TEST(TutorialBoards, FitTheBoardsTheScriptsWereWrittenFor) {
    using Board = std::vector<ScriptBottle>;
    // The first script fits two bottles that share one colour, both with balls in them. The code
    // and the split do not matter, so {7,7,7} with {7} fits; a second colour, a full bottle beside
    // an empty one or a third bottle does not.
    EXPECT_TRUE(FitsFirstTutorial(Board{{4, 4}, {4, 4}}));
    EXPECT_TRUE(FitsFirstTutorial(Board{{7, 7, 7}, {7}}));
    EXPECT_FALSE(FitsFirstTutorial(Board{{4, 4}, {4, 5}}));
    EXPECT_FALSE(FitsFirstTutorial(Board{{4, 4, 4, 4}, {}}));
    EXPECT_FALSE(FitsFirstTutorial(Board{{4, 4}, {4, 4}, {}}));

    // Codes run bottom first, so in {2,2,1} the 1 is the top ball. Pouring it onto {1,1,1} leaves
    // {2,2} {1,1,1,1} {2,2}, which is the board expected to answer SecondHalf below.
    EXPECT_EQ(FitsSecondTutorial(Board{{2, 2, 1}, {1, 1, 1}, {2, 2}}), SecondTutorialStart::FirstTap);
    EXPECT_EQ(FitsSecondTutorial(Board{{5, 3}, {3, 3, 3}, {5, 5, 5}}), SecondTutorialStart::FirstTap);
    EXPECT_EQ(FitsSecondTutorial(Board{{2, 2}, {1, 1, 1, 1}, {2, 2}}), SecondTutorialStart::SecondHalf);
    EXPECT_EQ(FitsSecondTutorial(Board{{2}, {1, 1, 1, 1}, {2, 2, 2}}), SecondTutorialStart::SecondHalf);
    // Refused in turn: two balls to pour where the script has one, a foreign colour in the last
    // bottle, and a board of only two bottles.
    EXPECT_FALSE(FitsSecondTutorial(Board{{2, 1, 1}, {1, 1}, {2, 2, 2}}));
    EXPECT_FALSE(FitsSecondTutorial(Board{{2, 2, 1}, {1, 1, 1}, {2, 3}}));
    EXPECT_FALSE(FitsSecondTutorial(Board{{2, 2, 1}, {1, 1, 1}}));
}

/// What may happen to a scripted tutorial half way through.
enum class Interruption { RandomTaps, Popup, Restart, Kill, OtherLevel, HomeAndBack };

struct Case {
    // Becomes the last part of the test's name, so it must be unique in the table and hold only
    // letters, digits and underscores.
    const char* name;
    int level;
    bool oneBall;
    int tapsFirst;  // accepted taps of the script before the interruption
    Interruption interruption;
};

// Has no folder of its own: the test body keeps one, so that both games of a Kill case open the
// same folder.
class NoTrap : public ::testing::TestWithParam<Case> {};

// Whatever is tapped, opened or killed in the middle of a script, the player always has a bottle to tap
// and the level can still be won.
TEST_P(NoTrap, ThePlayerCanAlwaysFinishTheLevel) {
    const Case& c = GetParam();
    AidsFolder folder;
    std::map<std::string, std::string> remote;
    if (c.oneBall) {
        remote["moveBallsOneByOne"] = "true";
    }
    auto game = std::make_unique<AidsGame>(folder.Path(), remote);
    game->Play(c.level);
    for (int i = 0; i < c.tapsFirst; ++i) {
        const auto hands = Hands(*game);
        ASSERT_FALSE(hands.empty()) << "the script points at every bottle it wants tapped";
        game->TapBottle(hands.front());
        // The script has to reach its next step before the hands are read again, or the next pass
        // would tap by the old ones.
        game->Settle();
    }
    switch (c.interruption) {
        case Interruption::RandomTaps: {
            // The fixed seed gives the same taps on each run, so a failure at a given tap can be
            // repeated.
            std::mt19937 random(7);
            // Random taps may win the level; the loop then stops, as later taps would land on
            // another board.
            for (int tap = 0; tap < 30 && game->Int("PlayingLevel").Value() == c.level; ++tap) {
                game->TapBottle(static_cast<int>(random() % game->Board().ActiveBottles()));
                game->Settle();
                ASSERT_TRUE(Playable(*game, c.level)) << "after random tap " << tap;
            }
            break;
        }
        case Interruption::Popup:
            game->OpenPopup();
            game->TapBottle(0);
            game->TapBottle(1);
            game->ClosePopup();
            game->Settle();
            break;
        case Interruption::Restart:
            // Raised as an event because the HUD's buttons do not answer on tutorial levels.
            game->Asset<LevelRestartEvent>("OnLevelRestart").Invoke(game->Board().BottleControllers());
            game->Settle();
            break;
        case Interruption::Kill:
            // The first game has to be gone before the second opens the folder. Assigning the new
            // game directly would build it while the old one was still alive.
            game.reset();
            game = std::make_unique<AidsGame>(folder.Path(), remote);
            game->Continue();
            break;
        case Interruption::OtherLevel:
            // The detour goes to the other scripted level, so one script is replaced by another
            // and then has to come back.
            game->Play(c.level == 1 ? 2 : 1);
            game->Play(c.level);
            break;
        case Interruption::HomeAndBack:
            game->Asset<UIStateBase>("Home").Activate();
            game->Step(5);
            game->Asset<UIStateBase>("Gameplay").Activate();
            game->Continue();
            break;
    }
    ASSERT_TRUE(Playable(*game, c.level));
    // The interruption may itself have won the level, and then there is nothing left to finish.
    if (game->Int("PlayingLevel").Value() == c.level) {
        EXPECT_TRUE(FinishLevel(*game, c.level));
    }
    EXPECT_TRUE(Blocked(*game).empty()) << "the level's end lets every bottle go";
}

// The number of first taps picks the moment of the interruption. On level 2 in the ordinary mode,
// 1 stops after the first pick, 2 after the first pour and 3 after the second pick.
INSTANTIATE_TEST_SUITE_P(
    Interruptions, NoTrap,
    ::testing::Values(Case{"level1_random", 1, false, 0, Interruption::RandomTaps},
                      Case{"level1_popup", 1, false, 1, Interruption::Popup},
                      Case{"level1_restart", 1, false, 1, Interruption::Restart},
                      Case{"level1_kill", 1, false, 1, Interruption::Kill},
                      Case{"level1_other_level", 1, false, 1, Interruption::OtherLevel},
                      Case{"level2_random", 2, false, 0, Interruption::RandomTaps},
                      Case{"level2_random_later", 2, false, 2, Interruption::RandomTaps},
                      Case{"level2_popup", 2, false, 1, Interruption::Popup},
                      Case{"level2_restart", 2, false, 2, Interruption::Restart},
                      Case{"level2_kill", 2, false, 2, Interruption::Kill},
                      Case{"level2_home", 2, false, 3, Interruption::HomeAndBack},
                      Case{"level2_one_ball_random", 2, true, 2, Interruption::RandomTaps},
                      Case{"level2_one_ball_kill", 2, true, 3, Interruption::Kill}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

// On the hint levels, picking a bottle marks every other bottle as one that takes its colour or not; the
// marks follow whatever is picked, even when a tap on another colour moves the pick.
TEST_F(Tutorials, MarksFollowTheSelection) {
    AidsGame game(folder.Path(), {{"extendedHint", "true"}});
    game.Play(3);
    ASSERT_TRUE(game.Tutorials().IsHintLevel());
    // Level 3: {1,2,1,2} {2,1,2,1} and an empty bottle; bottle 0's top is 1, bottle 1's is 2.
    game.TapBottle(0);
    ASSERT_EQ(game.Board().GetSelectedBottleIndex(), 0);
    EXPECT_EQ(game.Tutorials().GoodMarksShown(), 1) << "the empty bottle";
    EXPECT_EQ(game.Tutorials().BadMarksShown(), 1);
    game.TapBottle(1);
    ASSERT_EQ(game.Board().GetSelectedBottleIndex(), 1) << "a tap on another colour picks that bottle";
    // The counts stay at one good and one bad after the pick moves, since bottle 0 is now the bad
    // one and the empty bottle is still good. Only the picked bottle shows that the marks were
    // made anew.
    EXPECT_EQ(game.Tutorials().PickedBottle(), &game.Bottle(1));
    EXPECT_EQ(game.Tutorials().GoodMarksShown(), 1);
    EXPECT_EQ(game.Tutorials().BadMarksShown(), 1);
    game.TapBottle(1);
    EXPECT_EQ(game.Tutorials().PickedBottle(), nullptr);
    EXPECT_EQ(game.Tutorials().GoodMarksShown() + game.Tutorials().BadMarksShown(), 0);
}

// "How to play" opens level 1 over whatever screen is up, and play takes the front.
TEST_F(Tutorials, TheOpenerPlaysTheFirstLevelFromAnywhere) {
    AidsGame game(folder.Path());
    // Starting from level 8 and then Home makes both the level and the screen differ from what the
    // opener must bring up.
    game.Play(8);
    game.Asset<UIStateBase>("Home").Activate();
    game.Step();
    game.Asset<TutorialOpener>("TutorialOpener").OpenTutorialLevel();
    game.Settle();
    EXPECT_EQ(game.Asset<UISystem>("UISystem").CurrentState(), &game.Asset<UIStateBase>("Gameplay"));
    EXPECT_EQ(game.Int("PlayingLevel").Value(), 1);
    EXPECT_EQ(game.Script().CurrentPhase(), Phase::OneA);
}

TEST(TutorialLevels, OneAndTwoAlwaysThreeWithTheExtendedTutorial) {
    for (int level : {1, 2}) {
        EXPECT_TRUE(IsTutorialLevelNumber(level, false));
    }
    EXPECT_FALSE(IsTutorialLevelNumber(3, false));
    EXPECT_TRUE(IsTutorialLevelNumber(3, true));
    EXPECT_FALSE(IsTutorialLevelNumber(4, true));
}

// The tutorial levels hide and deafen the HUD's buttons; other levels give them back.
TEST_F(Tutorials, TheHudIsHiddenOnTutorialLevels) {
    AidsGame game(folder.Path());
    game.CompletePowerUpTutorials();
    game.Play(1);
    EXPECT_FALSE(game.CanTap("Home"));
    EXPECT_TRUE(game.Tutorials().Enabled());
    game.Play(8);
    EXPECT_TRUE(game.CanTap("Home"));
    EXPECT_FALSE(game.Tutorials().Enabled());
    EXPECT_EQ(game.Script().CurrentPhase(), Phase::None);
}

}  // namespace
}  // namespace tj::testing

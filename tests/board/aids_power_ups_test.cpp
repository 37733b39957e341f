/*
 * Drives a whole game through AidsGame, by taps and steps of time, to check how power-ups unlock,
 * teach themselves and survive a relaunch. FirstUse runs one scenario over a table of Teaching
 * rows, the PowerUps tests take the special cases, and the last two tests call plain functions
 * with numbers. Two games in a row share state through the saves in one AidsFolder. Tutorials
 * begin from timed checks, so flags are set before Play, and the checks must run after a level
 * start or a move before a tutorial can be expected.
 */
#include <gtest/gtest.h>

#include <functional>

#include "board/manager/bottle_manager.h"
#include "board/powerups/inversion_power_up.h"
#include "board/powerups/power_up.h"
#include "board/powerups/power_ups_controller.h"
#include "board/powerups/power_ups_manager.h"
#include "board/selection/bottle_selector.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/variables/variable_kinds.h"
#include "puzzle/bottle/bottle_controller.h"
#include "puzzle/hints/hint_displayer.h"
#include "puzzle/level/level_events.h"
#include "puzzle/level/level_manager.h"
#include "puzzle/undo/command_manager.h"
#include "tests/board/aids_game.h"

namespace tj::testing {
namespace {

// Tests loop over these to mark every tutorial but one as done, so that the one left is the only
// one that can start.
constexpr const char* kTutorialFlags[] = {"UndoTutorialCompleted", "RestartTutorialCompleted",
                                          "HintTutorialCompleted", "ExtraBottleTutorialCompleted",
                                          "InversionTutorialCompleted"};

// True only when each bottle in play is blocked. This is not the opposite of AnyBlocked: with one
// bottle blocked out of five, this answers false and AnyBlocked true, so a released board is
// checked with AnyBlocked.
bool BoardBlocked(AidsGame& game) {
    for (int i = 0; i < game.Board().ActiveBottles(); ++i) {
        if (!game.Selector().IsBottleBlocked(&game.Bottle(i))) {
            return false;
        }
    }
    return true;
}

bool AnyBlocked(AidsGame& game) {
    for (int i = 0; i < game.Board().ActiveBottles(); ++i) {
        if (game.Selector().IsBottleBlocked(&game.Bottle(i))) {
            return true;
        }
    }
    return false;
}

float Alpha(AidsGame& game, const std::string& node) {
    return game.Find(node).GetComponent<CanvasGroup>()->Alpha();
}

std::string TutorialMessage(AidsGame& game) {
    return game.Find("TutorialMessage/Text").GetComponent<Label>()->Text();
}

/// The first move of a winning line, made by tapping.
void MakeAMove(AidsGame& game) {
    // An ASSERT returns from this helper alone, not from the test that called it. Here it keeps
    // front() from being called on an empty line.
    const auto line = WinningLine(game);
    ASSERT_FALSE(line.empty());
    game.TapBottle(line.front().first);
    game.TapBottle(line.front().second);
    game.Settle();
}

/// Lets the checks of a level start (and of the last pour) run: the first shows a new button locked, the
/// second, 0.4 s later, begins its tutorial.
void LetTheChecksRun(AidsGame& game) {
    // Long enough to pass the second check, 0.4 s after the first, with some time to spare.
    game.StepSeconds(0.6);
    game.Settle();
}

// One power-up's row in the table. The button name is also its node's name and the suffix of the
// test's name; level is the one it unlocks on, so the scenario plays level - 1 first to see it
// locked. Set moveFirst for a power-up that has nothing to act on at the start of a level. The
// balance names the count that the free use must leave alone.
struct Teaching {
    const char* button;
    const char* flag;
    int level;
    bool moveFirst;
    const char* balance;
    const char* message;
    /// The free use, made as the player would, once the tutorial points at the button.
    std::function<void(AidsGame&)> use;
    /// What the use did.
    std::function<void(AidsGame&, const Rows& before)> check;
};

class FirstUse : public ::testing::TestWithParam<Teaching> {};

// Each power-up shows locked with its level, unlocks on it, and then teaches itself: the board is blocked,
// an arrow and a message point at the button, and its first use is free. Once used it is simply active,
// also after a relaunch.
TEST_P(FirstUse, APowerUpShowsLockedUnlocksAndTeachesItselfWithAFreeUse) {
    const Teaching& t = GetParam();
    AidsFolder folder;
    auto game = std::make_unique<AidsGame>(folder.Path());
    for (const char* flag : kTutorialFlags) {
        // Compared as strings, since two char pointers would compare addresses. In the Undo row
        // this sets UndoTutorialCompleted to false and the other four flags to true.
        game->Bool(flag).SetValue(std::string(flag) != t.flag);
    }
    // One level early: the Undo row plays level 3 and expects the lock to read "Lv 4".
    game->Play(t.level - 1);
    LetTheChecksRun(*game);
    PowerUp& locked = game->Button(t.button);
    EXPECT_FALSE(locked.IsActive());
    EXPECT_FLOAT_EQ(Alpha(*game, std::string(t.button) + "/Lock"), 1);
    EXPECT_EQ(game->Find(std::string(t.button) + "/Lock/Level").GetComponent<Label>()->Text(),
              "Lv " + std::to_string(t.level));

    game->Play(t.level);
    LetTheChecksRun(*game);
    // Undo and restart have nothing to take back on a fresh level, so their tutorial must hold off
    // without blocking a bottle, and begin at the checks that follow the first move.
    if (t.moveFirst) {
        EXPECT_FALSE(game->Button(t.button).IsInitializing()) << "nothing to use it on yet";
        EXPECT_FALSE(AnyBlocked(*game));
        MakeAMove(*game);
        LetTheChecksRun(*game);
    }
    PowerUp& button = game->Button(t.button);
    ASSERT_TRUE(button.IsInitializing());
    EXPECT_TRUE(BoardBlocked(*game));
    EXPECT_EQ(game->PowerUps().TutorialPowerUp(), &button);
    EXPECT_FLOAT_EQ(Alpha(*game, "TutorialMessage"), 1);
    EXPECT_EQ(TutorialMessage(*game), t.message);
    EXPECT_FALSE(game->CanTap("Home")) << "the other gameplay buttons wait";
    EXPECT_TRUE(game->CanTap(t.button));

    // Both are read just before the use, so that what differs afterwards comes from the use and
    // not from the move made above.
    const int owned = game->Int(t.balance).Value();
    const Rows before = game->RealRows();
    t.use(*game);
    game->Settle();
    t.check(*game, before);
    EXPECT_EQ(game->Int(t.balance).Value(), owned) << "the first use is free";
    EXPECT_TRUE(button.IsTutorialCompleted());
    EXPECT_TRUE(button.IsActive());
    EXPECT_FALSE(button.IsInitializing());
    EXPECT_FALSE(AnyBlocked(*game));
    EXPECT_EQ(game->PowerUps().TutorialPowerUp(), nullptr);
    EXPECT_TRUE(game->CanTap("Home"));

    game->StepSeconds(1);  // the save file writes on its next check
    // The old game goes first: make_unique runs before the assignment would destroy it, so without
    // this reset two games would be open on the same saves. The button reference taken above ends
    // here too, which is why the button is looked up again below.
    game.reset();
    game = std::make_unique<AidsGame>(folder.Path());
    game->Continue();
    LetTheChecksRun(*game);
    EXPECT_TRUE(game->Button(t.button).IsActive()) << "a relaunch keeps it taught";
    EXPECT_FALSE(game->Button(t.button).IsInitializing());
}

INSTANTIATE_TEST_SUITE_P(
    PowerUps, FirstUse,
    ::testing::Values(
        Teaching{"Undo", "UndoTutorialCompleted", 4, true, "Undos",
                 "Undo takes your last move back. Try it for free!",
                 [](AidsGame& game) { game.TapButton("Undo"); },
                 [](AidsGame& game, const Rows&) { EXPECT_EQ(game.Undo().CountCommandsRegistered(), 0); }},
        Teaching{"Restart", "RestartTutorialCompleted", 5, true, "Restarts",
                 "Restart puts the level back to its start. This one is free!",
                 [](AidsGame& game) { game.TapButton("Restart"); },
                 [](AidsGame& game, const Rows&) {
                     EXPECT_TRUE(game.Manager().IsLevelRestarted(game.Board().BottleControllers()));
                 }},
        Teaching{"Hint", "HintTutorialCompleted", 6, false, "Hints",
                 "Not sure what to do? A hint shows the next move. Try one for free!",
                 [](AidsGame& game) {
                     // Pressing for a hint is only half of the use: the check wants changed rows,
                     // so the hinted move is tapped out as well.
                     game.PressHint();
                     const auto move = game.Hints().NextMove();
                     ASSERT_TRUE(move);
                     game.TapBottle(move->Bottle1);
                     game.TapBottle(move->Bottle2);
                 },
                 [](AidsGame& game, const Rows& before) { EXPECT_NE(game.RealRows(), before); }},
        Teaching{"ExtraBottle", "ExtraBottleTutorialCompleted", 7, false, "ExtraBottles",
                 "Short of room? Add an empty bottle. The first one is free!",
                 [](AidsGame& game) { game.TapButton("ExtraBottle"); },
                 [](AidsGame& game, const Rows& before) {
                     EXPECT_EQ(game.Board().ActiveBottles(), static_cast<int>(before.size()) + 1);
                 }},
        Teaching{"Invert", "InversionTutorialCompleted", 12, false, "Inversions",
                 "Turn a bottle upside down: tap here, then tap a bottle. Free this time!",
                 [](AidsGame& game) {
                     game.TapButton("Invert");
                     for (int i = 0; i < game.Board().ActiveBottles(); ++i) {
                         // Takes the first bottle that can be turned over. If there were none,
                         // nothing would be tapped and the check on the rows would fail.
                         if (BottleController::CanInvert(&game.Bottle(i))) {
                             game.TapBottle(i);
                             break;
                         }
                     }
                 },
                 [](AidsGame& game, const Rows& before) {
                     EXPECT_NE(game.RealRows(), before);
                     EXPECT_FALSE(game.GetWorld().FindFirst<InversionPowerUp>()->IsFree());
                 }}),
    [](const ::testing::TestParamInfo<Teaching>& info) { return std::string(info.param.button); });

class PowerUps : public ::testing::Test {
protected:
    // A new fixture is made for each test, so tests share no saves. As a member, the folder also
    // outlives the games, which are local to the test bodies.
    AidsFolder folder;
};

// A tutorial that would block the board for a use that cannot happen is never begun: here no bottle can be
// turned over, so the inversion waits (and the other buttons stay free to use).
TEST_F(PowerUps, ATutorialWaitsWhileItsUseWouldBeRefused) {
    AidsGame game(folder.Path());
    for (const char* flag : kTutorialFlags) {
        game.Bool(flag).SetValue(std::string(flag) != "InversionTutorialCompleted");
    }
    // No bottle here mixes colours: colour 1 lies as two and two, colour 2 as three and one, and
    // the last bottle is empty.
    game.Play(12, {{0, 0, 1, 1}, {0, 0, 1, 1}, {0, 2, 2, 2}, {0, 0, 0, 2}, {0, 0, 0, 0}});
    ASSERT_EQ(game.Board().ActiveBottles(), 5);
    LetTheChecksRun(game);
    EXPECT_FALSE(game.Button("Invert").IsInitializing());
    EXPECT_FALSE(AnyBlocked(game));
    // While a tutorial runs the other buttons wait, so a free undo button shows that none has
    // begun.
    EXPECT_TRUE(game.CanTap("Undo"));
}

// Leaving play in the middle of a tutorial lets go of everything it held; back in play it is offered anew.
TEST_F(PowerUps, LeavingPlayCancelsATutorialWhollyAndPlayOffersItAgain) {
    AidsGame game(folder.Path());
    for (const char* flag : kTutorialFlags) {
        game.Bool(flag).SetValue(std::string(flag) != "UndoTutorialCompleted");
    }
    game.Play(4);
    LetTheChecksRun(game);
    MakeAMove(game);
    LetTheChecksRun(game);
    // Without a tutorial really running here, the checks after the popup would pass without
    // proving anything.
    ASSERT_TRUE(game.Button("Undo").IsInitializing());

    game.OpenPopup();
    EXPECT_FALSE(game.Button("Undo").IsInitializing());
    // Being cancelled must not count as being taught, or the tutorial could not come back below.
    EXPECT_FALSE(game.Button("Undo").IsTutorialCompleted());
    EXPECT_FALSE(AnyBlocked(game));
    EXPECT_EQ(game.PowerUps().TutorialPowerUp(), nullptr);
    // The message is given half a second to fade, while the blocks and the tutorial's hold are
    // checked before this step.
    game.StepSeconds(0.5);
    EXPECT_FLOAT_EQ(Alpha(game, "TutorialMessage"), 0);

    game.ClosePopup();
    // No new move is needed: the one made before the popup is still there to undo.
    LetTheChecksRun(game);
    EXPECT_TRUE(game.Button("Undo").IsInitializing());
    EXPECT_TRUE(BoardBlocked(game));
    game.TapButton("Undo");
    game.Settle();
    EXPECT_TRUE(game.Button("Undo").IsTutorialCompleted());
    EXPECT_FALSE(AnyBlocked(game));
}

// A kill in the middle of a tutorial neither counts it as done nor leaves anything held: the relaunch
// offers it again, and it can be finished.
TEST_F(PowerUps, AKillInTheMiddleOfATutorialOffersItAgain) {
    auto game = std::make_unique<AidsGame>(folder.Path());
    for (const char* flag : kTutorialFlags) {
        game->Bool(flag).SetValue(std::string(flag) != "UndoTutorialCompleted");
    }
    game->Play(4);
    LetTheChecksRun(*game);
    MakeAMove(*game);
    LetTheChecksRun(*game);
    ASSERT_TRUE(game->Button("Undo").IsInitializing());
    // Gives the save time to be written while the tutorial is still running, so the relaunch
    // starts from that state.
    game->StepSeconds(1);

    game.reset();
    game = std::make_unique<AidsGame>(folder.Path());
    game->Continue();
    LetTheChecksRun(*game);
    EXPECT_FALSE(game->Button("Undo").IsTutorialCompleted());
    ASSERT_TRUE(game->Button("Undo").IsInitializing()) << "the resumed level still has a move to undo";
    game->TapButton("Undo");
    game->Settle();
    EXPECT_TRUE(game->Button("Undo").IsTutorialCompleted());
    EXPECT_FALSE(AnyBlocked(*game));
}

// A player who reaches level 7 with no power-up taught yet meets them one at a time.
TEST_F(PowerUps, TutorialsComeOneAtATime) {
    // The flags are left as a new save has them. Level 7 has reached the unlock levels 4, 5, 6 and
    // 7 of the four buttons below; the inversion, at 12, stays out.
    AidsGame game(folder.Path());
    game.Play(7);
    int taught = 0;
    // A round either teaches one power-up or makes one move, so 12 rounds leave 8 for moves. The
    // bound ends the loop if a tutorial never comes, and the count after it then fails.
    for (int round = 0; round < 12 && taught < 4; ++round) {
        LetTheChecksRun(game);
        int initializing = 0;
        PowerUp* running = nullptr;
        // Goes through all four without stopping at the first, so that two tutorials running at
        // once are noticed.
        for (const char* name : {"Undo", "Restart", "Hint", "ExtraBottle"}) {
            if (game.Button(name).IsInitializing()) {
                ++initializing;
                running = &game.Button(name);
            }
        }
        ASSERT_LE(initializing, 1);
        if (running == nullptr) {
            MakeAMove(game);  // undo and restart teach themselves only once there is a move to take back
            continue;
        }
        const std::string name = running->GetNode().Name();
        if (name == "Hint") {
            game.PressHint();
        } else {
            game.TapButton(name);
            game.Settle();
        }
        // As in the table's Hint row, the hinted move is played before the tutorial is expected to
        // be complete.
        if (name == "Hint") {
            const auto move = game.Hints().NextMove();
            ASSERT_TRUE(move);
            game.TapBottle(move->Bottle1);
            game.TapBottle(move->Bottle2);
            game.Settle();
        }
        EXPECT_TRUE(running->IsTutorialCompleted()) << name;
        ++taught;
    }
    EXPECT_EQ(taught, 4);
}

// Level 4 lies below the unlock levels of restart (5) and the extra bottle (7). The move comes
// first so that a restart that got through would change the rows; an extra bottle would add one.
TEST_F(PowerUps, ALockedButtonDoesNothing) {
    AidsGame game(folder.Path());
    game.CompletePowerUpTutorials();
    game.Play(4);
    LetTheChecksRun(game);
    MakeAMove(game);
    const Rows before = game.RealRows();
    game.TapButton("Restart");
    game.TapButton("ExtraBottle");
    game.Settle();
    EXPECT_EQ(game.RealRows(), before);
}

TEST_F(PowerUps, TheInversionOffersToBuyWithNoneOwnedAndASecondPressLeavesTheModeFree) {
    AidsGame game(folder.Path());
    game.CompletePowerUpTutorials();
    game.Play(12);
    LetTheChecksRun(game);
    auto& inversion = *game.GetWorld().FindFirst<InversionPowerUp>();

    game.TapButton("Invert");
    EXPECT_TRUE(inversion.IsActive());
    EXPECT_TRUE(game.Bool("IsInversionSelected").Value());
    game.TapButton("Invert");
    game.StepSeconds(0.5);
    EXPECT_FALSE(inversion.IsActive());
    // Entering and leaving the mode spends nothing, so the count is still the 2 held before the
    // first press.
    EXPECT_EQ(game.Int("Inversions").Value(), 2);

    game.Int("Inversions").SetValue(0);
    // The callback writes here by reference, so this must outlive the subscription. Locals are
    // destroyed in reverse order: the listener goes first, then this pointer, then the game.
    IntVariable* offered = nullptr;
    Trackable listener;
    game.Asset<BuyResourceEvent>("OnBuyResource").Subscribe(listener, [&](IntVariable* resource) {
        offered = resource;
    });
    game.TapButton("Invert");
    // Compares addresses: the event must carry the inversion balance itself, not just some
    // variable that holds 0.
    EXPECT_EQ(offered, &game.Int("Inversions"));
    EXPECT_FALSE(inversion.IsActive());
}

// The last argument, 2, is how many levels ahead a locked button may show: unlock level 10 shows
// at 8 but not at 7. The tutorial-level row is also exactly 2 ahead (2 against 4), so only its
// flag can hide it. With tutorials off nothing shows early: 9 is hidden, 10 is shown.
TEST(PowerUpVisibility, ByLevelUnlockLevelAndTutorials) {
    struct Row {
        int level, start;
        bool tutorialLevel, tutorialsOn;
        bool shown;
    };
    const Row rows[] = {
        {8, 10, false, true, true},    // two levels ahead with a difference of 2: shown, locked
        {7, 10, false, true, false},   // further ahead: not yet
        {12, 10, false, true, true},   // passed
        {2, 4, true, true, false},     // tutorial levels carry none
        {9, 10, false, false, false},  // without tutorials: only once unlocked
        {10, 10, false, false, true},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(IsPowerUpShown(row.level, row.start, row.tutorialLevel, row.tutorialsOn, 2), row.shown)
            << "level " << row.level << " unlock " << row.start;
    }
}

// Four halves of 300 make 1200, more than the width of 1080, so the range is plain 300 to 1080 -
// 300 = 780. Four halves of 260 make 1040, which leaves room for a margin.
TEST(PowerUpMessage, StaysOnTheScreenBesideItsButton) {
    const auto narrow = PowerUpsController::ComputeMessageClamp(1080, 1080, 300, 20);
    EXPECT_FLOAT_EQ(narrow.min, 300);
    EXPECT_FLOAT_EQ(narrow.max, 780);
    const auto wide = PowerUpsController::ComputeMessageClamp(1080, 1080, 260, 20);
    EXPECT_GT(wide.min, 260) << "a margin once the screen is wider than four halves";
    // A sum equal to the width keeps the range centred whatever the margin is, so its exact size
    // is left open here.
    EXPECT_FLOAT_EQ(wide.min + wide.max, 1080);
}

}  // namespace
}  // namespace tj::testing

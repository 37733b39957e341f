/*
 * Plays levels in an `AidsGame` and checks the guides that show the player what to do: the main
 * arrow, the inversion's explanation, the pointing hands, the helper and the highlighter. Each
 * `Guides` test starts a game on a new folder, steps set spans of game time and reads positions,
 * scales and opacities from the nodes. The arrow is brought on by idling or by tapping buttons,
 * while hands, helper and highlighter are called through their event assets. Two plain tests check
 * hand rotation and mask sizes without a game.
 */
#include <gtest/gtest.h>

#include "board/manager/bottle_manager.h"
#include "board/tutorial/inversion_tutorial.h"
#include "board/tutorial/tutorial_hand_animation_controller.h"
#include "board/tutorial/tutorial_manager.h"
#include "board/tutorial/tutorial_requests.h"
#include "board/tutorial/ui_highlighter.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/dimmer.h"
#include "engine/ui/label.h"
#include "engine/ui/rect.h"
#include "framework/variables/variable_kinds.h"
#include "puzzle/bottle/bottle_controller.h"
#include "puzzle/hints/level_solver.h"
#include "tests/board/aids_game.h"

namespace tj::testing {
namespace {

SpriteRenderer& MainArrow(AidsGame& game) {
    return *game.Find("Aids/Arrow").GetComponent<SpriteRenderer>();
}

/// The bottle the main tutorial arrow stands over, or -1.
int PointedBottle(AidsGame& game) {
    // The renderer is asked first, because a switched-off arrow still has a position that could
    // match a bottle.
    if (!MainArrow(game).Enabled()) {
        return -1;
    }
    // Only x is compared, as the arrow stands above the bottle at another height. If several
    // bottles share that x, the lowest index is returned.
    const float x = MainArrow(game).GetNode().WorldPosition().x;
    for (int i = 0; i < game.Board().ActiveBottles(); ++i) {
        if (std::abs(game.Bottle(i).GetNode().WorldPosition().x - x) < 0.05f) {
            return i;
        }
    }
    return -1;
}

// The folder belongs to the fixture, so it outlives the game each test makes. It is new for every
// test, so no first-use state carries over from another one.
class Guides : public ::testing::Test {
protected:
    AidsFolder folder;
};

// On the early levels a quiet spell brings a pointer over the bottle to tap; with a bottle picked it points
// at where that bottle's balls go. Any tap starts the quiet spell again.
TEST_F(Guides, AnIdlePlayerIsShownTheNextMove) {
    // The remote value turns the scripted tutorial off; the next test shows that otherwise it
    // takes the arrow's place.
    AidsGame game(folder.Path(), {{"useNewTutorial", "false"}});
    game.Play(2);
    game.StepSeconds(5);
    EXPECT_EQ(PointedBottle(game), -1) << "not before the quiet spell is over";
    // This makes 6.5 seconds in all, so the quiet spell must end between 5 and 6.5 seconds after
    // the level has settled.
    game.StepSeconds(1.5);
    // The expected move comes from the game's own solver, so the test does not depend on fixed
    // bottle numbers for level 2.
    const auto move = game.Solver().SolveExtendedHint(-1);
    ASSERT_TRUE(move);
    EXPECT_EQ(PointedBottle(game), move->Bottle1);

    game.TapBottle(move->Bottle1);
    EXPECT_EQ(PointedBottle(game), -1) << "a tap hides it";
    // The full 6.5 seconds are needed again, as the tap restarted the count.
    game.StepSeconds(6.5);
    EXPECT_EQ(PointedBottle(game), move->Bottle2);
}

TEST_F(Guides, TheScriptedTutorialTakesTheIdleSuggestionsPlace) {
    AidsGame game(folder.Path());
    game.Play(1);
    // Longer than the 6.5 seconds after which the arrow was up in the test before, so its absence
    // is not just a matter of waiting.
    game.StepSeconds(8);
    EXPECT_FALSE(MainArrow(game).Enabled());
}

// The first arming of the inversion ever explains it and then points at a bottle whose turn keeps the level
// winnable; disarming hides both, and after the first inversion it is never shown again.
TEST_F(Guides, TheFirstInversionIsExplained) {
    AidsGame game(folder.Path());
    // This marks `InversionTutorialCompleted` as well, so the panel seen below comes from arming
    // the inversion and not from the button's first-use tutorial.
    game.CompletePowerUpTutorials();
    game.Play(12);
    auto& panel = *game.Find("InversionTutorialPanel").GetComponent<CanvasGroup>();

    game.TapButton("Invert");
    game.StepSeconds(0.5);
    EXPECT_FLOAT_EQ(panel.Alpha(), 1);
    EXPECT_EQ(game.Find("InversionTutorialPanel/Text").GetComponent<Label>()->Text(),
              "Tap a bottle: its bottom balls come to the top.");
    // Half a second in, the panel is fully shown but the arrow has not come yet; it follows later.
    EXPECT_EQ(PointedBottle(game), -1);
    game.TapButton("Invert");  // disarmed before the pointer came
    // The same 2.5 seconds bring the arrow after the next arming, so its absence here shows that
    // disarming cancelled the pending pointer.
    game.StepSeconds(2.5);
    EXPECT_FLOAT_EQ(panel.Alpha(), 0);
    EXPECT_EQ(PointedBottle(game), -1);

    // Arming and disarming without inverting a bottle does not use up the explanation, so this
    // arming still gets its pointer.
    game.TapButton("Invert");
    game.StepSeconds(2.5);
    const int bottle = PointedBottle(game);
    ASSERT_GE(bottle, 0);
    EXPECT_TRUE(BottleController::CanInvert(&game.Bottle(bottle)));
    game.TapBottle(bottle);
    game.Settle();
    EXPECT_EQ(game.Int("InversionsUsed").Value(), 1);
    EXPECT_FALSE(WinningLine(game).empty()) << "the pointed inversion keeps the level winnable";

    // One inversion has now been made, so the same wait that brought the arrow before must bring
    // neither panel nor arrow.
    game.TapButton("Invert");
    game.StepSeconds(2.5);
    EXPECT_FLOAT_EQ(panel.Alpha(), 0);
    EXPECT_EQ(PointedBottle(game), -1);
}

// The unturned hand points up and positive angles turn it to the left, so right is -90 and left is
// 90. Straight down is expected as 180, not -180.
TEST(HandDirections, TurnTheHandTowardsItsTarget) {
    EXPECT_FLOAT_EQ(TutorialHandAnimationController::GetRotation({0, 1}), 0);
    EXPECT_FLOAT_EQ(TutorialHandAnimationController::GetRotation({0, -1}), 180);
    EXPECT_FLOAT_EQ(TutorialHandAnimationController::GetRotation({1, 0}), -90);
    EXPECT_FLOAT_EQ(TutorialHandAnimationController::GetRotation({-1, 0}), 90);
}

// The screens' hand: a request with two targets makes two hands that bob against their direction; one
// hide request fades and removes both.
TEST_F(Guides, HandsPointAtEachTargetAndGoTogether) {
    AidsGame game(folder.Path());
    game.Play(8);
    Node& hands = game.Find("ScreenTutorials/Guides/Hands");
    auto& show = game.Asset<ShowTutorialHandEvent>("OnShowTutorialHand");
    // The direction {1, 0} points right, which gives the -90 degrees checked below. One hand is
    // made for each of the two targets.
    show.Invoke({Ref<Node>(game.Find("Undo")), Ref<Node>(game.Find("Hint"))}, {0, 0}, {1, 0}, 1);
    game.Step();
    ASSERT_EQ(hands.ChildCount(), 2);
    Node& hand = hands.Child(0);
    EXPECT_FLOAT_EQ(hand.LocalRotation(), -90);
    const float start = game.Find("Undo").WorldPosition().x;
    EXPECT_NEAR(hand.WorldPosition().x, start, 2);
    game.StepSeconds(0.5);
    EXPECT_NEAR(hand.WorldPosition().x, start - 36, 2) << "a hand pointing right bobs back to the left";

    game.Asset<SimpleEvent>("OnHideTutorialHand").Invoke();
    // The count falls to 0 at once, while the nodes are still fading; they are gone from the scene
    // half a second later.
    EXPECT_EQ(game.GetWorld().FindFirst<TutorialHandAnimationController>()->HandCount(), 0);
    game.StepSeconds(0.5);
    EXPECT_EQ(hands.ChildCount(), 0);
}

// The screens' helper slides in and speaks; its two bubbles take turns, and a hide slides it out.
TEST_F(Guides, TheHelperSpeaksInTurnsAndLeaves) {
    AidsGame game(folder.Path());
    auto& show = game.Asset<ShowTutorialHelperEvent>("OnShowTutorialHelper");
    Node& character = game.Find("Helper/Spot/Window/Character");
    auto& bubble1 = game.Find("Helper/Spot/Bubble1");
    auto& bubble2 = game.Find("Helper/Spot/Bubble2");

    // A request without text only brings the character in, and the bubble's label stays empty.
    show.Invoke(std::nullopt, {300, 400}, 1);
    game.StepSeconds(0.5);
    EXPECT_NEAR(character.GetComponent<Rect>()->AnchoredPosition().x, 0, 0.5f) << "slid in";
    EXPECT_EQ(bubble1.Find("Text")->GetComponent<Label>()->Text(), "") << "no text, no words";

    // Both requests arrive before any frame runs, so the second has to wait. At 0.3 seconds only
    // the first bubble is open, and at 0.9 only the second.
    show.Invoke(std::string("First"), {300, 400}, 1);
    show.Invoke(std::string("Second"), {300, 400}, 1);
    game.StepSeconds(0.3);
    EXPECT_NEAR(bubble1.LocalScale().x, 1, 0.01f);
    EXPECT_NEAR(bubble2.LocalScale().x, 0, 0.01f) << "the second waits for the first";
    game.StepSeconds(0.6);
    EXPECT_NEAR(bubble2.LocalScale().x, 1, 0.01f);
    EXPECT_NEAR(bubble1.LocalScale().x, 0, 0.01f);
    EXPECT_EQ(bubble2.Find("Text")->GetComponent<Label>()->Text(), "Second");

    game.Asset<SimpleEvent>("OnHideTutorialHelper").Invoke();
    game.StepSeconds(1);
    EXPECT_NEAR(bubble2.LocalScale().x, 0, 0.01f);
    EXPECT_LT(character.GetComponent<Rect>()->AnchoredPosition().x, -200) << "slid out";
}

// The screens' highlighter lifts objects over its veil and puts each back exactly, newest lift first, so an
// object lifted twice ends as it began; its masks always go back to their pool.
TEST_F(Guides, TheHighlighterPutsEverythingBack) {
    AidsGame game(folder.Path());
    game.Play(8);
    auto& highlighter = *game.GetWorld().FindFirst<UI_Highlighter>();
    auto& veil = *game.Find("Highlighter/Fader").GetComponent<Dimmer>();
    auto& request = game.Asset<HighlightObjectEvent>("OnHighlightObject");
    // `undo` holds the Home node, which has no `Canvas`, while Hint has one. Between them they
    // cover a lift that adds a canvas and a lift that changes an existing one.
    Node& undo = game.Find("Home");
    Node& hint = game.Find("Hint");
    Canvas& hintCanvas = *hint.GetComponent<Canvas>();
    ASSERT_FALSE(hintCanvas.OverrideSorting());
    const int hintOrder = hintCanvas.SortingOrder();
    ASSERT_EQ(undo.GetComponent<Canvas>(), nullptr);
    ASSERT_EQ(highlighter.MasksInPool(), 4);

    int clicked = 0;
    HighlightData data(
        {Ref<Node>(hint)}, [&] { ++clicked; }, true, 0.5f, true, true, false);
    // Two masks, so two of the four in the pool come into use and the veil gets two holes.
    data.AddMasks({HighlightMaskDataRect{{{540, 960}}, 200, 100}, HighlightMaskDataCircle{{{300, 300}}, 50}});
    request.Invoke(data);
    EXPECT_FLOAT_EQ(veil.Alpha(), 0.5f) << "instant, at the asked opacity";
    EXPECT_TRUE(hintCanvas.OverrideSorting());
    EXPECT_EQ(hintCanvas.SortingOrder(), 901);
    EXPECT_EQ(highlighter.MasksInUse(), 2);
    EXPECT_EQ(veil.Holes().size(), 2u);

    // Hint is lifted a second time while its first lift still holds. The count is of lifts, not of
    // objects: one from the first request and two from this one make 3. No opacity is given, so
    // the highlighter's own 0.75 applies.
    request.Invoke(std::vector<Ref<Node>>{Ref<Node>(hint), Ref<Node>(undo)}, nullptr, false, std::nullopt,
                   false, true);
    EXPECT_EQ(highlighter.LiftedCount(), 3);
    EXPECT_EQ(veil.Holes().size(), 0u) << "a request without masks switches the holes off";
    game.StepSeconds(0.5);
    EXPECT_FLOAT_EQ(veil.Alpha(), 0.75f) << "faded to the highlighter's own opacity";

    highlighter.OnFaderClicked();
    highlighter.OnFaderClicked();
    EXPECT_EQ(clicked, 0) << "the second request replaced the first one's callback";

    // Hint's second lift started from a canvas that was already overridden at 901. Only by undoing
    // that lift first and the older one last does the canvas get back its own order.
    game.Asset<SimpleEvent>("OnDeactivateHighlight").Invoke();
    game.StepSeconds(0.5);
    EXPECT_FLOAT_EQ(veil.Alpha(), 0);
    EXPECT_EQ(highlighter.LiftedCount(), 0);
    EXPECT_FALSE(hintCanvas.OverrideSorting()) << "lifted twice, put back as it was";
    EXPECT_EQ(hintCanvas.SortingOrder(), hintOrder);
    EXPECT_EQ(undo.GetComponent<Canvas>(), nullptr) << "the canvas the lift added is gone";
    EXPECT_EQ(highlighter.MasksInUse(), 0);
    EXPECT_EQ(highlighter.MasksInPool(), 4);

    // `clicked` is still 0 here, so the 1 expected below comes from this request alone, though the
    // veil is clicked twice.
    HighlightData once(
        {Ref<Node>(hint)}, [&] { ++clicked; }, false, std::nullopt, true, true, false);
    request.Invoke(once);
    highlighter.OnFaderClicked();
    highlighter.OnFaderClicked();
    EXPECT_EQ(clicked, 1) << "a tap on the veil calls back once";
}

// A rectangle keeps its width and height. A circle's size is its diameter both ways, so radius 25
// gives 50 by 50, and its position is passed on unchanged.
TEST(HighlightMasks, AreSizedByTheirShape) {
    EXPECT_EQ(MaskSize(HighlightMaskDataRect{{{0, 0}}, 30, 20}), glm::vec2(30, 20));
    EXPECT_EQ(MaskSize(HighlightMaskDataCircle{{{0, 0}}, 25}), glm::vec2(50, 50));
    EXPECT_EQ(MaskPosition(HighlightMaskDataCircle{{{7, 9}}, 25}), glm::vec2(7, 9));
}

}  // namespace
}  // namespace tj::testing

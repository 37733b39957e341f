/*
 * Follows the onboarding for the play button from its remote record to the saved mark that it was
 * shown. A test fills the fake remote values first, then calls Open and StartGame, and looks at
 * which UI state is current. The save folder belongs to the fixture, so a second Open in one test
 * acts as a later launch with the same progress.
 */
#include "engine/ui/canvas.h"
#include "framework/events/event_assets.h"
#include "framework/shell/triggers/generic_onboarding.h"
#include "framework/variables/variable_kinds.h"
#include "shell_scene_fixture.h"

namespace tj {
namespace {

constexpr const char* kPlay = "Screens/Home/Screen/Content/Play";

class OnboardingTest : public ShellSceneTest {
protected:
    void StartGame() {
        Asset<SimpleEvent>("OnGameStarted").Invoke();
        Run(1);
    }
};

TEST_F(OnboardingTest, ARemoteRecordPointsAtItsTargetOnceAndTheTapPressesIt) {
    remote.values["playOnboarding"] = R"({"show_tutorial":true,"level":1,"text":"onboarding_play"})";
    Open();
    StartGame();
    ASSERT_EQ(Current(), "Onboarding");
    EXPECT_EQ(Text("Onboarding/Content/TextPanel/Text"), "Tap here to play your next level!");
    // The target is lifted above the veil and the hand bobs above it.
    auto* lifted = At(kPlay).GetComponent<Canvas>();
    // The target has this canvas only while the onboarding is up; after the tap the same lookup
    // gives null.
    ASSERT_NE(lifted, nullptr);
    EXPECT_EQ(lifted->SortingOrder(), UIBehaviour_GenericOnboarding::kTargetSortingOrder);
    input->RefreshLayouts();
    const glm::vec2 play = At(kPlay).GetComponent<Rect>()->ScreenCenter();
    const glm::vec2 hand = At("Onboarding/Content/Hand").GetComponent<Rect>()->ScreenCenter();
    EXPECT_NEAR(hand.x, play.x, 0.5);
    // Screen y grows upwards, so a larger y means the hand is above the button.
    EXPECT_GT(hand.y, play.y + 100);
    EXPECT_FALSE(Reachable("Screens/Home/Menu/Safe/TopBar/Settings"));

    // The tap goes to the onboarding's own area, yet it ends in Gameplay: the press was passed on
    // to Play.
    Tap("Onboarding/Content/TapArea");
    Run(0.5);
    EXPECT_EQ(Current(), "Gameplay");
    EXPECT_EQ(At(kPlay).GetComponent<Canvas>(), nullptr);
    // Read before the next Open, which points tutorials at a new probe.
    ASSERT_EQ(tutorials->completed.size(), 1u);
    EXPECT_EQ(tutorials->completed[0], "home_play");

    // Shown once: neither a second start nor a later launch shows it again.
    Asset<UIStateBase>("Home").Activate();
    Run(0.5);
    StartGame();
    EXPECT_EQ(Current(), "Home");
    Open();
    StartGame();
    EXPECT_EQ(Current(), "Home");
}

TEST_F(OnboardingTest, ARecordForALaterLevelWaitsForIt) {
    remote.values["playOnboarding"] = R"({"show_tutorial":true,"level":5,"text":"onboarding_play"})";
    // Level 4 is below the record's 5, so the first start stays on Home; the second, at 5, shows
    // it.
    Open({}, "- {type: IntVariable, name: CurrentLevel, default: 4}");
    StartGame();
    EXPECT_EQ(Current(), "Home");
    Asset<IntVariable>("CurrentLevel").SetValue(5);
    StartGame();
    EXPECT_EQ(Current(), "Onboarding");
}

TEST_F(OnboardingTest, AsShippedNoOnboardingShows) {
    // No remote value is set, so only the shipped data decides.
    Open();
    StartGame();
    EXPECT_EQ(Current(), "Home");
    EXPECT_FALSE(Asset<BoolVariable>("PlayOnboardingShown").Value());
}

}  // namespace
}  // namespace tj

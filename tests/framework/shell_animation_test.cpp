/*
 * Drives an AnimationController through its buttons and compares the panel's position, scale and
 * alpha with what the tween timing predicts. The constructor loads the shared parameter assets,
 * and Controller then builds a scene whose step list, written as YAML by the test, pairs animation
 * nodes with those assets. PlayButton starts the sequence and Run moves time on, so most checks
 * are sums of step durations. The panel pointer and the count of Done events carry the results
 * back to the tests.
 */
#include <glm/vec2.hpp>

#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "framework/events/event_assets.h"
#include "framework/shell/animation/anim_kinds.h"
#include "framework/shell/animation/animation_controller.h"
#include "shell_fixture.h"

namespace tj {
namespace {

class AnimationTest : public ShellTest {
protected:
    AnimationTest() {
        LoadAssets(R"y(
- {type: SimpleEvent, name: Done}
- {type: Param_LocalMove, name: Slide, duration: 0.5, endValue: [300, 0], easeType: Linear}
- {type: Param_LocalMove, name: SlideOn, duration: 0.5, endValue: [300, 0], startValue: Current}
- {type: Param_Fade, name: Dim, duration: 0.3, endColor: "#FFFFFF00"}
- {type: Param_Scale, name: Grow, duration: 0.2, startValue: Override, startScale: [0, 0], endValue: [1, 1]}
- {type: Param_Scale, name: FastGrow, duration: 0.2, endValue: [2, 2], speed: 2}
)y");
        Bus();
        // Counts each Done event, which lets a test see when a Callback step has fired and that it
        // fired once.
        Asset<SimpleEvent>("Done").Subscribe(holder, [this] { ++done; });
    }

    // Both texts are pasted into YAML, so their indentation matters: steps are list items below
    // "animation:", while extra holds further fields of the controller, indented by eight spaces
    // and ending in a line break.
    AnimationController& Controller(const std::string& steps, const std::string& extra = "") {
        Node& scene = LoadScene(R"y(
nodes:
  - name: Panel
    components: [{type: Rect}, {type: Image}]
  - name: Anim
    components:
      - type: AnimationController
)y" + extra + R"y(
        animation:
)y" + steps + R"y(
    children:
      - {name: Move, components: [{type: Anim_LocalMove, target: ../../Panel}]}
      - {name: Fade, components: [{type: Anim_Fade, target: ../../Panel}]}
      - {name: Scale, components: [{type: Anim_Scale, target: ../../Panel}]}
      - {name: Broken, components: [{type: Anim_Fade, target: ../../Nowhere}]}
)y");
        // Points at the panel of the scene just loaded, so after a second call in the same test
        // the checks look at the new panel.
        panel = scene.Find("Panel");
        Step(0);  // first frames: the animations record their start values
        return *scene.Find("Anim")->GetComponent<AnimationController>();
    }

    Node* panel = nullptr;
    int done = 0;
};

TEST_F(AnimationTest, StepsAreAppendedJoinedDelayedAndCalledBackInOrder) {
    auto& controller = Controller(R"y(
          - {step: Add, operation: Append, animation: Move, parameters: Slide}
          - {step: Add, operation: Join, animation: Fade, parameters: Dim}
          - {step: Delay, delay: 0.2}
          - {step: Callback, stepEvent: [Done.Invoke]}
)y");
    controller.PlayButton();
    // The fade joins the slide instead of following it, so the length is 0.5 + 0.2 = 0.7 s;
    // appended, it would have made 1 s.
    EXPECT_FLOAT_EQ(controller.CurrentSequence().Duration(), 0.7f);
    // At 0.3 s the fade is complete, while the linear slide is at about 300 * 0.3 / 0.5 = 180.
    Run(0.3);
    EXPECT_LT(panel->GetComponent<Image>()->Alpha(), 0.05f);
    EXPECT_GT(panel->LocalPosition().x, 100);
    EXPECT_LT(panel->LocalPosition().x, 300);
    // By 0.6 s the slide has ended but the delay still runs until 0.7 s, so the callback has not
    // fired yet.
    Run(0.3);
    EXPECT_EQ(panel->LocalPosition(), glm::vec2(300, 0));
    EXPECT_EQ(done, 0);
    Run(0.2);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(controller.IsPlaying());
}

TEST_F(AnimationTest, CachedStartsReturnToTheFirstFrameAndCurrentStartsGoOnFromWhereTheyAre) {
    auto& controller = Controller(R"y(
          - {step: Add, animation: Move, parameters: Slide}
)y");
    // Moves the panel after its start was recorded at (0, 0); a start read at play time would give
    // 50 instead.
    panel->SetLocalPosition({50, 0});
    controller.PlayButton();  // the reset puts the panel back at its first frame's place
    EXPECT_EQ(panel->LocalPosition(), glm::vec2(0, 0));
    Run(0.6);
    // The slide has left the panel at 300, so the second play has to bring it back before it can
    // slide again.
    controller.PlayButton();
    EXPECT_EQ(panel->LocalPosition(), glm::vec2(0, 0));

    auto& onwards = Controller(R"y(
          - {step: Add, animation: Move, parameters: SlideOn}
)y");
    // SlideOn starts from the current value, so the panel must stay at 120 when play begins, with
    // no jump back to 0.
    panel->SetLocalPosition({120, 0});
    onwards.PlayButton();
    EXPECT_EQ(panel->LocalPosition(), glm::vec2(120, 0));
    Run(0.6);
    EXPECT_EQ(panel->LocalPosition(), glm::vec2(300, 0));
}

TEST_F(AnimationTest, AnOverriddenStartIsTakenFromTheParameters) {
    auto& controller = Controller(R"y(
          - {step: Add, animation: Scale, parameters: Grow}
)y");
    // The panel has its normal scale until now; the start of (0, 0) comes from startScale and
    // applies at once, before any time passes.
    controller.PlayButton();
    EXPECT_EQ(panel->LocalScale(), glm::vec2(0, 0));
    Run(0.3);
    EXPECT_EQ(panel->LocalScale(), glm::vec2(1, 1));
}

TEST_F(AnimationTest, PlayResumesAPausedSequenceAndStopEndsItAtItsEnd) {
    auto& controller = Controller(R"y(
          - {step: Add, animation: Move, parameters: Slide}
)y");
    controller.PlayButton();
    Run(0.2);
    controller.Pause();
    // Keeps a handle to this very tween, so the later checks can tell a resumed sequence from a
    // newly built one.
    const Tween paused = controller.CurrentSequence();
    const float x = panel->LocalPosition().x;
    Run(0.5);
    EXPECT_EQ(panel->LocalPosition().x, x);
    controller.PlayButton();
    EXPECT_TRUE(controller.CurrentSequence().IsActive());
    Run(0.1);
    EXPECT_GT(panel->LocalPosition().x, x);
    // The old handle plays again, which proves that the second PlayButton resumed the sequence and
    // did not replace it.
    EXPECT_TRUE(paused.IsPlaying());

    // Stopping jumps to the end value instead of staying where the slide had got to, and it ends
    // the tween behind the handle. The next PlayButton therefore starts from the beginning.
    controller.Stop();
    EXPECT_EQ(panel->LocalPosition(), glm::vec2(300, 0));
    EXPECT_FALSE(paused.IsActive());
    controller.PlayButton();
    EXPECT_TRUE(controller.IsPlaying());
    EXPECT_EQ(panel->LocalPosition(), glm::vec2(0, 0));
}

TEST_F(AnimationTest, AStepsSpeedSetsTheSpeedOfEveryTweenOnceItBegins) {
    auto& controller = Controller(R"y(
          - {step: Add, animation: Move, parameters: Slide}
          - {step: Add, animation: Scale, parameters: FastGrow}
)y");
    controller.PlayButton();
    // FastGrow follows the 0.5 s slide, so its speed must not apply yet at 0.4 s; at 0.6 s it has
    // begun, and the scale of the whole tween system becomes 2.
    Run(0.4);
    EXPECT_FLOAT_EQ(world->GetTweens().TimeScale(), 1.0f);
    Run(0.2);
    EXPECT_FLOAT_EQ(world->GetTweens().TimeScale(), 2.0f);
}

TEST_F(AnimationTest, AStepWithNothingToAnimateIsLoggedAndTheOthersStillPlay) {
    auto& controller = Controller(R"y(
          - {step: Add, animation: Broken, parameters: Dim}
          - {step: Add, animation: Move, parameters: Dim}
          - {step: Add, animation: Move, parameters: Slide}
)y");
    controller.PlayButton();
    EXPECT_TRUE(Logged("Component of type: Image is not assigned on: Broken"));
    // Only the last step adds length. The first has no Image to fade, and the second gives fade
    // parameters to a move.
    EXPECT_FLOAT_EQ(controller.CurrentSequence().Duration(), 0.5f);
    Run(0.6);
    EXPECT_EQ(panel->LocalPosition(), glm::vec2(300, 0));
}

TEST_F(AnimationTest, AnEndlessBackAndForthShowsItsPlaceInTheLoop) {
    auto& controller = Controller(R"y(
          - {step: Add, animation: Move, parameters: Slide}
)y",
                                  "        loops: -1\n        loopType: Yoyo\n");
    controller.PlayButton();
    // 1.25 s is two and a half passes of 0.5 s. The third pass runs forward and is half done, and
    // Time gives that as a fraction of the pass: 0.25 / 0.5 = 0.5.
    Run(1.25, 0.25);
    EXPECT_NEAR(controller.Time(), 0.5f, 1e-3);
    EXPECT_TRUE(controller.IsPlaying());
    // Setting the time also halts the sequence; otherwise it would run on from the chosen place.
    controller.SetTime(0.2f);
    EXPECT_FALSE(controller.IsPlaying());
    EXPECT_NEAR(controller.Time(), 0.2f, 1e-3);
}

// A sequence of no length has no place in a loop to divide by: its time reads 0.
TEST_F(AnimationTest, ASequenceOfNoLengthReadsTimeZero) {
    auto& controller = Controller(R"y(
          - {step: Callback, stepEvent: [Done.Invoke]}
)y",
                                  "        loops: -1\n");
    controller.PlayButton();
    // A lone callback takes no time, so the sequence has length 0 even with endless loops.
    Step();
    EXPECT_EQ(controller.Time(), 0.0f);
    controller.SetTime(0.5f);
    EXPECT_EQ(controller.Time(), 0.0f);
}

}  // namespace
}  // namespace tj

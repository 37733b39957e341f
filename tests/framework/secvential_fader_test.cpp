/*
 * Plays the fades of a three-group SecventialFader in small time steps and checks which images
 * have faded by a given moment. Build splices two pieces of YAML into the scene, and it has to run
 * before Fader or AlphaOf, which look the nodes up by name. The tests differ in what keeps an
 * element out of the sequence and in whether its place in the timing stays behind.
 */
#include "framework/ui/secvential_fader.h"
#include "engine/ui/graphic.h"
#include "framework/variables/variable_kinds.h"
#include "framework_fixture.h"

namespace tj {
namespace {

class FaderTest : public FrameworkTest {
protected:
    /// Three buttons in three groups, each fading over 0.5 s, a group starting every second.
    void Build(const std::string& middle, const std::string& exceptions) {
        LoadAssets("- {type: BoolVariable, name: Hidden, default: true}\n");
        world.LoadScene(ReadDataText(R"y(
nodes:
  - name: Menu
    components:
      - type: SecventialFader
        fadeDuration: 0.5
        buttonsDelay: 1
        objects:
          - elements: [{element: A}]
          - elements: [{element: B)y" + middle +
                                         R"y(}]
          - elements: [{element: C, disableRaycast: true, disableRaycastEvent: AfterAnimation}]
        exceptions: )y" + exceptions + R"y(
    children:
      - {name: A, components: [{type: Image, color: "#FFFFFF00"}]}
      - {name: B, components: [{type: Image, color: "#FFFFFF00"}]}
      - {name: C, components: [{type: Image, color: "#FFFFFF00"}]}
)y",
                                     "menu.yaml"),
                        "Menu");
        Step(0);
    }
    SecventialFader& Fader() {
        return *world.FindScene("Menu")->Find("Menu")->GetComponent<SecventialFader>();
    }
    float AlphaOf(const std::string& name) {
        return world.FindScene("Menu")->Find("Menu/" + name)->GetComponent<Graphic>()->Alpha();
    }
    void PlayInFor(double seconds) {
        auto sequence = Fader().CreateAnimationIn();
        // A failed ASSERT leaves only this helper; the calling test still goes on to its own
        // checks.
        ASSERT_TRUE(sequence.has_value());
        sequence->Play();
        // The small tolerance keeps rounding in the summed t from adding a step: 1.7 s is meant to
        // take 17 steps.
        for (double t = 0; t < seconds - 1e-9; t += 0.1) {
            Step(0.1);
        }
    }
};

TEST_F(FaderTest, AnExcludedSingleGroupGivesItsSlotAway) {
    Build("", "[{object: B, animationType: In}]");
    // With B's group gone, C fades from 1 s to 1.5 s, so it is complete by 1.7 s.
    PlayInFor(1.7);
    EXPECT_FLOAT_EQ(AlphaOf("A"), 1.0f);
    EXPECT_FLOAT_EQ(AlphaOf("B"), 0.0f);
    EXPECT_FLOAT_EQ(AlphaOf("C"), 1.0f);  // started at one delay, not two
}

TEST_F(FaderTest, AnElementLeftOutByItsConditionKeepsItsSlot) {
    // Hidden is true by default, so B is skipped, yet C still starts at 2 s, later than the 1.7 s
    // played.
    Build(", ignoreCondition: Hidden", "[]");
    PlayInFor(1.7);
    EXPECT_FLOAT_EQ(AlphaOf("B"), 0.0f);
    EXPECT_FLOAT_EQ(AlphaOf("C"), 0.0f);  // waits for its own slot at two delays
}

TEST_F(FaderTest, TapsStopWhenTheFadeOutEnds) {
    Build("", "[]");
    auto* c = world.FindScene("Menu")->Find("Menu/C")->GetComponent<Graphic>();
    auto sequence = Fader().CreateAnimationOut();
    sequence->Play();
    // 21 steps reach 2.1 s, inside C's fade from 2 s to 2.5 s; the six that follow reach 2.7 s.
    for (int i = 0; i < 21; ++i) {
        Step(0.1);
    }
    EXPECT_TRUE(c->RaycastTarget());  // still fading
    for (int i = 0; i < 6; ++i) {
        Step(0.1);
    }
    EXPECT_FALSE(c->RaycastTarget());
}

TEST_F(FaderTest, NoSequenceWhileDisabledOrWhenAPlayingOneMustNotBeInterrupted) {
    Build("", "[]");
    Fader().CreateAnimationIn()->Play();
    Step(0.1);
    EXPECT_FALSE(Fader().CreateAnimationOut(true).has_value());
    Fader().SetEnabled(false);
    // With false a running sequence is no obstacle, so this refusal comes from the fader being
    // disabled.
    EXPECT_FALSE(Fader().CreateAnimationOut(false).has_value());
    Fader().PlayAnimationOut();  // nothing to play, nothing happens
    Fader().SetFadeDuration(-1);
    EXPECT_EQ(Fader().FadeDuration(), 0.0f);
}

}  // namespace
}  // namespace tj

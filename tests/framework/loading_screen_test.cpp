/*
 * Runs a loading screen, its progress bar and the global input blocker in a world built from
 * inline scenes, a scene file and event assets. The loading screen starts other systems through
 * events, waits for their completion events and then lets the main scene in. The tests play those
 * systems by invoking MainDone and LazyDone by hand, and they move time in fixed steps, so the
 * delays and speeds in the data decide when each check holds.
 */
#include <fstream>

#include "engine/input/input.h"
#include "framework/events/event_assets.h"
#include "framework/ui/global_input_blocker.h"
#include "framework/ui/loading_screen.h"
#include "framework/ui/progress_bar.h"
#include "framework/variables/processes_variable.h"
#include "framework/variables/variable_kinds.h"
#include "framework_fixture.h"

namespace tj {
namespace {

class LoadingScreenTest : public FrameworkTest {
protected:
    LoadingScreenTest() {
        std::filesystem::create_directories(assets.Path() / "scenes");
        // Written before the Loading scene is loaded, because no test loads main itself: it
        // appears as a result of the loading screen's work.
        std::ofstream(assets.Path() / "scenes" / "main.yaml") << "nodes:\n  - name: Home\n";
        LoadAssets(R"y(
- {type: SimpleEvent, name: StartMain}
- {type: SimpleEvent, name: StartLazy}
- {type: SimpleEvent, name: MainDone}
- {type: SimpleEvent, name: LazyDone}
- {type: SimpleEvent, name: AllDone}
)y");
        started = 0;
        // Subscribed before the Loading scene exists, so no StartMain can pass uncounted.
        Asset<SimpleEvent>("StartMain").Subscribe(holder, [this] { ++started; });
        world.LoadScene(ReadDataText(R"y(
nodes:
  - name: Loading
    components:
      - type: LoadingScreen
        startAnimationDelay: 0.5
        endAnimationDelay: 0.2
        animationSpeed: 0.5
        endAnimationSpeed: 1
        onStartInitializations: [StartMain, StartLazy]
        onInitializersCompleted: [MainDone, LazyDone]
        onAllMainSystemsInitialized: AllDone
        progressionBar: Bar
    children:
      - name: Content
      - name: Bar
        components: [{type: ProgressBar, width: 1000}]
        children: [{name: Fill}]
)y",
                                     "loading.yaml"),
                        "Loading");
    }
    LoadingScreen& Screen() {
        // Each lookup is dereferenced unchecked, so the Loading scene must be in the world, as the
        // constructor leaves it.
        return *world.FindScene("Loading")->Find("Loading")->GetComponent<LoadingScreen>();
    }
    void Steps(int count, double seconds = 0.1) {
        for (int i = 0; i < count; ++i) {
            Step(seconds);
        }
    }
    Trackable holder;
    int started = 0;
};

TEST_F(LoadingScreenTest, TheBarCreepsWhileTheSystemsStartAndTheMainSceneActivatesAfterBothAreDone) {
    // Four steps make 0.4 s, short of the start delay of 0.5 s; two more make 0.6 s.
    Steps(4);
    EXPECT_EQ(started, 0);
    Steps(2);
    EXPECT_EQ(started, 1);  // after the start delay
    Steps(30);              // 3.6 s at 0.5 a second: the bar waits at 0.9
    // Three seconds at that speed would suffice for 1.5, so this is a ceiling and not a bar still
    // on its way.
    EXPECT_FLOAT_EQ(Screen().Progress(), 0.9f);
    EXPECT_EQ(world.FindScene("main"), nullptr);

    Asset<SimpleEvent>("MainDone").Invoke();
    Steps(3);
    EXPECT_FALSE(Screen().InitializersInvoked());
    // One completion event was not enough; the second sets the flag inside its own Invoke, before
    // another step.
    Asset<SimpleEvent>("LazyDone").Invoke();
    EXPECT_TRUE(Screen().InitializersInvoked());
    Steps(5);
    EXPECT_EQ(world.FindScene("main"), nullptr);  // held while the bar fills and the end delay runs
    Steps(10);
    EXPECT_FLOAT_EQ(Screen().Progress(), 1.0f);
    EXPECT_NE(world.FindScene("main"), nullptr);
    EXPECT_TRUE(Screen().Done());
    EXPECT_FALSE(world.FindScene("Loading")->Find("Loading/Content")->ActiveSelf());
    EXPECT_FLOAT_EQ(world.FindScene("Loading")->Find("Loading/Bar/Fill")->LocalPosition().x, 0.0f);
}

TEST_F(LoadingScreenTest, ABarClampsAndSlidesItsFill) {
    auto& bar = *world.FindScene("Loading")->Find("Loading/Bar")->GetComponent<ProgressBar>();
    bar.SetFillAmount(1.4f);
    EXPECT_FLOAT_EQ(bar.FillAmount(), 1.0f);
    bar.SetFillAmountInstant(0.25f);
    // The fill is shifted left by the missing share of the width: (0.25 - 1) * 1000 = -750. A full
    // bar has it at 0.
    EXPECT_FLOAT_EQ(world.FindScene("Loading")->Find("Loading/Bar/Fill")->LocalPosition().x, -750.0f);
}

TEST_F(LoadingScreenTest, InputIsBlockedWhileAnyProcessRuns) {
    Input input(world);
    // Provided before the blocker's scene is loaded, so that the component has an Input to act on.
    world.Provide(input);
    LoadAssets("- {type: ProcessesVariable, name: Blocking}\n");
    world.LoadScene(ReadDataText(R"y(
nodes:
  - name: Blocker
    components: [{type: GlobalInputBlocker, globalInputBlocked: Blocking}]
)y",
                                 "blocker.yaml"),
                    "Blocker");
    auto& blocking = Asset<ProcessesVariable>("Blocking");
    blocking.AddProcess("rewarded ad");
    EXPECT_TRUE(input.Blocked());
    blocking.AddProcess("claiming_resources");
    // The processes overlap, so taking one away leaves the other holding the block. Each change
    // shows on the Input without a step.
    blocking.RemoveProcess("rewarded ad");
    EXPECT_TRUE(input.Blocked());
    blocking.RemoveProcess("claiming_resources");
    EXPECT_FALSE(input.Blocked());
}

}  // namespace
}  // namespace tj

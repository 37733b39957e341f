/*
 * Tests small helpers on their own: the object pool, the extension functions, retrying tasks and
 * the promise that lends out a function. The pool and task tests use the framework fixture because
 * they need a scene or simulated time, while the others are plain calls. Task tests start a
 * coroutine and then advance the clock with Step until it finishes.
 */
#include "engine/scene/fields.h"
#include "framework/utils/extensions.h"
#include "framework/utils/object_pool.h"
#include "framework/utils/references.h"
#include "framework/utils/tasks.h"
#include "framework_fixture.h"

namespace tj {
namespace {

class Chip final : public Component {};
// Gives the pool template a concrete type that can be registered and named in YAML.
class ChipPool final : public ObjectPool<Chip> {};

class UtilsTest : public FrameworkTest {
protected:
    UtilsTest() {
        static const bool registered = [] {
            Types::Global().Component<Chip>("Chip");
            Types::Global().Asset<ChipPool>("ChipPool");
            return true;
        }();
        (void)registered;
        // The pools below refer to this prefab by the key "chip", so it is added before their
        // assets are loaded.
        world.Assets().AddPrefab("chip",
                                 ReadDataText("name: Chip\ncomponents: [{type: Chip}]\n", "chip.yaml"));
    }
};

TEST_F(UtilsTest, APoolGrowsWhenEmptyAndTakesItsObjectsBack) {
    LoadAssets(
        "- {type: ChipPool, name: Chips, prefab: chip, extendAmount: 3}\n- {type: ChipPool, name: Stingy, "
        "prefab: chip, extendAmount: 0}\n");
    Node& scene = world.LoadScene(ReadDataText("nodes: [{name: Pool}]\n", "pool.yaml"), "Pool");
    auto& chips = Asset<ChipPool>("Chips");
    // Starting with 0 objects makes the first request find the pool empty. It grows by
    // extendAmount 3 and hands one out, which leaves 2. Returning that object brings the count to
    // 3, and returning it again changes nothing.
    chips.Initialize(0, *scene.Find("Pool"));
    Chip* first = chips.GetObject();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->GetNode().ActiveSelf());
    EXPECT_EQ(chips.Count(), 2);
    chips.InsertObject(*first);
    chips.InsertObject(*first);  // once only
    EXPECT_EQ(chips.Count(), 3);
    EXPECT_FALSE(first->GetNode().ActiveSelf());

    auto& stingy = Asset<ChipPool>("Stingy");
    stingy.Initialize(0, *scene.Find("Pool"));
    EXPECT_NE(stingy.GetObject(), nullptr);  // an empty pool that cannot extend still hands one out
    EXPECT_TRUE(Logged("ran empty and cannot extend"));
}

TEST(ExtensionsTest, SmallRulesHoldAtTheirEdges) {
    // Angles are brought into the range from just above -180 up to and including 180: 540 - 360 =
    // 180 stays, while 181 - 360 gives -179.
    EXPECT_FLOAT_EQ(AngleExtensions::ToInspectorAngle(540), 180);
    EXPECT_FLOAT_EQ(AngleExtensions::ToInspectorAngle(181), -179);
    EXPECT_FLOAT_EQ(AngleExtensions::ToInspectorAngle(270), -90);
    // The last argument makes the bounds exclusive, so 5 is outside 0 to 5 with true and inside
    // with false.
    EXPECT_FALSE(GenericExtensions::IsBetween(5, 0, 5, true));
    EXPECT_TRUE(GenericExtensions::IsBetween(5, 0, 5, false));
    // Volumes are limited to 0 to 1 before conversion, so 1.5 gives 0 dB and -1 gives -80.
    EXPECT_FLOAT_EQ(AudioMixerExtensions::VolumeToDecibels(1.5f), 0);
    EXPECT_FLOAT_EQ(AudioMixerExtensions::VolumeToDecibels(-1), -80);
    // The scale back is linear in decibels, not logarithmic: (-40 + 80) / 80 = 0.5.
    EXPECT_FLOAT_EQ(AudioMixerExtensions::DecibelsToVolume(-40), 0.5f);
    // A channel difference of 0.005 still counts as the same colour and 0.02 does not.
    EXPECT_TRUE(ColorExtensions::IsIdentical({0.5f, 0.5f, 0.5f, 1}, {0.505f, 0.5f, 0.5f, 1}));
    EXPECT_FALSE(ColorExtensions::IsIdentical({0.5f, 0.5f, 0.5f, 1}, {0.52f, 0.5f, 0.5f, 1}));
    EXPECT_EQ(DateTimeExtensions::ToTimestamp(DateTimeExtensions::ToDateTime(1700000000)), 1700000000);
    Random random(7);
    EXPECT_EQ(ListExtensions::Random<int>({}, random), 0);
    std::vector<int> list{1, 2};
    // The 2 is already in the list, and the second 3 repeats one added during this same call, so
    // duplicates within the input are dropped too.
    ListExtensions::AddUnique<int>(list, std::vector<int>{2, 3, 3});
    EXPECT_EQ(list, (std::vector<int>{1, 2, 3}));
}

/// An attempt that fails a given number of times, answering one frame after it is asked.
class Flaky : public Trackable {
public:
    explicit Flaky(int failures) : _failures(failures) {}
    // The count rises before the wait, so with 3 failures the first three attempts answer false
    // and the fourth, where 4 > 3, answers true.
    Task<bool> Attempt() {
        ++attempts;
        auto frame = NextFrame();
        co_await frame;
        co_return attempts > _failures;
    }
    // The condition does not come true, so the final answer is out of reach. A runner that
    // finishes with this attempt must have been ended by its time limit.
    Task<bool> Never() {
        auto wait = Until([] { return false; });
        co_await wait;
        co_return true;
    }
    int attempts = 0;

private:
    int _failures;
};

class Runner : public Trackable {
public:
    // Passes itself as the owner of the task and records the outcome, so the test can watch done
    // and result from outside the coroutine.
    Task<void> Run(QuorvelUtility_Tasks::Attempt attempt, TimeoutIntervals limit, RetrySettings retry) {
        auto task = QuorvelUtility_Tasks::RunTask(*this, attempt, limit, retry, "probe");
        result = co_await task;
        done = true;
    }
    bool done = false;
    bool result = false;
};

TEST_F(UtilsTest, RetriesWaitLongerEachTimeAndALimitEndsTheWait) {
    Flaky flaky(3);
    Runner runner;
    auto run = runner.Run([&] { return flaky.Attempt(); }, TimeoutIntervals::Infinite,
                          RetrySettings::WithIncreasingTimeouts);
    double elapsed = 0;
    // The 60 second bound keeps a task that does not finish from hanging the test; the checks
    // after the loop then report it.
    while (!runner.done && elapsed < 60) {
        Step(0.5);
        elapsed += 0.5;
    }
    EXPECT_TRUE(runner.result);
    EXPECT_EQ(flaky.attempts, 4);
    EXPECT_GE(elapsed, 1.0 + 3.0 + 5.0);  // waited 1, 3 and 5 seconds between the four attempts
    EXPECT_LT(elapsed, 1.0 + 3.0 + 5.0 + 10.0);
    EXPECT_TRUE(Logged("probe failed, retrying after 3 seconds..."));

    Runner limited;
    auto never =
        limited.Run([&] { return flaky.Never(); }, TimeoutIntervals::ConnectivityCheck, RetrySettings::None);
    // 49 steps of 0.1 come to 4.9 seconds, and the next 0.2 make 5.1, so the two checks enclose a
    // limit of 5 seconds. Without retries the timeout ends the run with false.
    for (int i = 0; i < 49; ++i) {
        Step(0.1);
    }
    EXPECT_FALSE(limited.done);
    Step(0.2);
    EXPECT_TRUE(limited.done);
    EXPECT_FALSE(limited.result);
}

TEST(PromiseTest, AFunctionLentThroughAnAssetAnswersItsCallers) {
    GenericPromise<int> promise;
    // Asking before a function has been set gives the default value, 0 for an int, and does not
    // fail.
    EXPECT_FALSE(promise.IsInitialized());
    EXPECT_EQ(promise.Get(), 0);
    promise.Set([] { return 4; });
    EXPECT_EQ(promise.Get(), 4);
}

}  // namespace
}  // namespace tj

/*
 * Drives coroutines through a world's scheduler: waits for frames, seconds, conditions,
 * completions and worker threads, as well as delayed and repeated calls. The routines are methods
 * of Owner and append to its log, which the tests compare after a known number of updates.
 * Simulated time moves only when a test calls Update. Owner is a Trackable, which ties a routine's
 * life to the object it writes to.
 */
#include <gtest/gtest.h>

#include "engine/scene/world.h"

namespace tj {
namespace {

struct Owner : Trackable {
    std::vector<std::string> log;

    Routine Waits() {
        log.push_back("begin");
        co_await NextFrame();
        log.push_back("frame");
        co_await Seconds(1);
        log.push_back("second");
        co_await Until([this] { return ready; });
        log.push_back("ready");
    }
    Task<int> Answer() {
        co_await Seconds(0.5);
        co_return 42;
    }
    Routine AwaitsAnswer() {
        const int answer = co_await Answer();
        log.push_back("answer " + std::to_string(answer));
    }
    // The completion is taken by value, yet the test completes its own object, so copies have to
    // share one state for the routine to wake.
    Routine WaitsFor(Completion completion) {
        co_await completion.Wait();
        log.push_back("completed");
    }
    Routine Works(double timeout, bool slow) {
        // The lambda runs on another thread and captures just the flag, by value, so it touches
        // neither the owner nor the coroutine's frame.
        auto work = RunWorker(
            [slow](std::stop_token stop) {
                while (slow && !stop.stop_requested()) {
                    std::this_thread::yield();
                }
                return 7;
            },
            timeout);
        std::optional<int> result = co_await work;
        log.push_back(result ? "worked " + std::to_string(*result) : "timed out");
    }
    bool ready = false;
};

class RoutineTest : public ::testing::Test {
protected:
    World world{WorldOptions{}};
    // A quarter of a second is exact in binary, so four steps add up to 1.0 without rounding.
    void Steps(int count, double delta = 0.25) {
        for (int i = 0; i < count; ++i) {
            world.Update(delta);
        }
    }
};

TEST_F(RoutineTest, RunsToItsFirstWaitAtOnceThenResumesWhenEachWaitEnds) {
    Owner owner;
    auto routine = owner.Waits();
    EXPECT_EQ(owner.log, (std::vector<std::string>{"begin"}));
    // The one-second wait starts in this update, when the frame wait ends, so it needs four more
    // steps.
    Steps(1);
    EXPECT_EQ(owner.log.back(), "frame");
    Steps(3);
    EXPECT_EQ(owner.log.back(), "frame") << "0.75 s of the second";
    Steps(1);
    EXPECT_EQ(owner.log.back(), "second");
    owner.ready = true;
    EXPECT_TRUE(routine.IsRunning());
    Steps(1);
    EXPECT_EQ(owner.log.back(), "ready");
    EXPECT_TRUE(routine.IsDone());
}

TEST_F(RoutineTest, TasksReturnValuesToTheirCallers) {
    Owner owner;
    auto routine = owner.AwaitsAnswer();
    Steps(2);
    EXPECT_EQ(owner.log, (std::vector<std::string>{"answer 42"}));
}

TEST_F(RoutineTest, StoppingEndsTheRoutineAndWhatItAwaitsAndAStaleHandleIsHarmless) {
    Owner owner;
    auto routine = owner.AwaitsAnswer();
    // Stopping the outer routine must also drop the wait held by the inner Answer task, or the
    // scheduler would still count it below.
    routine.Stop();
    EXPECT_FALSE(routine.IsRunning());
    Steps(4);
    EXPECT_TRUE(owner.log.empty());
    routine.Stop();
    EXPECT_EQ(world.GetScheduler().WaitingCount(), 0u);
}

TEST_F(RoutineTest, ARoutineNeverResumesAfterItsOwnerIsGone) {
    auto owner = std::make_unique<Owner>();
    auto routine = owner->Waits();
    // The routine would next write to the log of the destroyed owner. Nothing calls Stop here, so
    // the owner's destruction alone has to end it.
    owner.reset();
    Steps(2);
    EXPECT_FALSE(routine.IsRunning());
    EXPECT_EQ(world.GetScheduler().WaitingCount(), 0u);
}

TEST_F(RoutineTest, ACompletionWakesOnceAndASecondCompletionIsIgnored) {
    Owner owner;
    Completion completion;
    auto routine = owner.WaitsFor(completion);
    Steps(1);
    EXPECT_TRUE(owner.log.empty());
    completion.Complete();
    completion.Complete();
    Steps(2);
    EXPECT_EQ(owner.log, (std::vector<std::string>{"completed"}));
}

TEST_F(RoutineTest, DelayedCallsRunInScheduledOrderAndZeroMeansTheNextUpdate) {
    Owner owner;
    auto& scheduler = world.GetScheduler();
    scheduler.After(owner, 0.5, [&] { owner.log.push_back("half"); });
    scheduler.After(owner, 0, [&] { owner.log.push_back("zero"); });
    scheduler.After(owner, 0.5, [&] { owner.log.push_back("half again"); });
    auto stopped = scheduler.After(owner, 0, [&] { owner.log.push_back("stopped"); });
    stopped.Stop();
    int ticks = 0;
    auto every = scheduler.Every(owner, 0.5, [&] { ++ticks; });
    // Calls due at 0.5 s run in the second update, in the order they were scheduled; the repeating
    // call ticks in updates 2, 4, 6 and 8.
    Steps(1);
    EXPECT_EQ(owner.log, (std::vector<std::string>{"zero"}));
    Steps(1);
    EXPECT_EQ(owner.log, (std::vector<std::string>{"zero", "half", "half again"}));
    Steps(6);
    EXPECT_EQ(ticks, 4);
    every.Stop();
    Steps(4);
    EXPECT_EQ(ticks, 4);
    EXPECT_FALSE(every.IsRunning());
}

TEST_F(RoutineTest, GameTimeFollowsTheTimeScaleAndRealTimeDoesNot) {
    Owner owner;
    world.SetTimeScale(0);
    int game = 0;
    int real = 0;
    world.GetScheduler().After(owner, 0.2, [&] { ++game; });
    // The last argument picks real time: two steps pass the 0.2 s delay, while at time scale 0
    // game time stands still.
    world.GetScheduler().After(
        owner, 0.2, [&] { ++real; }, true);
    Steps(2);
    EXPECT_EQ(game, 0);
    EXPECT_EQ(real, 1);
}

TEST_F(RoutineTest, WorkersAnswerOnTheMainThreadOrTimeOut) {
    Owner owner;
    auto quick = owner.Works(0, false);
    // The thread needs an unknown amount of wall time, so the test updates until it answers; the
    // bound turns a lost answer into a failure instead of an endless loop. A timeout of 0 must not
    // cut the wait short.
    for (int i = 0; i < 100000 && quick.IsRunning(); ++i) {
        world.Update(0.01);
    }
    EXPECT_EQ(owner.log, (std::vector<std::string>{"worked 7"}));
    auto slow = owner.Works(1.0, true);
    Steps(5);
    EXPECT_EQ(owner.log.back(), "timed out");
}

}  // namespace
}  // namespace tj

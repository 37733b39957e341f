/*
 * Checks countdowns, a timer with an offset, a stopwatch and the shared TimeUpdater that ticks its
 * subscribers once a second. Fixture tests let time pass with Run in slices of a second or less
 * and then compare whole-second results. What a countdown has left follows from its end timestamp
 * and the clock, so pauses and relaunches do not move the end. The relaunch test builds its own
 * worlds over one clock and one save file.
 */
#include <cstdint>
#include <optional>
#include <string>
#include <tuple>

#include "framework/shell/time/elapsed_timer.h"
#include "framework/shell/time/formatted_time.h"
#include "framework/shell/time/time_updater.h"
#include "framework/shell/time/timer_variable.h"
#include "framework/shell/time/timer_with_offset_variable.h"
#include "framework/storage/quorvel_game_data.h"
#include "framework/storage/storage_system.h"
#include "framework/systems/platform_access.h"
#include "framework_fixture.h"
#include "platform/storage/preference_store.h"
#include "shell_fixture.h"

namespace tj {
namespace {

// The start date in whole seconds, the unit of the timer timestamps, so that expected values can
// be written as exact offsets from it.
constexpr std::int64_t kNow = static_cast<std::int64_t>(kStartDate);

/// Stands in for a timer: counts its ticks and runs what the test gives it on each.
class TickProbe final : public Trackable, public ITimerUpdater {
public:
    void Update() override {
        // Counted before the callback runs, so a tick in which the probe unsubscribes itself still
        // counts.
        ++ticks;
        if (onTick) {
            onTick();
        }
    }
    // The probe serves as its own lifetime object, so the two end together.
    [[nodiscard]] const Trackable& Lifetime() const override { return *this; }
    int ticks = 0;
    std::function<void()> onTick;
};

class TimersTest : public ShellTest {
protected:
    TimersTest() {
        // Offer alone is given a warning limit, ten seconds before the end, which the countdown
        // test relies on.
        LoadAssets(R"y(
- {type: TimerVariable, name: Offer, onTimeAboutToEndLimit: 10}
- {type: TimerWithOffsetVariable, name: Event}
- {type: TimerWithOffsetVariable, name: OtherEvent}
)y");
    }
    TimerVariable& Offer() { return Asset<TimerVariable>("Offer"); }
};

TEST(FormattedTime, ShowsDaysOrClockDigits) {
    // Days are rounded down: 200000 s is about 2.3 days and gives "2 Days". The hour part appears
    // from one hour on, so 3599 is "59:59" while 3725 is "01:02:05". A negative time reads like
    // zero.
    const std::tuple<std::int64_t, const char*> cases[] = {
        {45, "00:45"},    {3599, "59:59"},    {3725, "01:02:05"}, {86399, "23:59:59"}, {86400, "1 Day"},
        {90000, "1 Day"}, {172800, "2 Days"}, {200000, "2 Days"}, {0, "00:00"},        {-30, "00:00"},
    };
    for (const auto& [seconds, text] : cases) {
        EXPECT_EQ(FormattedTime(seconds), text) << seconds;
    }
}

TEST_F(TimersTest, ACountdownWarnsOnceNearItsEndAndStopsAtZero) {
    // The third field is the remaining time. It goes in as 0 and Start works it out from the end
    // and the clock, giving 30.
    Offer().SetValue({kNow, kNow + 30, 0});
    int warnings = 0;
    std::int64_t leftAtWarning = -1;
    std::optional<double> stoppedAt;
    Offer().OnAboutToEnd.Connect(holder, [&] {
        ++warnings;
        // Read inside the callback, because by the end of the run the value has gone on down to 0.
        leftAtWarning = Offer().Value().remainingTime;
    });
    Offer().OnStop.Connect(holder, [&] { stoppedAt = clock.UnixSeconds(); });

    Offer().Start();
    EXPECT_TRUE(Offer().IsRunning());
    EXPECT_EQ(Offer().Value().remainingTime, 30);
    // Runs ten seconds past the end, so a repeated warning or a count below zero would show up.
    Run(40, 0.25);

    EXPECT_EQ(warnings, 1);
    EXPECT_EQ(leftAtWarning, 10);
    ASSERT_TRUE(stoppedAt.has_value());
    EXPECT_EQ(*stoppedAt, kStartDate + 30);
    EXPECT_FALSE(Offer().IsRunning());
    EXPECT_EQ(Offer().Value().remainingTime, 0);
    EXPECT_EQ(Offer().DisplayValue(), "00:00");
}

TEST_F(TimersTest, StartingKeepsTheTimestampsAndRefusesATimerThatHasEnded) {
    // The timer began five seconds ago, but what is left is measured from now to the end: 60, not
    // the full span of 65.
    Offer().SetValue({kNow - 5, kNow + 60, 0});
    Offer().Start();
    EXPECT_EQ(Offer().Value(), (TimerData{kNow - 5, kNow + 60, 60}));
    EXPECT_EQ(Offer().DisplayValue(), "01:00");

    Offer().Stop();
    // The end lies ten seconds in the past, so Start logs the value, does not run and leaves the
    // end timestamp untouched.
    Offer().SetValue({kNow - 100, kNow - 10, 0});
    Offer().Start();
    EXPECT_TRUE(Logged("Timer expired. Value: "));
    EXPECT_FALSE(Offer().IsRunning());
    EXPECT_EQ(Offer().Value().endTimestamp, kNow - 10);
}

TEST_F(TimersTest, APauseStopsTheTicksAndTheEndStaysWhereItWas) {
    Offer().SetValue({kNow, kNow + 60, 0});
    Offer().Start();
    Run(5, 0.25);
    EXPECT_EQ(Offer().Value().remainingTime, 55);

    Offer().Pause();
    EXPECT_TRUE(Offer().IsPaused());
    EXPECT_FALSE(TimeUpdater::Instance(*world).IsSubscribed(Offer()));
    Run(10, 0.25);
    EXPECT_EQ(Offer().Value().remainingTime, 55);

    // The pause does not push the end back: 5 s before it, 10 s during it and 1 s after it make
    // 16, and 60 - 16 leaves 44.
    Offer().Unpause();
    Run(1, 0.25);
    EXPECT_EQ(Offer().Value().remainingTime, 44);
}

TEST_F(TimersTest, ATimerSubscribedTwiceTicksOnceASecond) {
    auto& updater = TimeUpdater::Instance(*world);
    TickProbe probe;
    updater.Subscribe(probe);
    // The second subscription is logged and has no effect; otherwise three seconds would give six
    // ticks instead of three.
    updater.Subscribe(probe);
    EXPECT_TRUE(Logged("Timer already subscribed!"));
    Run(3, 0.25);
    EXPECT_EQ(probe.ticks, 3);

    // The probe was the sole subscriber, so the updater stops ticking altogether once it is gone.
    updater.Unsubscribe(probe);
    EXPECT_FALSE(updater.IsTicking());
    Run(2, 0.25);
    EXPECT_EQ(probe.ticks, 3);
}

// A tick that stops and starts timers changes the list being walked: the ones it removed do not tick any
// more, the ones after them still do, and the ones it added wait for the next second.
TEST_F(TimersTest, TimersThatSubscribeAndUnsubscribeDuringATickDisturbNoOther) {
    auto& updater = TimeUpdater::Instance(*world);
    TickProbe first, removed, last, added;
    // Removes itself and its neighbour while the updater is walking the list. If the walk merely
    // went on to the next index, it would miss `last`, whose count of 1 below rules that out.
    first.onTick = [&] {
        updater.Unsubscribe(first);
        updater.Unsubscribe(removed);
        updater.Subscribe(added);
    };
    updater.Subscribe(first);
    updater.Subscribe(removed);
    updater.Subscribe(last);

    Run(1, 0.25);
    EXPECT_EQ(first.ticks, 1);
    EXPECT_EQ(removed.ticks, 0);
    EXPECT_EQ(last.ticks, 1);
    EXPECT_EQ(added.ticks, 0);

    Run(1, 0.25);
    EXPECT_EQ(first.ticks, 1);
    EXPECT_EQ(last.ticks, 2);
    EXPECT_EQ(added.ticks, 1);
}

TEST_F(TimersTest, AnOffsetOfOneDayEndsATimerADayEarlier) {
    auto& shifted = Asset<TimerWithOffsetVariable>("Event");
    auto& plain = Asset<TimerWithOffsetVariable>("OtherEvent");
    // One day and 100 seconds ahead: the one-day offset leaves 86500 - 86400 = 100 s for the
    // shifted timer, while the plain one still has a full day after those 100 s have run.
    const std::int64_t end = kNow + 86400 + 100;
    shifted.SetStartAndEndTime(kNow, end);
    plain.SetStartAndEndTime(kNow, end);
    int expired = 0;
    shifted.OnExpired.Connect(holder, [&] { ++expired; });

    shifted.SetTimeOffset({.d = 1});
    EXPECT_EQ(shifted.GetRemainingTime().count(), 100);
    EXPECT_FALSE(shifted.Expired());
    Run(100, 0.5);

    EXPECT_EQ(expired, 1);
    EXPECT_TRUE(shifted.Expired());
    EXPECT_FALSE(plain.Expired());
    EXPECT_EQ(plain.GetRemainingTime().count(), 86400);
}

TEST_F(TimersTest, AStopwatchCountsSlowTicksOnlyWhileRunning) {
    QU_Timer stopwatch(*world);
    stopwatch.Start();
    // The step equals the slow interval, so three steps make exactly three slow updates. Later
    // runs use the same step, which keeps the expected totals exact multiples of it.
    Run(3 * QU_Timer::kSlowUpdateInterval, QU_Timer::kSlowUpdateInterval);
    stopwatch.Pause();
    Run(1, QU_Timer::kSlowUpdateInterval);
    EXPECT_DOUBLE_EQ(stopwatch.TimePassed(), 3 * QU_Timer::kSlowUpdateInterval);
    stopwatch.Unpause();
    Run(QU_Timer::kSlowUpdateInterval, QU_Timer::kSlowUpdateInterval);
    EXPECT_DOUBLE_EQ(stopwatch.TimePassed(), 4 * QU_Timer::kSlowUpdateInterval);
    stopwatch.Stop();
    Run(1, QU_Timer::kSlowUpdateInterval);
    EXPECT_DOUBLE_EQ(stopwatch.TimePassed(), 4 * QU_Timer::kSlowUpdateInterval);
    // Stop keeps the total that was reached; it is a new Start that sets it back to zero.
    stopwatch.Start();
    EXPECT_DOUBLE_EQ(stopwatch.TimePassed(), 0);
}

// The offer's end is stored with the player's other values; a later launch, a while later by the clock, finds
// the timer with the time that passed in between already gone.
TEST(TimerRelaunch, ATimerCountsOnAcrossARelaunch) {
    RegisterShellTestTypes();
    TempFolder folder;
    ManualClock clock{kStartDate};
    // Plays one launch: opens the save file, builds a fresh world and destroys both on return, so
    // a later call knows only what reached the file. The store and the access are declared before
    // the world and therefore outlive it.
    const auto launch = [&](auto&& body) {
        auto store =
            PreferenceStore::Open(folder.Path() / "save.db", PreferenceStore::Kind::Obfuscated, "key");
        PlatformAccess access;
        access.saveStore = &store;
        World world(WorldOptions{.clock = &clock});
        world.Provide<PlatformAccess>(access);
        world.Assets().LoadDocument(ReadDataText(R"y(
- {type: TimerVariable, name: Offer}
- {type: StorageSystem, name: StorageSystem}
- {type: QuorvelGameData, name: Timers, fileId: timers, dataVariables: [Offer], saveOnChange: true}
- {type: QuorvelGameConfig_Storage, name: GameConfig_Storage, gameData: [Timers]}
)y",
                                                 "test.yaml"));
        // Must come after the document is loaded and before the body runs, since the body expects
        // Offer to hold its stored value already.
        world.Assets().Get<StorageSystem>("StorageSystem").Initialize();
        // Updates the world without advancing the clock, so the body still starts from an exact
        // time.
        world.Update(0.25);
        body(world, world.Assets().Get<TimerVariable>("Offer"));
    };
    // Moves the clock and the world together in quarter seconds; updating the world alone would
    // leave the manual clock standing still.
    const auto run = [&](World& world, double seconds) {
        for (double passed = 0; passed < seconds; passed += 0.25) {
            clock.Advance(0.25);
            world.Update(0.25);
        }
    };

    launch([&](World& world, TimerVariable& offer) {
        offer.SetValue({kNow, kNow + 3600, 0});
        offer.Start();
        run(world, 600);
        EXPECT_EQ(offer.Value().remainingTime, 3000);
    });
    clock.Advance(1200);  // the game was closed for twenty minutes
    launch([&](World& world, TimerVariable& offer) {
        EXPECT_EQ(offer.Value().endTimestamp, kNow + 3600);
        // Of the 3600 s, 600 ran in the first launch and 1200 passed while closed, leaving 1800.
        // One second more gives 1799, shown as "29:59".
        offer.Start();
        EXPECT_EQ(offer.Value().remainingTime, 1800);
        run(world, 1);
        EXPECT_EQ(offer.DisplayValue(), "29:59");
    });
    // Far more than the 1799 s that were left, so the stored end has passed and Start refuses.
    clock.Advance(7200);
    launch([&](World&, TimerVariable& offer) {
        offer.Start();
        EXPECT_FALSE(offer.IsRunning());
        EXPECT_TRUE(offer.Expired());
    });
}

}  // namespace
}  // namespace tj

/*
 * Checks how QuorvelAutoInitializer starts systems once their dependencies have reported, what it
 * announces and sends to analytics on the way, and how load times are charted. Start loads
 * scripted ProbeSystem assets and an initializer, then fires MainInit; tests step the world and
 * read the resulting order from `journal`. The journal and the analytics events are static, so the
 * fixture clears both. AppKillTest stands apart and covers the pause and quit stamps kept in a
 * preference store.
 */
#include "analytics_probe.h"
#include "framework/bus/facade.h"
#include "framework/bus/subsystem_types.h"
#include "framework/contracts/initializer_events.h"
#include "framework/events/event_assets.h"
#include "framework/systems/app_kill_detection.h"
#include "framework/systems/auto_initializer.h"
#include "framework/systems/load_times.h"
#include "framework/systems/platform_access.h"
#include "framework_fixture.h"
#include "platform/storage/preference_store.h"

namespace tj {
namespace {

// Systems add their names here and the listeners in Start add "all" and "main handled", so a
// single list shows the order of starts and announcements.
std::vector<std::string> journal;

/// A system whose start is scripted by its data: it reports at once, never, or throws.
class ProbeSystem final : public QuorvelSystem {
public:
    void Describe(Fields& fields) override {
        QuorvelSystem::Describe(fields);
        fields("behaviour", _behaviour);
    }
    void Initialize() override {
        QuorvelSystem::Initialize();
        // Written before the behaviour is looked at, so a system that throws or stays silent still
        // shows as begun. An empty behaviour reports Ok at once.
        journal.push_back(Name());
        if (_behaviour == "throw") {
            // Leaves before any status is reported, so the Error status a test finds later must
            // come from the caller that caught this.
            throw std::runtime_error("broken");
        }
        if (_behaviour != "silent") {
            MarkInitialized(SystemInitializationStatus::Ok);
            if (_behaviour == "twice") {
                // A second report with another status, used to show that the first one stands.
                MarkInitialized(SystemInitializationStatus::Error);
            }
        }
    }

private:
    std::string _behaviour;
};

// This handler and MockHandler claim the same command group and ignore the command itself, so the
// returned word tells which of them was asked.
class RealHandler final : public Subsystem {
public:
    void AddSupportedCommandGroups() override { SupportCommands<InitializerEvents>(); }
    std::any ExecuteCommand(const Command&, const std::any&) override { return std::string("real"); }
};
class MockHandler final : public Subsystem {
public:
    void AddSupportedCommandGroups() override { SupportCommands<InitializerEvents>(); }
    std::any ExecuteCommand(const Command&, const std::any&) override { return std::string("mock"); }
};

class StartupTest : public FrameworkTest {
protected:
    StartupTest() {
        // Runs once per process although the fixture is built for each test, so no type is
        // registered twice.
        static const bool registered = [] {
            Types::Global().Asset<ProbeSystem>("ProbeSystem");
            SubsystemTypes::Global().Register<AnalyticsProbe>("AnalyticsProbe");
            SubsystemTypes::Global().Register<RealHandler>("RealHandler");
            SubsystemTypes::Global().Register<MockHandler>("MockHandler");
            return true;
        }();
        (void)registered;
        journal.clear();
        AnalyticsProbe::Events().clear();
    }

    /// Loads the systems, then an initializer over `items`, and fires the main start.
    QuorvelAutoInitializer& Start(const std::string& systems, const std::string& items) {
        LoadAssets(systems + R"y(
- {type: SimpleEvent, name: MainInit}
- {type: SimpleEvent, name: MainInitHandled}
- {type: SimpleEvent, name: LazyInit}
- {type: SimpleEvent, name: LazyInitHandled}
- type: QuorvelAutoInitializer
  name: Initializer
  items:
)y" + items);
        // The bus and both listeners must be in place before MainInit is invoked, because the
        // first systems already start inside that call.
        auto& bus = Facade::CreateInstance(world);
        bus.AddSubscriber(
            InitializerEvents::AllSystemsInitialized, [] { journal.push_back("all"); }, holder);
        Asset<SimpleEvent>("MainInitHandled").Subscribe(holder, [] { journal.push_back("main handled"); });
        Asset<SimpleEvent>("MainInit").Invoke();
        return Asset<QuorvelAutoInitializer>("Initializer");
    }
    // The default of 0.1 s suits tests that follow the order of starts; larger steps reach
    // timeouts and report intervals quickly.
    void Steps(int count, double seconds = 0.1) {
        for (int i = 0; i < count; ++i) {
            Step(seconds);
        }
    }
    Trackable holder;
};

TEST_F(StartupTest, SystemsStartInDependencyOrderAndTheEndIsAnnounced) {
    // Both the assets and the items name Levels first and Storage last, the reverse of what the
    // dependencies demand, so list order cannot produce the expected result.
    auto& initializer = Start(R"y(
- {type: ProbeSystem, name: Levels, dependencies: [Storage, Remote]}
- {type: ProbeSystem, name: Remote, dependencies: [Storage]}
- {type: ProbeSystem, name: Storage}
)y",
                              R"y(
    - {subsystem: AnalyticsProbe}
    - {system: Levels}
    - {system: Remote}
    - {system: Storage}
)y");
    // Storage has no dependencies and starts within Start itself; Remote and Levels need steps to
    // follow.
    EXPECT_EQ(journal, (std::vector<std::string>{"Storage"}));
    Steps(4);
    EXPECT_EQ(journal, (std::vector<std::string>{"Storage", "Remote", "Levels", "main handled", "all"}));
    EXPECT_TRUE(initializer.MainSystemsInitialized());
    ASSERT_NE(AnalyticsProbe::Find("loading_start"), nullptr);
    EXPECT_EQ(AnalyticsProbe::Find("loading_start")->parameters.size(), 1u);  // no stamps from a last session
    const auto* end = AnalyticsProbe::Find("loading_end");
    ASSERT_NE(end, nullptr);
    EXPECT_EQ(AnalyticsProbe::ParameterOf(*end, "loading_sequence_id")->ValueText(),
              QuorvelAutoInitializer::LoadingSequenceId(world));
}

TEST_F(StartupTest, AMissingDependencyIsLoggedAndDoesNotHoldUpTheRest) {
    // Absent is loaded but disabled as an item, so it counts as missing. That blocks Needy and
    // through it Dependant, while Fine starts and the end is still announced.
    Start(R"y(
- {type: ProbeSystem, name: Absent}
- {type: ProbeSystem, name: Needy, dependencies: [Absent]}
- {type: ProbeSystem, name: Dependant, dependencies: [Needy]}
- {type: ProbeSystem, name: Fine}
)y",
          R"y(
    - {system: Absent, enabled: false}
    - {system: Needy}
    - {system: Dependant}
    - {system: Fine}
)y");
    EXPECT_TRUE(Logged("Missing dependency Absent for system Needy."));
    EXPECT_TRUE(Logged("System Dependant cannot start"));
    Steps(3);
    EXPECT_EQ(journal, (std::vector<std::string>{"Fine", "main handled", "all"}));
}

TEST_F(StartupTest, AThrowingSystemIsMarkedAndASilentOneIsForcedByItsFailsafe) {
    Start(R"y(
- {type: ProbeSystem, name: Broken, behaviour: throw}
- {type: ProbeSystem, name: Slow, behaviour: silent, useFailsafe: true, forceInitTime: 3}
- {type: ProbeSystem, name: After, dependencies: [Broken, Slow]}
)y",
          R"y(
    - {subsystem: AnalyticsProbe}
    - {system: Broken}
    - {system: Slow}
    - {system: After}
)y");
    Steps(3);
    // After 0.3 s After is still held back by Slow alone: a system that threw is marked
    // Initialized with Error, which is enough for those that depend on it.
    EXPECT_EQ(journal, (std::vector<std::string>{"Broken", "Slow"}));
    auto& broken = Asset<ProbeSystem>("Broken");
    EXPECT_TRUE(broken.Initialized());
    EXPECT_EQ(broken.InitializationStatus(), SystemInitializationStatus::Error);
    EXPECT_EQ(AnalyticsProbe::Count("system_force_init"), 0);
    // With the 0.3 s from before this comes to 3.3 s, just past the forceInitTime of 3.
    Steps(30);  // 3 s of game time
    EXPECT_TRUE(Asset<ProbeSystem>("Slow").WasForceInit());
    EXPECT_EQ(AnalyticsProbe::Count("system_force_init"), 1);
    EXPECT_EQ(journal.back(), "all");
    EXPECT_EQ(journal[2], "After");
}

TEST_F(StartupTest, TheStartUpChartHasABarForEverySystemInTheOrderTheyBegan) {
    // The angle brackets in one name test the escaping in the chart. Never is silent and has no
    // failsafe, so nothing ends its start.
    Start(R"y(
- {type: ProbeSystem, name: Broken, behaviour: throw}
- {type: ProbeSystem, name: "Slow<1>", behaviour: silent, useFailsafe: true, forceInitTime: 3}
- {type: ProbeSystem, name: After, dependencies: [Broken, "Slow<1>"]}
- {type: ProbeSystem, name: Never, behaviour: silent}
)y",
          R"y(
    - {system: After}
    - {system: Broken}
    - {system: "Slow<1>"}
    - {system: Never}
)y");
    // Four seconds, enough to pass the forced start at 3 s and let After follow.
    Steps(40);
    const auto times = CollectLoadTimes(world);
    ASSERT_EQ(times.size(), 3u);  // one that never reported has no bar
    // After is listed first among the items but comes last here, as it had to wait for the other
    // two.
    EXPECT_EQ(times[0].name, "Broken");
    EXPECT_EQ(times[1].name, "Slow<1>");
    EXPECT_EQ(times[2].name, "After");
    EXPECT_EQ(times[0].status, SystemInitializationStatus::Error);
    EXPECT_TRUE(times[1].forced);
    // Starts and ends fall on steps of 0.1 s, so the tolerance allows for a little more than one
    // step.
    EXPECT_NEAR(times[1].endTime - times[1].startTime, 3.0, 0.15);
    EXPECT_GE(times[2].startTime, times[1].endTime);

    const auto chart = LoadTimesChart(times);
    // Searching backwards from position 0 can match only at the very start, so this checks how the
    // text begins.
    EXPECT_EQ(chart.rfind("<svg", 0), 0u);
    EXPECT_NE(chart.find("3 systems ready"), std::string::npos);
    EXPECT_NE(chart.find(">Slow&lt;1&gt;<"), std::string::npos);
    EXPECT_NE(chart.find("#E8333F"), std::string::npos);  // the error
    EXPECT_NE(chart.find("#FF8A1F"), std::string::npos);  // the forced one
    EXPECT_NE(chart.find("#14974A"), std::string::npos);  // the one that ended well
    // An empty list must still give a chart, with a count of zero.
    EXPECT_NE(LoadTimesChart({}).find("0 systems ready"), std::string::npos);
}

TEST_F(StartupTest, ProgressIsReportedEveryFiveSecondsUntilTheEnd) {
    Start(R"y(
- {type: ProbeSystem, name: Slow, behaviour: silent}
)y",
          R"y(
    - {subsystem: AnalyticsProbe}
    - {system: Slow}
)y");
    Steps(2, 5.0);
    ASSERT_EQ(AnalyticsProbe::Count("loading_progress"), 2);
    EXPECT_EQ(
        AnalyticsProbe::ParameterOf(*AnalyticsProbe::Find("loading_progress"), "System_Slow")->ValueText(),
        "InProgress");
    // Reports from outside in place of the silent system; the short steps after it let the
    // initializer notice and finish.
    Asset<ProbeSystem>("Slow").MarkInitialized(SystemInitializationStatus::Ok);
    Steps(2);
    // Fifteen more seconds would bring three further reports if progress were still being sent, so
    // the count must stay at 2.
    Steps(3, 5.0);
    EXPECT_EQ(AnalyticsProbe::Count("loading_progress"), 2);
    EXPECT_EQ(AnalyticsProbe::Count("loading_end"), 1);
}

TEST_F(StartupTest, AMainSystemMayWaitForALazyOneAndAnEmptyLazyPassStillEnds) {
    Start(R"y(
- {type: ProbeSystem, name: Ads, behaviour: twice}
- {type: ProbeSystem, name: Shop, dependencies: [Ads]}
)y",
          R"y(
    - {system: Shop}
    - {system: Ads, lazy: true}
)y");
    Steps(3);
    EXPECT_TRUE(journal.empty());  // the shop waits for the lazy ads system
    // Starts the lazy pass, which lets Ads run and thereby frees Shop in the main pass.
    Asset<SimpleEvent>("LazyInit").Invoke();
    Steps(4);
    // A main pass writes "main handled" and then "all", as in the tests above. The earlier "all"
    // thus belongs to the lazy pass, whose own handled event is not journaled.
    EXPECT_EQ(journal, (std::vector<std::string>{"Ads", "Shop", "all", "main handled", "all"}));
    EXPECT_EQ(Asset<ProbeSystem>("Ads").InitializationStatus(),
              SystemInitializationStatus::Ok);  // marked once
}

TEST_F(StartupTest, MockHandlersAreAddedAfterRealOnesSoTheyAnswerFirst) {
    // The mock is listed first on purpose: the later handler answers first, so adding them in list
    // order would make the real one reply. With no systems at all, the end is still announced.
    Start("", R"y(
    - {subsystem: MockHandler}
    - {subsystem: RealHandler}
)y");
    auto& bus = *Facade::Instance(world);
    EXPECT_EQ(bus.Execute<std::string>(Command(InitializerEvents::kGroup, "Any")), "mock");
    Steps(2);
    EXPECT_EQ(journal, (std::vector<std::string>{"main handled", "all"}));
}

class AppKillTest : public FrameworkTest {
protected:
    AppKillTest() : store(PreferenceStore::Open(folder.Path() / "prefs.db", PreferenceStore::Kind::Plain)) {
        access.plainStore = &store;
        world.Provide<PlatformAccess>(access);
    }

    // The order of these members matters: the store opens a file in the folder, so the folder must
    // be constructed before it and destroyed after it.
    TempFolder folder;
    PreferenceStore store;
    PlatformAccess access;
    Trackable holder;
};

TEST_F(AppKillTest, TheLastSessionsPauseAndQuitAreReportedOnceInOrder) {
    // A new store holds no stamps from an earlier session, so there is nothing to report.
    EXPECT_TRUE(AppKillDetection::ProcessLastSessionParameters(world).empty());
    auto& bus = Facade::CreateInstance(world);
    AppKillDetection::SubscribeToEvents(world, holder);
    bus.Notify(ApplicationSubsystemEvents::OnApplicationFocus, true);  // gaining focus stamps nothing
    bus.Notify(ApplicationSubsystemEvents::OnApplicationPause, true);
    bus.Notify(ApplicationSubsystemEvents::OnApplicationQuit);

    // A second store on the same file plays the next session, and the access is pointed at it
    // before the stamps are read.
    auto reopened = PreferenceStore::Open(folder.Path() / "prefs.db", PreferenceStore::Kind::Plain);
    access.plainStore = &reopened;
    const auto parameters = AppKillDetection::ProcessLastSessionParameters(world);
    std::vector<std::string> names;
    for (const auto& parameter : parameters) {
        names.push_back(parameter.parameterName);
    }
    // The current time comes first, then a timestamp and the seconds since it for the pause, and
    // the same pair for the quit. The focus event adds no entry.
    EXPECT_EQ(names,
              (std::vector<std::string>{"current_timestamp_utc", "pause_timestamp_utc", "seconds_since_pause",
                                        "quit_timestamp_utc", "seconds_since_quit"}));
    EXPECT_TRUE(AppKillDetection::ProcessLastSessionParameters(world).empty());  // the keys are gone
}

}  // namespace
}  // namespace tj

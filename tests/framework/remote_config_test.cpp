/*
 * Drives the remote configuration system against a fake service and checks which values the
 * configurable variables end up with. Values go from the fake's fetched map to its active map on
 * Activate, from there into the variables by name, and overrides chosen by attribution come on
 * top. Load puts the bus and its handlers in place before the assets, and its flag decides whether
 * the system blocks on the fetch. Values meant to be there from the start are set with SetActive
 * before Load.
 */
#include <map>

#include "analytics_probe.h"
#include "framework/bus/facade.h"
#include "framework/contracts/analytics_commands.h"
#include "framework/contracts/service_commands.h"
#include "framework/remote/config_override.h"
#include "framework/remote/configurable.h"
#include "framework/remote/remote_config_system.h"
#include "framework/systems/platform_access.h"
#include "framework_fixture.h"

namespace tj {
namespace {

/// A remote service the test drives: fetches answer only when told, activation at the next drain.
class FakeRemote final : public RemoteConfigService, public Trackable {
public:
    explicit FakeRemote(World& world) : _world(world) {}

    void Fetch(const Trackable& owner, Answer onAnswer) override {
        // Holds one fetch: a second call replaces the first, which then gets no answer. The owner
        // is kept as a watch, so that its end can be noticed later.
        _pendingFetch = {OwnerWatch(owner), std::move(onAnswer)};
    }
    void Activate(const Trackable& owner, Answer onAnswer) override {
        // Compared before the copy, because afterwards the maps are equal and no activation would
        // report a change.
        const bool changed = _active != _fetched;
        _active = _fetched;
        // Posted to the queue, so the system is not called back from inside its own Activate call;
        // the tests must step the world to see the effect.
        _world.Queue().Post(owner, [onAnswer, changed] { onAnswer(changed); });
    }
    std::string Text(std::string_view name) const override {
        auto found = _active.find(std::string(name));
        // A missing name reads as empty text, which the variables take as no value: they keep
        // their default, as Greeting does below.
        return found == _active.end() ? "" : found->second;
    }
    std::vector<std::string> Names() const override { return {}; }
    RemoteFetchStatus LastFetchStatus() const override { return _status; }
    RemoteFailure LastFailure() const override { return RemoteFailure::None; }

    /// The server's answer to the fetch in flight.
    void Answer(std::map<std::string, std::string> values) {
        // The values go to the fetched map alone, so Text does not show them until Activate has
        // run.
        _fetched = std::move(values);
        _status = RemoteFetchStatus::Success;
        // With no fetch waiting, or with its owner gone, the values are stored and nobody is
        // called.
        if (_pendingFetch.second && _pendingFetch.first.Alive()) {
            auto answer = std::move(_pendingFetch.second);
            _world.Queue().Post(*this, [answer] { answer(true); });
        }
    }
    // Fills both maps, as if an earlier run had fetched and activated the values. An Activate that
    // follows directly reports no change.
    void SetActive(std::map<std::string, std::string> values) { _active = _fetched = std::move(values); }

private:
    World& _world;
    std::map<std::string, std::string> _fetched;
    std::map<std::string, std::string> _active;
    RemoteFetchStatus _status = RemoteFetchStatus::Pending;
    std::pair<OwnerWatch, RemoteConfigService::Answer> _pendingFetch;
};

/// Answers the launch questions the remote system asks before it fetches.
class LaunchFacts final : public Subsystem {
public:
    explicit LaunchFacts(bool firstLaunch) : _firstLaunch(firstLaunch) {}
    void AddSupportedCommandGroups() override { SupportCommands<AnalyticsCommands>(); }
    std::any ExecuteCommand(const Command& command, const std::any&) override {
        // Any other question in the group gets false. Both branches are bool, so the std::any
        // holds a bool either way.
        return command == AnalyticsCommands::IsLaunchAfterInstall ? _firstLaunch : false;
    }

private:
    bool _firstLaunch;
};

class RemoteConfigTest : public FrameworkTest {
protected:
    RemoteConfigTest() {
        // The list of events is static and outlives a test, so entries left by an earlier one
        // would upset Find and Count.
        AnalyticsProbe::Events().clear();
        access.remoteConfig = &remote;
        world.Provide<PlatformAccess>(access);
    }
    void Load(bool firstLaunch) {
        auto& bus = Facade::CreateInstance(world);
        bus.AddSystem<AnalyticsProbe>();
        // The flag reaches the system as a command's answer, so this handler has to be on the bus
        // before Initialize asks.
        bus.AddSystem(std::make_unique<LaunchFacts>(firstLaunch));
        LoadAssets(R"y(
- {type: BoolEvent, name: OnFetch}
- {type: IntVariable_Configurable, name: Lives, key: lives, default: 3}
- {type: BoolVariable_Configurable, name: Tutorial, key: powerUpsTutorial, default: true}
- {type: StringVariable_Configurable, name: Greeting, key: greeting, default: hello}
- {type: DictionaryVariable_Configurable, name: Chests, key: chests, configName: chestProgress}
- {type: AttributionDataVariable, name: Attribution}
- {type: ConfigOverrideConditionsVariable, name: Conditions, key: conditionDB}
- {type: QuorvelGameConfig_RemoteConfig, name: GameConfig_RemoteConfig, objects: [Lives, Tutorial, Greeting, Chests]}
- type: RemoteConfigSystem
  name: Remote
  attributionData: Attribution
  configOverrideConditionDB: Conditions
)y");
    }
    RemoteConfigSystem& System() { return Asset<RemoteConfigSystem>("Remote"); }
    void Steps(int count, double seconds = 0.1) {
        for (int i = 0; i < count; ++i) {
            Step(seconds);
        }
    }

    // Built from the world, which belongs to the base class and so already exists. The access
    // object gets a plain pointer to it in the constructor body.
    FakeRemote remote{world};
    PlatformAccess access;
};

TEST_F(RemoteConfigTest, VariablesTakeTheRemoteValuesOnceTheBlockingFetchIsActivated) {
    Load(true);
    auto& lives = Asset<IntVariable_Configurable>("Lives");
    System().Initialize();
    Steps(3);
    EXPECT_TRUE(System().IsBlocking());
    EXPECT_FALSE(System().Initialized());  // waits for the fetch
    // Chests is filled under its configName, chestProgress, and not under its key, chests; the
    // JSON text becomes one entry, 1 to 2. No greeting is sent, so that variable shows its
    // default.
    remote.Answer({{"lives", "5"}, {"powerUpsTutorial", "false"}, {"chestProgress", R"({"1":2})"}});
    // Needed because the answers to the fetch and to the activation both come through the queue.
    Steps(3);
    EXPECT_TRUE(System().Initialized());
    EXPECT_EQ(System().InitializationStatus(), SystemInitializationStatus::Ok);
    EXPECT_EQ(lives.Value(), 5);
    EXPECT_FALSE(Asset<BoolVariable_Configurable>("Tutorial").Value());
    EXPECT_EQ(Asset<StringVariable_Configurable>("Greeting").Value(), "hello");  // empty: the default
    EXPECT_EQ(Asset<DictionaryVariable_Configurable>("Chests").Value(), (std::map<int, int>{{1, 2}}));
    const auto* initialized = AnalyticsProbe::Find("remote_config_initialized");
    ASSERT_NE(initialized, nullptr);
    EXPECT_EQ(AnalyticsProbe::ParameterOf(*initialized, "success")->ValueText(), "true");
    EXPECT_EQ(
        AnalyticsProbe::ParameterOf(*AnalyticsProbe::Find("remote_config_fetch"), "status")->ValueText(),
        "success");
}

TEST_F(RemoteConfigTest, AStalledBlockingFetchGivesUpAfterTenSecondsOfTheInjectedClock) {
    Load(true);
    std::vector<bool> fetchEvents;
    Trackable listener;
    Asset<BoolEvent>("OnFetch").Subscribe(listener,
                                          [&](bool activated) { fetchEvents.push_back(activated); });
    System().Initialize();
    Steps(95);  // 9.5 s
    EXPECT_FALSE(System().Initialized());
    // One more second brings the clock to 10.5 s. The fake is never told to answer, so the time
    // limit alone can end the wait.
    Steps(10);
    EXPECT_TRUE(System().Initialized());
    EXPECT_EQ(System().InitializationStatus(), SystemInitializationStatus::Error);
    // The second false is the activation's own answer: nothing was fetched, so both maps of the
    // fake are empty and nothing changed.
    EXPECT_EQ(fetchEvents, (std::vector<bool>{false, false}));  // on the time-out, then after activation
    EXPECT_EQ(AnalyticsProbe::Count("remote_config_initialized"), 1);
}

TEST_F(RemoteConfigTest, ALaterStartActivatesWhatTheLastRunFetchedWithoutWaiting) {
    remote.SetActive({{"lives", "8"}});
    Load(false);
    System().Initialize();
    Steps(3);
    EXPECT_FALSE(System().IsBlocking());
    EXPECT_TRUE(System().Initialized());
    EXPECT_EQ(Asset<IntVariable_Configurable>("Lives").Value(), 8);
}

TEST_F(RemoteConfigTest, AnUnreadableRemoteTextIsLoggedAndTheOthersStillSync) {
    // The text null is valid JSON but holds no dictionary, so Chests stays empty while Lives still
    // takes its 7.
    remote.SetActive({{"chestProgress", "null"}, {"lives", "7"}});
    // Initialize is not called here: the variables already read the active values while the assets
    // load, which is why SetActive has to come first.
    Load(false);
    EXPECT_EQ(Asset<DictionaryVariable_Configurable>("Chests").Value(), (std::map<int, int>{}));
    EXPECT_TRUE(Logged("Remote value chestProgress could not be read"));
    EXPECT_EQ(Asset<IntVariable_Configurable>("Lives").Value(), 7);
}

TEST_F(RemoteConfigTest, OverridesFollowTheAttributionAndTheirTiming) {
    // The overrides for Lives are stored under its key with _generic_override added. The network
    // set below, Meta Ads, meets fb through its part meta, and the star in all accepts any
    // network.
    remote.SetActive({
        {"conditionDB",
         R"({"conditions":[{"name":"fb","network":"face|meta"},{"name":"all","network":"*"}]})"},
        {"lives_generic_override", R"({"overrides":[
            {"name":"late","conditions":["fb"],"timing":"final","config":9},
            {"name":"missing","conditions":["nope"],"config":1},
            {"name":"first","conditions":["all"],"timing":"preliminary","config":4}]})"},
    });
    Load(false);
    Asset<AttributionDataVariable>("Attribution").SetValue({"Meta Ads", "", "", ""});
    System().Initialize();
    Steps(3);
    auto& bus = *Facade::Instance(world);
    auto& lives = Asset<IntVariable_Configurable>("Lives");
    // The list is tried from the top: late meets its condition but has the wrong timing, missing
    // is logged and passed over, and first gives 4.
    bus.Notify(AttributionEvents::OnAttributionUpdate,
               AttributionUpdate{AttributionState::Preliminary, true});
    EXPECT_EQ(lives.Value(), 4);  // "late" waits for the final state; "missing" names no known condition
    EXPECT_TRUE(Logged("Condition nope not found in ConfigOverrideConditionDB"));
    // In the final state late is allowed, and it stands ahead of first in the list, so 9 replaces
    // 4.
    bus.Notify(AttributionEvents::OnAttributionUpdate, AttributionUpdate{AttributionState::Final, true});
    EXPECT_EQ(lives.Value(), 9);
}

TEST(ConfigOverrideTest, ConditionTextsMatchPartsInAnyCase) {
    struct Case {
        const char* field;
        const char* value;
        bool passes;
    };
    // The parts between the bars are searched for inside the value, ignoring case, so meta is
    // found in Meta Ads. An empty field or a star accepts everything, and so does an empty part:
    // a| passes zzz although it has no a.
    for (auto [field, value, passes] :
         {Case{"", "", true}, Case{"*", "x", true}, Case{"face|meta", "Meta Ads", true},
          Case{"tik", "", false}, Case{"tik", "google", false}, Case{"a|", "zzz", true}}) {
        EXPECT_EQ(ConditionTextPasses(field, value), passes) << field << " / " << value;
    }
    InstallFacts install{{"x", "", "", ""}, true};
    // The text fields are blank and accept everything, so the last flag decides: for an install
    // whose own flag is true, false fails and true passes.
    EXPECT_FALSE(ConditionMet({"c", "", "", "", false}, install));
    EXPECT_TRUE(ConditionMet({"c", "", "", "", true}, install));
    // Text that is not JSON gives no override instead of an exception.
    EXPECT_EQ(ChooseOverride("v", "not json", AttributionState::Final, {}, install), std::nullopt);
}

}  // namespace
}  // namespace tj

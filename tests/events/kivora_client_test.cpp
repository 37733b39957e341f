/*
 * Runs the rewards client end to end: assets from YAML, HTTP to the loopback service, and a probe
 * that catches what goes to analytics. A test sets the service's answer, starts the client and
 * steps frames until the settled counter or the received requests show the outcome. Results are
 * then read from the bus, the requests, the probe and the log. Tests that play a further launch
 * make a new world and zero the counter before starting again. The last test exercises the cipher
 * alone.
 */
#include <gtest/gtest.h>

#include <map>
#include <regex>

#include "events/rewards_app/kivora_contract.h"
#include "events/rewards_app/kivora_system.h"
#include "framework/bus/analytics.h"
#include "framework/bus/named_pars.h"
#include "framework/contracts/analytics_commands.h"
#include "framework/contracts/initializer_events.h"
#include "framework/variables/variable_kinds.h"
#include "tests/events/kivora_fixture.h"

namespace tj {
namespace {

// The milestone list covers three cases: an active entry worth 10 coins, an inactive one, and a
// second entry under the first one's id worth 99, which must lose to the first. The switches are
// assets, so a test can flip them while the client runs.
constexpr const char* kClient = R"(
- {type: BoolVariable, name: KivoraEnabled, default: true}
- {type: BoolVariable, name: KivoraUseStaging, default: false}
- {type: BoolVariable, name: KivoraAttributionEnabled, default: false}
- {type: AttributionDataVariable, name: AttributionData,
   default: '{"network":"organic","campaign":"","siteid":"","install_time":"1700000000"}'}
- type: KivoraMilestonesVariable
  name: KivoraMilestones
  default: '{"milestones":[{"activated":true,"id":"level_complete","coins":10},
    {"activated":false,"id":"one_tube_used","coins":2},{"activated":true,"id":"level_complete","coins":99}]}'
- {type: KivoraSystem, name: KivoraSystem, milestones: KivoraMilestones, enabledConfigurable: KivoraEnabled,
   kivoraUseStagingConfigurable: KivoraUseStaging, kivoraAttributionEnabledConfigurable: KivoraAttributionEnabled,
   attributionData: AttributionData}
)";

/// What reaches analytics.
class AnalyticsProbe final : public Subsystem {
public:
    void AddSupportedCommandGroups() override { SupportCommands<CustomAnalyticsCommands>(); }
    // Events pile up in order, while a property set twice keeps its last value. The casts throw
    // std::bad_any_cast if a sender packs another type.
    std::any ExecuteCommand(const Command& command, const std::any& parameters) override {
        if (command == CustomAnalyticsCommands::LogEvent) {
            events.push_back(std::any_cast<AnalyticsEvent>(parameters));
        } else if (command == CustomAnalyticsCommands::SetUserProperty) {
            const auto& property = std::any_cast<const UserProperty&>(parameters);
            properties[property.name] = property.value;
        } else if (command == CustomAnalyticsCommands::LogException) {
            ++exceptions;
        }
        return {};
    }
    std::vector<AnalyticsEvent> events;
    std::map<std::string, std::string> properties;
    int exceptions = 0;
};

// Its server_time is 09:00 UTC, one hour ahead of the fixture's clock, which lets the tests tell
// the service's time from the device's.
const nlohmann::json kKivoraPlayer{{"kivora_user_id", "kv-42"},
                                   {"server_time", "2027-01-15T09:00:00Z"},
                                   {"ban_status", "not_banned"},
                                   {"gender", "f"},
                                   {"email", "secret@example.com"},
                                   {"age", 33},
                                   {"suppress", false},
                                   {"use_ad_fallback", false}};

class KivoraClientTest : public KivoraTest {
protected:
    /// Starts the client as the start-up would, with the switches as `enabled` says.
    void Start(bool enabled = true) {
        // The order matters: the switch must be set, and the probe and the subscriber must be on
        // the bus, before the client is initialised and its subsystem added. A client that is
        // switched off settles inside this call, so a later subscriber would miss the event and
        // leave settled at 0.
        LoadAssets(kClient);
        Asset<BoolVariable>("KivoraEnabled").SetValue(enabled);
        auto& bus = Bus();
        analytics = static_cast<AnalyticsProbe*>(&bus.AddSystem(std::make_unique<AnalyticsProbe>()));
        bus.AddSubscriber(
            KivoraEvents::OnReceiveInitialStatusRequest, [this] { ++settled; }, _holder);
        client = &Asset<KivoraSystem>("KivoraSystem");
        client->Initialize();
        bus.AddSystem(client->CreateSubsystem());
    }
    /// Starts and waits for the first status answer.
    void StartSettled(const nlohmann::json& answer = kKivoraPlayer) {
        service.Answer(answer);
        Start();
        ASSERT_TRUE(StepUntil([&] { return settled == 1; }));
    }
    UserStatus_Kivora StatusOnBus() { return Bus().Execute<UserStatus_Kivora>(KivoraCommands::GetStatus); }
    // Finds the first event of that name, or null. The pointer leads into the probe's vector, so
    // do not keep it while more events can be logged.
    [[nodiscard]] const AnalyticsEvent* Event(const std::string& name) const {
        for (const auto& event : analytics->events) {
            if (event.name == name) {
                return &event;
            }
        }
        return nullptr;
    }
    // A missing parameter gives a marker text, so the comparison in the test fails and prints it.
    [[nodiscard]] static std::string Param(const AnalyticsEvent& event, const std::string& name) {
        for (const auto& parameter : event.parameters) {
            if (parameter.parameterName == name) {
                return parameter.ValueText();
            }
        }
        return "<none>";
    }

    KivoraSystem* client = nullptr;
    AnalyticsProbe* analytics = nullptr;
    // Belongs to the fixture, not to the world, so it carries over NewWorld. Left at 1, it would
    // satisfy the wait for settled == 1 before the second client had its answer.
    int settled = 0;

private:
    Trackable _holder;
};

// Start returns with the counter already at 1, so whoever waits for the first status is not held
// up when no request will be made.
TEST_F(KivoraClientTest, SwitchedOffItSettlesAtOnceAndSendsNothing) {
    Start(false);
    EXPECT_EQ(settled, 1);
    EXPECT_EQ(StatusOnBus(), UserStatus_Kivora::Unknown);
    EXPECT_TRUE(Logged("Kivora is disabled because: kivora_disabled"));
    client->FireMilestone("level_complete");
    Step(1, 5);
    EXPECT_TRUE(service.Requests().empty());
    EXPECT_TRUE(analytics->properties.empty());
}

TEST_F(KivoraClientTest, WithoutItsKeysTheProgrammeIsOff) {
    // The override must come before Start, which initialises the client. The text is no hex key,
    // so no cipher can be made from it.
    settings->ApplyOverride("kivora.cipherKey=not-a-key");
    Start();
    EXPECT_EQ(settled, 1);
    EXPECT_TRUE(Logged("Kivora is disabled because: kivora_no_keys"));
    client->FireMilestone("level_complete");
    Step(1, 3);
    EXPECT_TRUE(service.Requests().empty());
}

TEST_F(KivoraClientTest, TheStatusRequestGoesInItsFormAndTheAnswerIsKept) {
    StartSettled();
    const auto requests = service.Requests("/v1/user/status");
    ASSERT_EQ(requests.size(), 1u);
    const auto& request = requests[0];
    EXPECT_EQ(request.headers.find("Content-Type")->second, "application/json");
    EXPECT_EQ(request.headers.find("KV-Bundle-ID")->second, "tint-jar");
    EXPECT_EQ(request.headers.find("KV-Platform")->second, "android");
    EXPECT_EQ(nlohmann::ordered_json::parse(request.body).size(), 1u);  // a status request has no type
    // Inner parses into ordered_json, which keeps the keys in the order they were sent; plain json
    // would sort them, and begin() would not show which field the client wrote first.
    const auto inner = service.Inner(request.body);
    EXPECT_EQ(inner.begin().key(), "media_source");
    EXPECT_EQ(inner["media_source"], "organic");
    EXPECT_EQ(inner["install_time"], "1700000000");
    EXPECT_EQ(inner["installed_games"], nlohmann::ordered_json::array());
    EXPECT_TRUE(std::regex_match(inner["request_id"].get<std::string>(),
                                 std::regex("[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}")));
    // No answer has come yet, so the stamp is the fixture's own clock: 1'800'000'000 seconds is
    // 08:00 UTC, written with seven decimals.
    EXPECT_EQ(inner["request_timestamp"], "2027-01-15T08:00:00.0000000Z");
    EXPECT_EQ(inner["idfv"], device->InstallId());
    EXPECT_FALSE(inner.contains("kivora_user_id"));
    EXPECT_EQ(inner["kivora_attribution_enabled"], false);

    EXPECT_EQ(StatusOnBus(), UserStatus_Kivora::Kivora);
    EXPECT_FALSE(Bus().Execute<bool>(KivoraCommands::UseAdFallbackAdUnits));
    EXPECT_EQ(Bus().Execute<int>(KivoraCommands::GetAge), 33);
    EXPECT_EQ(Bus().Execute<std::string>(KivoraCommands::GetEmail), "secret@example.com");
    EXPECT_EQ(client->UserId(), "kv-42");
    // The answer says 09:00 where the clock says 08:00, so the client must add 3600 seconds to its
    // readings.
    EXPECT_DOUBLE_EQ(client->SynchedTimeUtcNow(), clock.UnixSeconds() + 3600);  // the service's clock
    const auto* complete = Event("kivora_status_check_complete");
    ASSERT_NE(complete, nullptr);
    EXPECT_EQ(Param(*complete, "ban_status"), "not_banned");
    EXPECT_EQ(Param(*complete, "suppressed"), "False");
    EXPECT_EQ(analytics->properties["kivora_user_id"], "kv-42");
    EXPECT_EQ(analytics->properties["is_kivora_user"], "true");
    EXPECT_GE(analytics->exceptions, 1);         // "level_complete" is listed twice
    EXPECT_FALSE(Logged("secret@example.com"));  // neither answers nor payloads reach the log
    EXPECT_FALSE(Logged("kv-42"));

    // The next launch knows the player's id before the service answers.
    NewWorld();
    settled = 0;
    Start();
    ASSERT_TRUE(StepUntil([&] { return settled == 1; }));
    // The preference store outlives the world, and so does the service's list of requests. back()
    // therefore picks the second launch's request, and the id in it comes from what the first
    // launch saved.
    EXPECT_EQ(service.Inner(service.Requests("/v1/user/status").back().body)["kivora_user_id"], "kv-42");
}

TEST_F(KivoraClientTest, AnswersDecideTheStatus) {
    struct Case {
        const char* banStatus;
        bool fallback;
        UserStatus_Kivora status;
        const char* reported;
        const char* isUser;
    };
    // The fallback flag outranks the ban: the first row is banned yet counts as a Kivora user and
    // is reported as ad_fallback, while the same ban without the flag gives Banned. A text the
    // client does not know, as in the last row, becomes Unknown.
    const std::array cases = {
        Case{"banned", true, UserStatus_Kivora::Kivora, "ad_fallback", "true"},
        Case{"restricted", false, UserStatus_Kivora::Restricted, "restricted", "false"},
        Case{"banned", false, UserStatus_Kivora::Banned, "banned", "false"},
        Case{"something else", false, UserStatus_Kivora::Unknown, "unknown", "false"},
    };
    for (const auto& test : cases) {
        NewWorld();
        settled = 0;
        auto answer = kKivoraPlayer;
        answer["ban_status"] = test.banStatus;
        answer["use_ad_fallback"] = test.fallback;
        StartSettled(answer);
        EXPECT_EQ(StatusOnBus(), test.status) << test.banStatus;
        EXPECT_EQ(Param(*Event("kivora_status_check_complete"), "ban_status"), test.reported)
            << test.banStatus;
        EXPECT_EQ(analytics->properties["is_kivora_user"], test.isUser) << test.banStatus;
    }
    // After the loop the probe is that of the last row, so this looks at the unknown status alone.
    EXPECT_EQ(analytics->properties["not_kivora_user_reason"], "unknown");
}

TEST_F(KivoraClientTest, AnUnreadableAnswerEndsTheCheckWithTheStatusAsItWas) {
    // Two ways to fail: text that is not JSON, and JSON whose data cannot be deciphered. Both must
    // still settle, or the wait below would run into its limit.
    for (const char* answer : {"not json at all", R"({"data":"tampered"})"}) {
        NewWorld();
        settled = 0;
        service.AnswerText(answer);
        Start();
        ASSERT_TRUE(StepUntil([&] { return settled == 1; })) << answer;
        EXPECT_EQ(StatusOnBus(), UserStatus_Kivora::Unknown);
        EXPECT_TRUE(Logged("The status answer could not be read"));
        EXPECT_FALSE(client->UpdateInProgress());
    }
}

TEST_F(KivoraClientTest, APlainAnswerIsAcceptedAsItStands) {
    // The second argument sends the player's fields bare, without the data envelope, so the client
    // has to take both forms.
    service.Answer(kKivoraPlayer, true);
    Start();
    ASSERT_TRUE(StepUntil([&] { return settled == 1; }));
    EXPECT_EQ(StatusOnBus(), UserStatus_Kivora::Kivora);
}

TEST_F(KivoraClientTest, AFailedStatusRequestIsTriedAgainAfterOneAndThreeSecondsOfPlay) {
    // The first request and the repeat after 1 second get a 500; the repeat after 3 more seconds
    // gets the answer.
    service.FailNext(2);
    service.Answer(kKivoraPlayer);
    Start();
    // Each wait counts from the frame in which the client heard of the failure.
    ASSERT_TRUE(StepUntil([&] { return Count("Check status failed") == 1; }));
    // Waits are counted in frame time, not real time, so single long frames can land on either
    // side of the limit: 0.9 is short of 1 second and 0.9 + 0.2 = 1.1 is past it. Later, 2.9 and
    // 3.1 do the same for the 3-second wait.
    Step(0.9);
    EXPECT_EQ(service.Requests().size(), 1u);
    Step(0.2);
    ASSERT_TRUE(StepUntil([&] { return Count("Check status failed") == 2; }));
    EXPECT_EQ(service.Requests().size(), 2u);
    Step(2.9);
    EXPECT_EQ(service.Requests().size(), 2u);
    Step(0.2);
    ASSERT_TRUE(StepUntil([&] { return settled == 1; }));
    EXPECT_EQ(service.Requests().size(), 3u);
    EXPECT_EQ(StatusOnBus(), UserStatus_Kivora::Kivora);
}

TEST_F(KivoraClientTest, MilestonesGoToTheCollectorInTheirEnvelopeWhenActiveAndAllowed) {
    StartSettled();
    client->FireMilestone("one_tube_used");  // listed but not active
    client->FireMilestone("race_lap");       // not listed
    Bus().Execute(KivoraCommands::FireMilestone, std::string("level_complete"));
    ASSERT_TRUE(StepUntil([&] { return service.Requests("/collect").size() == 1; }));
    Step(1, 3);
    const auto sent = service.Requests("/collect");
    ASSERT_EQ(sent.size(), 1u);
    // Pins the envelope's exact layout: data first, as Base64 text, then type, with no spaces and
    // no other field.
    EXPECT_TRUE(
        std::regex_match(sent[0].body, std::regex(R"(\{"data":"[A-Za-z0-9+/=]+","type":"milestone"\})")));
    const auto inner = service.Inner(sent[0].body);
    auto key = inner.begin();
    EXPECT_EQ(key.key(), "name");
    EXPECT_EQ((++key).key(), "coins");
    EXPECT_EQ((++key).key(), "app_bundle");
    EXPECT_EQ(inner["name"], "level_complete");
    EXPECT_EQ(inner["coins"], 10);  // the first of the two entries
    EXPECT_EQ(inner["kivora_user_id"], "kv-42");
    // With an answer received, the stamp follows the service's clock: 09:00, not the 08:00 of the
    // first status request.
    EXPECT_EQ(inner["request_timestamp"], "2027-01-15T09:00:00.0000000Z");
}

TEST_F(KivoraClientTest, ASuppressedPlayerIsNotReportedWhileTheAttributionSwitchIsOn) {
    auto answer = kKivoraPlayer;
    answer["suppress"] = true;
    StartSettled(answer);
    // The switch is changed on the running client, so the rule is applied at each firing.
    // Suppression blocks a milestone only together with this switch; with it off again, the same
    // player's milestone goes out.
    Asset<BoolVariable>("KivoraAttributionEnabled").SetValue(true);
    client->FireMilestone("level_complete");
    Step(1, 2);
    EXPECT_TRUE(service.Requests("/collect").empty());
    Asset<BoolVariable>("KivoraAttributionEnabled").SetValue(false);
    client->FireMilestone("level_complete");
    ASSERT_TRUE(StepUntil([&] { return service.Requests("/collect").size() == 1; }));
}

TEST_F(KivoraClientTest, PaidImpressionsAreQueuedToTheCollectorWithTheirEightValues) {
    StartSettled();
    NamedPars impression;
    // These seven are texts; the eighth, value, is a number and is held back to show that an
    // incomplete set is refused.
    for (const char* name : {"ad_platform", "ad_source", "ad_unit_id", "ad_unit_name", "ad_format",
                             "currency", "ad_info_network_placement"}) {
        impression.AddPar(name, std::string(name) + "-value");
    }
    EXPECT_THROW(Bus().Execute(KivoraCommands::FireCustomAdImpression, impression), std::invalid_argument);
    impression.AddPar("value", 0.25);
    Bus().Execute(KivoraCommands::FireCustomAdImpression, impression);
    ASSERT_TRUE(StepUntil([&] { return service.Requests("/collect").size() == 1; }));
    const auto sent = service.Requests("/collect")[0];
    EXPECT_EQ(nlohmann::json::parse(sent.body)["type"], "custom_ad_impression");
    const auto inner = service.Inner(sent.body);
    EXPECT_EQ(inner.begin().key(), "ad_platform");
    EXPECT_EQ(inner["value"], 0.25);
    EXPECT_EQ(inner["bundle_id"], "tint-jar");
    EXPECT_EQ(inner["kivora_version"], 0);
}

TEST_F(KivoraClientTest, AMilestoneCutsAWaitingRetryShortAndTheQueueGoesOn) {
    StartSettled();
    service.FailCollector(1);
    // A paid impression that the collector refuses waits for its retry...
    NamedPars impression;
    for (const char* name : {"ad_platform", "ad_source", "ad_unit_id", "ad_unit_name", "ad_format",
                             "currency", "ad_info_network_placement"}) {
        impression.AddPar(name, std::string("x"));
    }
    impression.AddPar("value", 0.1);
    client->FireCustomAdImpression(impression);
    ASSERT_TRUE(StepUntil([&] { return Count("Custom ad impression sent") == 1; }));
    EXPECT_EQ(service.Requests("/collect").size(), 1u);
    // ...and a milestone restarts the queue: the impression goes again at once, beside the milestone.
    client->FireMilestone("level_complete");
    // Three requests: the refused impression, its repeat and the milestone.
    ASSERT_TRUE(StepUntil([&] { return service.Requests("/collect").size() == 3; }));
}

TEST_F(KivoraClientTest, RegainingFocusRefreshesTheStatusOfAKivoraPlayerOnly) {
    StartSettled();
    Step();
    Bus().Notify(ApplicationSubsystemEvents::OnApplicationFocus, true);
    // Waiting for the update to end as well as for the request lets the answer be handled before
    // the world is torn down.
    ASSERT_TRUE(StepUntil(
        [&] { return service.Requests("/v1/user/status").size() == 2 && !client->UpdateInProgress(); }));

    auto restricted = kKivoraPlayer;
    restricted["ban_status"] = "restricted";
    NewWorld();
    settled = 0;
    StartSettled(restricted);
    // The service still holds the first world's requests, so the test compares with a count taken
    // here: 3 by now, two from the first player and one from this launch.
    const auto before = service.Requests("/v1/user/status").size();
    Bus().Notify(ApplicationSubsystemEvents::OnApplicationFocus, true);
    Step(1, 3);
    EXPECT_EQ(service.Requests("/v1/user/status").size(), before);
}

TEST(PayloadCipher, RoundTripsAndRefusesWhatItDidNotMake) {
    const auto cipher = AesGcmPayloadCipher::FromHexKey(kKivoraTestKey);
    ASSERT_TRUE(cipher);
    const auto text = cipher->Encrypt(R"({"name":"level_complete"})");
    EXPECT_NE(text, cipher->Encrypt(R"({"name":"level_complete"})"));  // a fresh nonce each time
    EXPECT_EQ(cipher->Decrypt(text), R"({"name":"level_complete"})");
    EXPECT_EQ(cipher->Decrypt(cipher->Encrypt("")), "");

    auto changed = text;
    // Swaps the middle character for a different one that is valid Base64, whatever it was, so the
    // text still decodes and the refusal has to come from GCM's authentication tag.
    changed[changed.size() / 2] = changed[changed.size() / 2] == 'A' ? 'B' : 'A';
    EXPECT_EQ(cipher->Decrypt(changed), std::nullopt);
    EXPECT_EQ(cipher->Decrypt("not base64!"), std::nullopt);
    EXPECT_EQ(cipher->Decrypt(""), std::nullopt);
    const auto other = AesGcmPayloadCipher::FromHexKey(std::string(64, 'f'));
    EXPECT_EQ(other->Decrypt(text), std::nullopt);

    // A key must be exactly 64 hex digits: none, 63 and a letter past f are all refused with an
    // empty result.
    EXPECT_FALSE(AesGcmPayloadCipher::FromHexKey(""));
    EXPECT_FALSE(AesGcmPayloadCipher::FromHexKey(std::string(63, 'a')));
    EXPECT_FALSE(AesGcmPayloadCipher::FromHexKey(std::string(64, 'g')));
}

}  // namespace
}  // namespace tj

/*
 * Checks the life of the ads system around the showing of ads: its start, its disabled and failed
 * states, load retries and the return from the background. The start has two stages: the service
 * is initialized first and its answer is handled on a later Step, then the AllSystemsInitialized
 * event makes the units load. Tests that look between these stages run them by hand, while the
 * others leave them to StartAds. service.loads records each load request by unit id, so its size
 * and counts show when a load was asked for.
 */
#include <gtest/gtest.h>

#include "framework/contracts/initializer_events.h"
#include "services/ads/ads_commands.h"
#include "tests/services/ads_fixture.h"

namespace tj {
namespace {

class AdsSystemTest : public AdsTest {};

TEST_F(AdsSystemTest, StartsTheServiceWithEveryUnitAndLoadsEachAdOnceAllSystemsAreUp) {
    world->Provide<AdService>(service);
    LoadAssets(Data({}, kUnits, ""));
    ads = &Asset<AdsSystem>("AdsSystem");
    ads->Initialize();
    // The service is given fourteen ids, twice the seven ads that are loaded further down.
    EXPECT_EQ(service.setup.adUnitIds.size(), 2 * 7u);
    EXPECT_EQ(service.setup.userId, device->InstallId());
    service.initialized(true, "PT");
    EXPECT_TRUE(Events("ads_sdk_initialization").empty());  // the answer waits for the main thread
    Step();
    ASSERT_EQ(Events("ads_sdk_initialization").size(), 1u);
    // The service answered in upper case; the country code is kept in lower case.
    EXPECT_EQ(ads->CountryCode(), "pt");
    // A successful service start loads nothing by itself. Loading waits until every system is up.
    EXPECT_TRUE(service.loads.empty());

    Bus().Notify(InitializerEvents::AllSystemsInitialized);
    Step();
    EXPECT_EQ(service.loads.size(), 7u);
    const auto started = Events("ads_system_initialization");
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(Param(started[0], "status"), "ADS_ENABLED");
    EXPECT_TRUE(ads->UnitsInitialized());
    Bus().Notify(InitializerEvents::AllSystemsInitialized);  // the lazy pass tells it again
    Step();
    EXPECT_EQ(service.loads.size(), 7u);
}

TEST_F(AdsSystemTest, TheServiceAnswersChangeNothingUntilTheyReachTheMainThread) {
    StartAds();
    SetLevel(20);
    service.Fill("inter-a");
    // The service has reported the load, but the handler must not change before Step delivers it.
    // The close further down is held to the same rule.
    EXPECT_FALSE(ads->InterstitialAds().IsLoaded());
    Step();
    EXPECT_TRUE(ads->InterstitialAds().IsLoaded());

    Endings endings;
    ShowInterstitial("level_complete", endings);
    service.Hidden("inter-a");
    EXPECT_EQ(endings.closed, 0);
    Step();
    EXPECT_EQ(endings.closed, 1);
}

TEST_F(AdsSystemTest, AdsSwitchedOffByConfigurationLeaveTheHandlersUnbuiltAndSaySo) {
    AdsTestConfig config;
    config.adsDisabled = true;
    StartAds(config);
    EXPECT_TRUE(Bus().Execute<bool>(AdsServiceCommands::AreAdsDisabled));
    EXPECT_EQ(Bus().Execute<std::string>(AdsServiceCommands::GetAdsDisabledReason), "ADS_DISABLED_CONFIG");
    const auto started = Events("ads_system_initialization");
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(Param(started[0], "status"), "ADS_DISABLED_CONFIG");
    EXPECT_FALSE(ads->InterstitialAds().Initialized());
    EXPECT_TRUE(service.loads.empty());

    Endings endings;
    ShowInterstitial("level_complete", endings);
    // The reason for the disabled ads is appended to the common NOT_INITIALIZED_ prefix, so the
    // status tells why the handlers were not built.
    EXPECT_EQ(LastAttemptStatus(), "conditions_violated_NOT_INITIALIZED_ADS_DISABLED_CONFIG");
    ShowRewarded("reward_double", endings);
    // One interstitial closed and one rewarded ad not loaded: even handlers that were never built
    // must end their requests, or the caller would wait for ever.
    EXPECT_EQ(endings.closed + endings.notLoaded, 2);
}

TEST_F(AdsSystemTest, WithoutNoAdsConditionsTheSystemRefusesToStartAndEveryRequestIsRefused) {
    world->Provide<AdService>(service);
    LoadAssets(Data({}, kUnits, ""));
    // The same configuration without its no-ads conditions.
    auto& config = Asset<QuorvelGameConfig_Ads>("GameConfig_Ads");
    config.noAdsConditions = Conditions{};
    ads = &Asset<AdsSystem>("AdsSystem");
    EXPECT_THROW(ads->Initialize(), std::runtime_error);
    Endings endings;
    ShowRewarded("reward_double", endings);
    EXPECT_EQ(endings.notLoaded, 1);
    EXPECT_EQ(LastAttemptStatus(), "conditions_violated_NOT_INITIALIZED_");
}

TEST_F(AdsSystemTest, AFailedLoadRetriesOnTheUnitsCycleAndAnEmptyCycleLeavesItToTheService) {
    const std::string units =
        R"({"interstitial_units":[{"android_id":"cycled","use_custom_refresh_cycle":true,"refresh_cycle":[5,10,30]},)"
        R"({"android_id":"empty-cycle","use_custom_refresh_cycle":true,"refresh_cycle":[]},{"android_id":""}]})";
    StartAds({}, units);
    EXPECT_TRUE(Logged("Empty ad id for format: interstitial"));
    // The unit with the empty id is reported in the log but still kept as an ad, which is why
    // there are three and not two.
    EXPECT_EQ(ads->InterstitialAds().Ads().size(), 3u);
    const auto loadsOf = [&](const std::string& id) {
        return std::count(service.loads.begin(), service.loads.end(), id);
    };
    ASSERT_EQ(loadsOf("cycled"), 1);

    // The cycle has three entries and the fourth failure waits 30 s again: past its end, the last
    // entry repeats.
    const std::vector<double> waits{5, 10, 30, 30};
    for (std::size_t failure = 0; failure < waits.size(); ++failure) {
        service.Fail("cycled");
        service.Fail("empty-cycle");
        // Delivers the failure and starts the wait. For the 5 s entry, the next step reaches 4 to
        // 4.5 s, depending on whether this half second counts, and must not reload; one more
        // second reaches 5 to 5.5 s and must.
        Step(0.5);
        Step(waits[failure] - 1);
        EXPECT_EQ(loadsOf("cycled"), static_cast<long>(failure + 1)) << "failure " << failure;
        Step(1);
        EXPECT_EQ(loadsOf("cycled"), static_cast<long>(failure + 2)) << "failure " << failure;
    }
    // Only the load made at the start: with an empty cycle four failures lead to no retry from
    // this side.
    EXPECT_EQ(loadsOf("empty-cycle"), 1);
    EXPECT_EQ(ads->InterstitialAds().Find("cycled")->TotalLoadFails(), 4);
    // Four failures for each of the two units, so a failure is logged whether or not a retry
    // follows.
    EXPECT_EQ(Events("ad_request_end").size(), 8u);
}

TEST_F(AdsSystemTest, AShortStayInTheBackgroundReloadsNothingAndALongOneReloadsWhatIsMissing) {
    StartAds();
    service.Fail("inter-a");
    Step();
    const auto before = service.loads.size();
    Bus().Notify(ApplicationSubsystemEvents::OnApplicationPause, true);
    // Twenty minutes away reloads nothing, forty minutes does. The clock is moved without a Step,
    // so retry timers get no chance to run and any new load comes from the return notification
    // itself.
    clock.Advance(20 * 60);
    Bus().Notify(ApplicationSubsystemEvents::OnApplicationPause, false);
    EXPECT_EQ(service.loads.size(), before);
    Bus().Notify(ApplicationSubsystemEvents::OnApplicationPause, true);
    clock.Advance(40 * 60);
    Bus().Notify(ApplicationSubsystemEvents::OnApplicationPause, false);
    EXPECT_GT(service.loads.size(), before);
}

}  // namespace
}  // namespace tj

/*
 * Drives the ads system against a fake ad service and checks which interstitial, rewarded or
 * banner requests show an ad and how each request ends. A test plays the service's part with calls
 * such as Fill, Fail, Hidden, Reward and DisplayFailed, and the answers take effect at the next
 * Step, so a Step must run before their result is checked. Outcomes add up in an Endings object
 * over a whole test, so later expectations include earlier requests. service.shows lists the units
 * put on screen, newest last, and a refusal leaves its reason in LastAttemptStatus().
 */
#include <gtest/gtest.h>

#include "services/ads/ads_commands.h"
#include "tests/services/ads_fixture.h"

namespace tj {
namespace {

class AdsRulesTest : public AdsTest {};

TEST_F(AdsRulesTest, EveryInterstitialRequestEndsInExactlyOneClose) {
    StartAds();
    SetLevel(20);
    Endings endings;

    // Nothing loaded yet: refused at once, reported as still loading.
    ShowInterstitial("level_complete", endings);
    EXPECT_EQ(endings.closed, 1);
    EXPECT_EQ(LastAttemptStatus(), "loading");

    // A failed load: refused at once as no fill.
    service.Fail("inter-a");
    Step();
    ShowInterstitial("level_complete", endings);
    EXPECT_EQ(endings.closed, 2);
    EXPECT_EQ(LastAttemptStatus(), "no_fill");

    // Filled and shown: the close waits for the player.
    service.Fill("inter-b");
    Step();
    EXPECT_EQ(ShowInterstitial("level_complete", endings), "AttemptShow: level_complete");
    EXPECT_EQ(LastAttemptStatus(), "success");
    EXPECT_EQ(service.shows.back(), "inter-b");
    // Still 2, the two refusals above: a successful show must not end the request before the
    // service reports the ad hidden.
    EXPECT_EQ(endings.closed, 2);
    service.Hidden("inter-b");
    Step();
    EXPECT_EQ(endings.closed, 3);
    service.Hidden("inter-b");  // a second report of the same close changes nothing
    Step();
    EXPECT_EQ(endings.closed, 3);

    // Fails to display: closed once as well.
    service.Fill("inter-a");
    Step();
    // Forced, because an interstitial was shown a moment ago and an ordinary request would be
    // refused as too recent. A refusal would also raise the closed count to 4, so the
    // ad_display_failed event below is what proves the ad really went to the screen.
    ShowInterstitial("console", endings, true);
    service.DisplayFailed("inter-a");
    Step();
    EXPECT_EQ(endings.closed, 4);
    EXPECT_EQ(Events("ad_display_failed").size(), 1u);
}

TEST_F(AdsRulesTest, InterstitialsStartAtTheirLevelAndKeepTheirDistance) {
    StartAds();
    service.Fill("inter-a");
    Step();
    Endings endings;
    // Level 11 is the last one refused and level 12 the first one accepted. The ad is already
    // loaded, so the level alone decides.
    SetLevel(11);
    ShowInterstitial("level_complete", endings);
    EXPECT_EQ(LastAttemptStatus(), "conditions_violated_INTERSTITIAL_START");
    EXPECT_TRUE(service.shows.empty());

    // The first one of the run is not refused as too recent: the timer starts credited.
    SetLevel(12);
    ShowInterstitial("level_complete", endings);
    ASSERT_EQ(service.shows.size(), 1u);
    service.Hidden("inter-a");
    service.Fill("inter-b");
    // One step delivers both answers: the close of inter-a and the load of inter-b. With inter-b
    // ready, the next refusal can only come from the short time since the last ad.
    Step(1);
    ShowInterstitial("level_complete", endings);
    EXPECT_EQ(LastAttemptStatus(), "conditions_violated_RECENTLY_WATCHED");
    Step(10, 18);  // three minutes later
    ShowInterstitial("level_complete", endings);
    EXPECT_EQ(service.shows.size(), 2u);
    // Two refusals and the close of inter-a make three. The second shown ad is still open and has
    // not ended its request.
    EXPECT_EQ(endings.closed, 3);
}

TEST_F(AdsRulesTest, TheNoAdsPurchaseRefusesInterstitialsEvenForcedOnes) {
    StartAds();
    // The level is high enough and an ad is loaded, so the purchase is the only ground left for a
    // refusal.
    SetLevel(30);
    service.Fill("inter-a");
    Step();
    Asset<BoolVariable>("BoughtNoAds").SetValue(true);
    Endings endings;
    ShowInterstitial("level_complete", endings, true);
    EXPECT_EQ(endings.closed, 1);
    EXPECT_EQ(LastAttemptStatus(), "conditions_violated_NO_ADS_PURCHASED");
    EXPECT_TRUE(service.shows.empty());
}

TEST_F(AdsRulesTest, AnAdBreakLeavesTheOrdinaryTimerAloneButExcludesOrdinaryInterstitialsForAWhile) {
    AdsTestConfig config;
    config.adBreakExclusion = 60;
    StartAds(config);
    SetLevel(20);
    service.Fill("inter-a");
    Step();
    Endings endings;
    // The placement name alone marks this request as an ad break; the call is otherwise the same
    // as an ordinary one.
    ShowInterstitial("ad_break", endings);
    ASSERT_EQ(service.shows.size(), 1u);
    service.Hidden("inter-a");
    service.Fill("inter-b");
    Step();
    ShowInterstitial("level_complete", endings);
    // The ad break has a reason of its own, distinct from the plain RECENTLY_WATCHED that follows
    // an ordinary interstitial.
    EXPECT_EQ(LastAttemptStatus(), "conditions_violated_RECENTLY_WATCHED_AD_BREAK");
    // Seven steps of 10 s make 70 s, which is past the 60 s exclusion set above.
    Step(10, 7);
    ShowInterstitial("level_complete", endings);
    EXPECT_EQ(service.shows.size(), 2u);
}

TEST_F(AdsRulesTest, AHighValueInterstitialIsForcedOnlyAsOftenAsConfiguredAndCountsBeforeItShows) {
    AdsTestConfig config;
    // At most one forced high-value show, allowed from level 3. Ordinary interstitials start at
    // level 12, so at level 3 a show can only come from this rule.
    config.highCpmForce = 1;
    config.highCpmStart = 3;
    StartAds(config);
    SetLevel(3);  // below the interstitial start, at the high-value start
    service.Fill("inter-high", 2.0);
    Step();
    Endings endings;
    ShowInterstitial("level_complete", endings);
    // Read before the service has answered anything about the show, so the count is raised by the
    // attempt and not by a successful display.
    EXPECT_EQ(Asset<IntVariable>("HighCpmShown").Value(), 1);
    ASSERT_EQ(service.shows.size(), 1u);
    EXPECT_EQ(service.shows.back(), "inter-high");
    service.DisplayFailed("inter-high");  // counted all the same
    // The same unit returns at the same revenue, so the used-up count is the only thing that
    // differs from the first request. The request then falls back to the ordinary rules and is
    // refused for its level.
    service.Fill("inter-high", 2.0);
    Step();
    ShowInterstitial("level_complete", endings);
    EXPECT_EQ(LastAttemptStatus(), "conditions_violated_INTERSTITIAL_START");
    EXPECT_EQ(Asset<IntVariable>("HighCpmShown").Value(), 1);
    // The failed display ended the first request and the refusal ended the second.
    EXPECT_EQ(endings.closed, 2);
}

TEST_F(AdsRulesTest, TheBestPayingLoadedAdShowsAndTheEarlierOneOnATie) {
    StartAds();
    SetLevel(20);
    // inter-b is filled first, yet inter-a wins the tie at 0.5, so the order in which ads load
    // does not decide between equal revenues.
    service.Fill("inter-b", 0.5);
    service.Fill("inter-a", 0.5);
    Step();
    EXPECT_EQ(ads->InterstitialAds().HighestRevenueLoadedAd()->Id(), "inter-a");
    service.Fill("inter-high", 0.7);
    Step();
    EXPECT_EQ(ads->InterstitialAds().HighestRevenueLoadedAd()->Id(), "inter-high");
}

TEST_F(AdsRulesTest, EveryRewardedRequestEndsInExactlyOneOfItsThreeEndings) {
    StartAds();
    Endings endings;
    // Not loaded.
    EXPECT_EQ(ShowRewarded("reward_double", endings), "unknown");
    EXPECT_EQ(endings.notLoaded, 1);

    // Watched to the reward.
    service.Fill("rewarded-a");
    Step();
    EXPECT_EQ(ShowRewarded("reward_double", endings), "Attempt show rewarded");
    // The reward is reported before the close, and the close settles the request. Without the
    // Reward call the same Hidden ends it as not rewarded, as the next block shows.
    service.Reward("rewarded-a");
    service.Hidden("rewarded-a");
    Step();
    EXPECT_EQ(endings.rewarded, 1);

    // Closed early.
    service.Fill("rewarded-a");
    Step();
    ShowRewarded("reward_double", endings);
    service.Hidden("rewarded-a");
    Step();
    EXPECT_EQ(endings.notRewarded, 1);

    // Fails to display: no reward, and the request still ends.
    service.Fill("rewarded-b");
    Step();
    ShowRewarded("reward_double", endings);
    service.DisplayFailed("rewarded-b");
    Step();
    EXPECT_EQ(endings.notRewarded, 2);

    // Gone by the time it is shown: not loaded.
    service.Fill("rewarded-b");
    Step();
    // The handler has already been told of this load and still counts the ad as loaded. Only the
    // service's own ready set changes, so the request ends properly only if readiness is asked
    // again at the moment of showing.
    service.ready.erase("rewarded-b");
    ShowRewarded("reward_double", endings);
    EXPECT_EQ(endings.notLoaded, 2);
    // One rewarded, two not rewarded and two not loaded. Taking the two not loaded from five
    // leaves the three that count as shown, the failed display among them.
    EXPECT_EQ(endings.Total(), 5);
    EXPECT_EQ(ads->RewardedAds().AdsShown(), 3);
}

TEST_F(AdsRulesTest, AnInterstitialThatPaysMoreStandsInForARewardedAdWhileItsAllocationAllows) {
    AdsTestConfig config;
    // The exclusion is written in lower case here while the ad filled further down names its
    // network "Blocked", so the match must ignore case.
    config.dynamicAllocation = R"({"enabled":true,"settings":[{"ad_unit_id":"inter-a","impression_start":1,)"
                               R"("network_exclusion":["blocked"]}]})";
    StartAds(config);
    Endings endings;
    service.Fill("rewarded-a", 0.2);
    service.Fill("inter-a", 0.5);
    Step();
    EXPECT_TRUE(ads->RewardedAds().IsReady());
    EXPECT_EQ(ShowRewarded("reward_shop_close", endings), "Attempt show interstitial as rewarded");
    EXPECT_EQ(service.shows.back(), "inter-a");
    EXPECT_EQ(Param(Events("ad_show_attempt").back(), "as_reward"), "True");
    service.Hidden("inter-a");  // closing the stand-in rewards
    Step();
    EXPECT_EQ(endings.rewarded, 1);
    EXPECT_EQ(ads->RewardedAds().AdsShown(), 0);

    // A stand-in that fails to display does not pay.
    service.Fill("inter-a", 0.5);
    Step();
    ShowRewarded("reward_shop_close", endings);
    service.DisplayFailed("inter-a");
    Step();
    EXPECT_EQ(endings.notRewarded, 1);

    // An excluded network never stands in.
    service.Fill("inter-a", 0.5, "Blocked");
    // inter-a still pays more, 0.5 against 0.2, so only its network keeps it from standing in.
    Step();
    ShowRewarded("reward_shop_close", endings);
    EXPECT_EQ(service.shows.back(), "rewarded-a");
    service.Reward("rewarded-a");
    service.Hidden("rewarded-a");
    Step();
    EXPECT_EQ(endings.rewarded, 2);
    EXPECT_EQ(ads->RewardedAds().AdsShown(), 1);

    // With one rewarded ad shown the allocation still allows it; after two it does not.
    service.Fill("inter-a", 0.5);
    service.Fill("rewarded-b", 0.1);
    Step();
    ShowRewarded("reward_shop_close", endings);
    EXPECT_EQ(service.shows.back(), "inter-a");
    service.Hidden("inter-a");
    Step();
    // inter-a has been closed and not filled again, so rewarded-b shows and brings the count of
    // rewarded ads shown to two.
    ShowRewarded("reward_shop_close", endings);
    EXPECT_EQ(service.shows.back(), "rewarded-b");
    service.Hidden("rewarded-b");
    service.Fill("inter-a", 0.5);
    service.Fill("rewarded-a", 0.1);
    Step();
    EXPECT_EQ(ads->RewardedAds().AdsShown(), 2);
    ShowRewarded("reward_shop_close", endings);
    EXPECT_EQ(service.shows.back(), "rewarded-a");
    service.Hidden("rewarded-a");
    Step();
    EXPECT_EQ(endings.rewarded, 3);
    EXPECT_EQ(endings.notRewarded, 3);
    EXPECT_EQ(endings.Total(), 6);
}

TEST_F(AdsRulesTest, ABannerShowsFromItsLevelFitsItsSpaceAndAppearsWhenOneLoadsLater) {
    StartAds();
    std::vector<bool> visibility;
    Trackable holder;
    ads->BannerAds().OnBannerVisibilityChanged.Connect(holder,
                                                       [&](bool shown) { visibility.push_back(shown); });
    auto& banners = ads->BannerAds();
    // 50 dp at density 2 on a 1920-pixel screen: 100 units of a 1920-unit canvas.
    EXPECT_FLOAT_EQ(banners.GetBannerHeight(1920), 100);
    // The banner is still 100 pixels high, but each canvas unit now covers two pixels: 100 * 960 /
    // 1920 = 50.
    EXPECT_FLOAT_EQ(banners.GetBannerHeight(960), 50);

    SetLevel(7);
    banners.Show(200, 1920);
    service.Fill("banner-a");
    Step();
    EXPECT_TRUE(service.shows.empty());  // below the banner level
    // ShouldShow tells that a banner is wanted, not that one is visible: the request stands
    // although the level held it back.
    EXPECT_TRUE(banners.ShouldShow());

    SetLevel(8);
    // The banner needs 100 units and only 99 are free. The refusal also withdraws the earlier
    // request, which had fitted in 200.
    banners.Show(99, 1920);  // does not fit
    EXPECT_FALSE(banners.ShouldShow());
    EXPECT_TRUE(service.shows.empty());
    service.Fill("banner-b");
    Step();
    EXPECT_TRUE(service.shows.empty());  // a refused request does not come back with later loads

    banners.Show(QU_BannerAdsHandler::DefaultAvailableSize, 1920);  // large enough to skip the height check
    ASSERT_EQ(service.shows.size(), 1u);
    EXPECT_EQ(service.shows.back(), "banner-a");
    EXPECT_TRUE(banners.IsShowing());
    banners.Hide();
    EXPECT_FALSE(banners.IsShowing());
    // Exactly one change each way: the requests held back by level or height announced nothing.
    EXPECT_EQ(visibility, (std::vector<bool>{true, false}));

    // Asked before anything loaded: the first load puts it on screen.
    service.ready.clear();
    banners.Show(200, 1920);
    EXPECT_EQ(service.shows.size(), 1u);
    service.Fill("banner-b");
    Step();
    EXPECT_EQ(service.shows.back(), "banner-b");
}

TEST_F(AdsRulesTest, ARestrictedOrBannedPlayerOfTheRewardsAppGetsNoAds) {
    // The rewards-app client's answer, as a handler on the bus.
    struct RewardsApp final : Subsystem {
        // Read anew for each GetStatus command, so a test can change the player's standing by
        // assigning to it, with no event sent.
        UserStatus_Kivora status = UserStatus_Kivora::Banned;
        void AddSupportedCommandGroups() override { SupportCommands<KivoraCommands>(); }
        std::any ExecuteCommand(const Command& command, const std::any&) override {
            if (command == KivoraCommands::GetStatus) {
                return status;
            }
            if (command == KivoraCommands::UseAdFallbackAdUnits) {
                return false;
            }
            return {};
        }
    };
    world->Provide<AdService>(service);
    // The bus takes ownership of the handler; the reference kept here is how the test changes the
    // status later. The handler must be in place before the ads system initializes, since its
    // presence makes the start wait.
    auto& app =
        static_cast<RewardsApp&>(Facade::CreateInstance(*world).AddSystem(std::make_unique<RewardsApp>()));
    LoadAssets(Data({}, kUnits, ""));
    ads = &Asset<AdsSystem>("AdsSystem");
    ads->Initialize();
    // The callback is handed over when the service is started, so an empty one means the start has
    // not happened.
    EXPECT_FALSE(service.initialized);  // waits for the rewards app's verdict
    Bus().Notify(KivoraEvents::OnReceiveInitialStatusRequest);
    Step();
    ASSERT_TRUE(service.initialized);
    service.initialized(true, "de");
    Step();
    Bus().Notify(InitializerEvents::AllSystemsInitialized);
    Step();
    // Level, loaded ads and, below, a banner size that skips the height check remove the other
    // grounds for refusal, which leaves the ban.
    SetLevel(50);
    service.Fill("inter-a");
    service.Fill("banner-a");
    Step();
    Endings endings;
    ShowInterstitial("level_complete", endings);
    EXPECT_EQ(LastAttemptStatus(), "conditions_violated_KIVORA_BANNED");
    ads->BannerAds().Show(QU_BannerAdsHandler::DefaultAvailableSize, 1920);
    EXPECT_TRUE(service.shows.empty());
    app.status = UserStatus_Kivora::Kivora;
    ShowInterstitial("level_complete", endings);
    EXPECT_EQ(service.shows.size(), 1u);
    // Only the refused request has ended; the interstitial shown after the status change is still
    // open.
    EXPECT_EQ(endings.closed, 1);
}

}  // namespace
}  // namespace tj

/*
 * Runs the parts that decide when ads appear by themselves: the banner that follows the current
 * screen, the ad break that interrupts play, and the internet check. Each test adds the assets it
 * needs to the common screens, then moves between UI states and steps time while the fake service
 * reports what was shown or hidden. The UI system is initialized after the ads have started and
 * before a state is opened.
 */
#include <gtest/gtest.h>

#include "framework/contracts/service_commands.h"
#include "framework/events/event_assets.h"
#include "framework/ui/ui_state.h"
#include "framework/ui/ui_system.h"
#include "services/ads/ad_break_system.h"
#include "services/ads/internet_reachability.h"
#include "services/ads/managers/banner_manager.h"
#include "tests/services/ads_fixture.h"

namespace tj {
namespace {

constexpr const char* kScreens = R"(
- {type: UIStatePopup, name: NoPopup}
- {type: UISystem, name: UISystem, emptyPopup: NoPopup}
- {type: UIState, name: Home}
- {type: UIState, name: Gameplay}
- {type: UIStatePopup, name: SettingsPopup}
- {type: UIStatePopup, name: AdBreakState}
)";

class AdsManagersTest : public AdsTest {
protected:
    // The common screens come before the test's own assets in the text, and both are loaded
    // together with the ads.
    void Start(const AdsTestConfig& config, const std::string& extra) {
        StartAds(config, kUnits, std::string(kScreens) + extra);
        Asset<UISystem>("UISystem").Initialize();
        Step();
    }
    // Managers react to a change of state during the step, so a test that checks right after Open
    // sees the settled outcome.
    void Open(const std::string& state) {
        Asset<UIStateBase>(state).Activate();
        Step();
    }
    [[nodiscard]] UIStateBase* Current() { return Asset<UISystem>("UISystem").CurrentState(); }
};

TEST_F(AdsManagersTest, TheBannerFollowsTheScreensAndGoesTheMomentNoAdsIsBought) {
    Start({}, R"(
- {type: BoolVariable, name: CanShowBanner, default: true}
- {type: BannerManager, name: BannerManager, activateStates: [Gameplay], ignoreStates: [SettingsPopup],
   canShowBanner: CanShowBanner, boughtNoAds: BoughtNoAds}
)");
    // Above the default bannerStart of 8, so the level does not keep the banner away.
    SetLevel(10);
    auto& banners = ads->BannerAds();
    Open("Home");
    service.Fill("banner-a");
    Step();
    EXPECT_FALSE(banners.IsShowing());  // the load asked again, on a screen without banners

    Open("Gameplay");
    EXPECT_TRUE(banners.IsShowing());
    Open("SettingsPopup");  // an ignored popup over a banner screen keeps it
    EXPECT_TRUE(banners.IsShowing());
    Asset<UISystem>("UISystem").OnBack();
    Step();
    EXPECT_TRUE(banners.IsShowing());
    Open("Home");
    EXPECT_FALSE(banners.IsShowing());
    Open("SettingsPopup");  // the same popup over a screen without banners leaves it hidden
    EXPECT_FALSE(banners.IsShowing());

    Asset<UISystem>("UISystem").OnBack();
    Open("Gameplay");
    ASSERT_TRUE(banners.IsShowing());
    Asset<BoolVariable>("BoughtNoAds").SetValue(true);
    Step();
    EXPECT_FALSE(banners.IsShowing());
    // One hide for going Home from Gameplay and one for the purchase. The popup opened over Home
    // added none, as the banner was already hidden.
    EXPECT_EQ(service.hidden.size(), 2u);
    Open("Home");
    Open("Gameplay");
    EXPECT_FALSE(banners.IsShowing());  // and it does not come back

    // With banners not allowed at all, nothing is asked.
    Asset<BoolVariable>("BoughtNoAds").SetValue(false);
    Asset<BoolVariable>("CanShowBanner").SetValue(false);
    Step();
    Open("Home");
    Open("Gameplay");
    EXPECT_FALSE(banners.IsShowing());
}

TEST_F(AdsManagersTest, AnAdBreakWarnsThenShowsAnInterstitialAfterItsCooldownOfPlayOnly) {
    AdsTestConfig config;
    config.adBreaks = true;
    config.adBreaksCooldown = 5;
    config.adBreaksWarningTime = 2;
    config.adBreaksPerLevel = 1;
    Start(config, R"(
- {type: SimpleEvent, name: GameplayStarted}
- {type: SimpleEvent, name: GameplayFinished}
- {type: QuorvelGameConfig_AdBreak, name: GameConfig_AdBreak, gameplayStates: [Gameplay]}
- {type: AdBreakSystem, name: AdBreakSystem, adBreakState: AdBreakState}
)");
    auto& breaks = Asset<AdBreakSystem>("AdBreakSystem");
    breaks.Initialize();
    // Loaded before play starts, so an ad is at hand when the break comes. The level is still 1,
    // below the interstitialStart of 12, and the break shows its ad all the same.
    service.Fill("inter-a");
    Open("Gameplay");
    Asset<SimpleEvent>("GameplayStarted").Invoke();
    // Three seconds of play now and two after the visit to Home add up to the cooldown of 5, which
    // opens the warning. The ad follows once the two seconds of warning have passed.
    Step(1, 3);
    Open("Home");  // time away from play does not count
    Step(1, 10);
    EXPECT_EQ(breaks.CurrentGameplayTime(), 3);
    Open("Gameplay");
    Step(1, 2);
    EXPECT_EQ(Current(), &Asset<UIStateBase>("AdBreakState"));  // the warning
    EXPECT_TRUE(service.shows.empty());
    Step(1, 2);
    ASSERT_EQ(service.shows.size(), 1u);
    EXPECT_EQ(Param(Events("ad_show_attempt").back(), "placement"), "ad_break");
    // Closing the ad is what ends the break: the warning state gives way to Gameplay and the
    // interstitial is counted.
    service.Hidden("inter-a");
    Step();
    EXPECT_EQ(Current(), &Asset<UIStateBase>("Gameplay"));
    EXPECT_EQ(breaks.InterstitialsShown(), 1);

    // One break per stretch of play.
    service.Fill("inter-b");
    // Four times the cooldown with a loaded ad waiting, so neither time nor a missing ad explains
    // why nothing is shown.
    Step(1, 20);
    EXPECT_EQ(service.shows.size(), 1u);
    EXPECT_FALSE(breaks.Counting());
}

TEST_F(AdsManagersTest, AnOfflineDeviceIsToldAndTheChangeIsHeard) {
    StartAds({}, kUnits, "- {type: InternetReachability, name: InternetReachability, checkInterval: 0}");
    auto& reachability = Asset<InternetReachability>("InternetReachability");
    reachability.Initialize();
    Bus().AddSystem(reachability.CreateSubsystem());
    Step();
    EXPECT_TRUE(Bus().Execute<bool>(ConnectivityCommands::HasInternet));
    std::vector<bool> changes;
    Trackable holder;
    reachability.onInternetConnectionChanged.Connect(holder, [&](bool online) { changes.push_back(online); });
    reachability.SetFakeNoInternet(true);
    EXPECT_FALSE(Bus().Execute<bool>(ConnectivityCommands::HasInternet));
    EXPECT_FALSE(ads->HasInternet());
    // Exactly one notification, for the change itself; asking for the state twice added none.
    EXPECT_EQ(changes, std::vector<bool>{false});
}

}  // namespace
}  // namespace tj

/*
 * Gives the ads tests a world where the ad service is a fake they steer by hand. StartAds provides
 * the fake, loads the configuration as YAML assets, initializes the ads system and answers its
 * initialization. After that a test calls Fill, Hidden, Paid and the like to play the service's
 * side, uses Step to let the world react, and reads the outcome from the fake's recorded calls,
 * the analytics events or an Endings counter. The fake's announcements go through the listener the
 * ads system registered, so they need StartAds to have run first.
 */
#pragma once

#include <fmt/format.h>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "framework/bus/facade.h"
#include "framework/contracts/initializer_events.h"
#include "framework/variables/variable_kinds.h"
#include "services/ads/ads_system.h"
#include "services/ads/local/ad_service.h"
#include "services/analytics/analytics_system.h"
#include "tests/services/services_fixture.h"

namespace tj {

/// An ad service the test drives by hand: it records what the ads system asks and answers only when the
/// test says so, the way a vendor's service answers later and maybe from another thread.
class FakeAdService final : public AdService {
public:
    // Keeps the callback instead of calling it, so initialization stays open until the test
    // answers; StartAds does that.
    void Initialize(const AdServiceSetup& given,
                    std::function<void(bool, std::string)> onInitialized) override {
        setup = given;
        initialized = std::move(onInitialized);
    }
    void SetListener(AdServiceListener* value) override { listener = value; }
    // Records the request and nothing more: a load stays pending until the test calls Fill or Fail
    // for the unit.
    void Load(AdFormat, const std::string& adUnitId) override { loads.push_back(adUnitId); }
    [[nodiscard]] bool IsReady(const std::string& adUnitId) const override {
        return ready.contains(adUnitId);
    }
    void Show(AdFormat format, const std::string& adUnitId) override {
        shows.push_back(adUnitId);
        // A full-screen ad is used up by showing it, so IsReady turns false until the next Fill.
        // Other formats, such as banners, stay ready.
        if (format == AdFormat::Interstitial || format == AdFormat::Rewarded) {
            ready.erase(adUnitId);
        }
    }
    void HideBanner(const std::string& adUnitId) override { hidden.push_back(adUnitId); }
    void SetExtraParameter(const std::string& adUnitId, const std::string& key,
                           const std::string& value) override {
        // Unit and key are joined with a colon into one map key; setting the same pair again
        // overwrites the earlier value.
        extras[adUnitId + ":" + key] = value;
    }
    [[nodiscard]] double AdaptiveBannerHeight() const override { return bannerHeight; }
    [[nodiscard]] double ScreenDensity() const override { return density; }
    [[nodiscard]] double ScreenDpi() const override { return 320; }
    [[nodiscard]] double ScreenHeightPixels() const override { return 1920; }
    void ShowMediationDebugger() override {}

    // Builds the ad description that the announcements below pass on. Calls that name no revenue
    // or network report 0 and "house".
    static AdInfo Info(const std::string& adUnitId, double revenue = 0, std::string network = "house") {
        AdInfo info;
        info.adUnitId = adUnitId;
        info.networkName = std::move(network);
        info.creativeId = "creative";
        info.revenue = revenue;
        info.waterfall.name = "house";
        return info;
    }
    // What the service tells, when the test says so.
    void Fill(const std::string& adUnitId, double revenue = 0, std::string network = "house") {
        // Marked ready before the listener hears of it, so a handler that asks IsReady from within
        // the callback already gets true.
        ready.insert(adUnitId);
        listener->OnAdLoaded(Info(adUnitId, revenue, std::move(network)));
    }
    // Leaves the ready set alone: a unit filled earlier still counts as ready after a failure is
    // announced for it.
    void Fail(const std::string& adUnitId, AdWaterfall waterfall = {}) {
        listener->OnAdLoadFailed(adUnitId, AdError{204, "No fill", std::move(waterfall)});
    }
    void Displayed(const std::string& adUnitId) { listener->OnAdDisplayed(Info(adUnitId)); }
    void DisplayFailed(const std::string& adUnitId) {
        listener->OnAdDisplayFailed(Info(adUnitId), AdError{-1, "cannot show", {}});
    }
    void Hidden(const std::string& adUnitId) { listener->OnAdHidden(Info(adUnitId)); }
    // Earning the reward and closing the ad are separate announcements, so a test of a watched ad
    // sends Reward and then Hidden.
    void Reward(const std::string& adUnitId) { listener->OnRewardEarned(Info(adUnitId)); }
    void Paid(const std::string& adUnitId, double revenue) {
        listener->OnRevenuePaid(Info(adUnitId, revenue));
    }

    AdServiceSetup setup;
    std::function<void(bool, std::string)> initialized;
    // Not owned, and null until the ads system registers itself. The announcing methods above use
    // it without a check.
    AdServiceListener* listener = nullptr;
    std::vector<std::string> loads;
    std::vector<std::string> shows;
    std::vector<std::string> hidden;
    // Open to the tests: clearing it makes a loaded ad vanish without the listener being told.
    std::set<std::string> ready;
    std::map<std::string, std::string> extras;
    double bannerHeight = 50;
    double density = 2;
};

/// The shipped form of the configuration with the numbers a test changes.
struct AdsTestConfig {
    int bannerStart = 8;
    int interstitialStart = 12;
    float minTimeBetweenAds = 180;
    int adBreakExclusion = 0;
    int highCpmForce = 0;
    int highCpmStart = 0;
    bool adsDisabled = false;
    int interstitialSessionStart = 0;
    bool appopen = false;
    int appopenMinPause = 0;
    bool adBreaks = false;
    int adBreakStartLevel = 0;
    int adBreaksPerLevel = 1;
    int adBreaksCooldown = 0;
    float adBreaksWarningTime = 0;
    bool waterfallTracking = false;
    // Not part of Json(); Data() puts it into an asset of its own.
    std::string dynamicAllocation = R"({"enabled":false,"settings":[]})";

    // The values are matched to the keys by position, so a new key needs its argument at the same
    // place in the list below. Doubled braces come out as single ones, and a bool is printed as
    // true or false, which is valid JSON: the defaults begin
    // {"ads_disabled":false,"banner_start":8.
    [[nodiscard]] std::string Json() const {
        return fmt::format(
            R"({{"ads_disabled":{},"banner_start":{},"interstitial_start":{},"interstitial_session_start":{},)"
            R"("min_time_between_ads":{},"ad_break_postad_exclusion_time":{},"ad_high_cpm_force_impressions":{},)"
            R"("ad_high_cpm_start":{},"appopen_enabled":{},"appopen_min_pause":{},"ad_breaks_enabled":{},)"
            R"("ad_break_start_level":{},"ad_breaks_per_level":{},"ad_breaks_cooldown":{},"ad_breaks_warning_time":{},)"
            R"("waterfall_tracking":{}}})",
            adsDisabled, bannerStart, interstitialStart, interstitialSessionStart, minTimeBetweenAds,
            adBreakExclusion, highCpmForce, highCpmStart, appopen, appopenMinPause, adBreaks,
            adBreakStartLevel, adBreaksPerLevel, adBreaksCooldown, adBreaksWarningTime, waterfallTracking);
    }
};

/// A world with the ads system over a fake service, analytics to record what it reports, the player's level
/// and the no-ads flag.
class AdsTest : public ServicesTest {
protected:
    // The world goes first: its ads system still talks to the service while it shuts down.
    ~AdsTest() override { world.reset(); }

    // Units in the order they are listed. There are two or more of each format, so that a test can
    // fill a later one, and inter-high is the one marked as high CPM.
    static constexpr const char* kUnits =
        R"({"banner_units":[{"android_id":"banner-a"},{"android_id":"banner-b"}],)"
        R"("interstitial_units":[{"android_id":"inter-a"},{"android_id":"inter-high","is_high_cpm":true},)"
        R"({"android_id":"inter-b"}],"rewarded_units":[{"android_id":"rewarded-a"},{"android_id":"rewarded-b"}]})";

    std::string Data(const AdsTestConfig& config, const std::string& units, const std::string& extra) const {
        // Wraps JSON as a single-quoted YAML scalar, in which a quote is written twice: a'b
        // becomes 'a''b'. Without this a quote inside the JSON would end the scalar early.
        auto quote = [](const std::string& json) {
            std::string text = "'";
            for (char c : json) {
                text += c == '\'' ? std::string("''") : std::string(1, c);
            }
            return text + "'";
        };
        // The YAML template has its own braces doubled for fmt. The extra text goes in as an
        // argument, so its braces stay single, and its entries must start at the left margin to
        // continue this list.
        return fmt::format(R"(
- {{type: AnalyticsSystem, name: AnalyticsSystem}}
- {{type: IntVariable, name: CurrentLevel, default: 1}}
- {{type: IntVariable, name: HighCpmShown, default: 0}}
- {{type: BoolVariable, name: BoughtNoAds, default: false}}
- {{type: ReactiveCondition_BoolVariable, name: NoAdsBought, variable: BoughtNoAds}}
- {{type: AdSystemConfigVariable, name: AdSystemConfig, default: {}}}
- {{type: AdsUnitsDataVariable, name: AdUnitsData, default: {}}}
- {{type: DynamicAllocationVariable, name: DynamicAllocation, default: {}}}
- type: QuorvelGameConfig_Ads
  name: GameConfig_Ads
  noAdsConditions: [NoAdsBought]
  currentLevel: CurrentLevel
  adSystemConfig: AdSystemConfig
  adSystemConfigOldP2e: AdSystemConfig
  adSystemConfigOverrides: null
  adUnitsData: AdUnitsData
  adFallbackAdUnitsData: AdUnitsData
  isPayToEarnUser: null
  attributionData: null
- type: AdsSystem
  name: AdsSystem
  lastProgressLevel: CurrentLevel
  adHighCpmImpressionsShown: HighCpmShown
  revenueData: null
  adsClicked: null
  cachedUserGender: null
  cachedUserEmail: null
  cachedUserAge: null
  disabledNetworks: null
  houseAds: null
{}
)",
                           quote(config.Json()), quote(units), quote(config.dynamicAllocation), extra);
    }

    /// Loads the data and starts the ads as start-up would, up to ads loading.
    void StartAds(const AdsTestConfig& config = {}, const std::string& units = kUnits,
                  const std::string& extra = "") {
        // Provided before the ads system is initialized, because that call has to reach the fake
        // and leave its callback there.
        world->Provide<AdService>(service);
        LoadAssets(Data(config, units, extra));
        ads = &Asset<AdsSystem>("AdsSystem");
        Bus().AddSystem(ads->CreateSubsystem());
        ads->Initialize();
        // Calling an empty std::function would throw. A failed ASSERT returns from this function
        // only, so the calling test still goes on.
        ASSERT_TRUE(service.initialized);
        service.initialized(true, "US");
        Step();
        // Announced after the service has answered and a step has passed, the order in which
        // loading ads may begin.
        Bus().Notify(InitializerEvents::AllSystemsInitialized);
        Step();
    }
    // The ads system and its game configuration both refer to CurrentLevel, so one write moves the
    // player for both.
    void SetLevel(int level) { Asset<IntVariable>("CurrentLevel").SetValue(level); }

    // Returns copies in the order they were recorded. The list is empty when nothing matched, so
    // check that before calling back() on it.
    [[nodiscard]] std::vector<AnalyticsEvent> Events(const std::string& name) const {
        std::vector<AnalyticsEvent> found;
        for (const auto& event : world->Find<AnalyticsSystem>()->LaunchEvents()) {
            if (event.name == name) {
                found.push_back(event);
            }
        }
        return found;
    }
    [[nodiscard]] static std::string Param(const AnalyticsEvent& event, const std::string& name) {
        for (const auto& parameter : event.parameters) {
            if (parameter.parameterName == name) {
                return parameter.ValueText();
            }
        }
        // A missing parameter gives a visible marker, so a comparison fails with a readable text
        // instead of stopping the run.
        return "<none>";
    }
    [[nodiscard]] std::string LastAttemptStatus() const {
        const auto attempts = Events("ad_show_attempt");
        return attempts.empty() ? "<none>" : Param(attempts.back(), "status");
    }

    /// Counts which ending of a request ran.
    struct Endings {
        int closed = 0;
        int rewarded = 0;
        int notRewarded = 0;
        int notLoaded = 0;
        // Lets a test check that a request ended exactly once, whichever ending it was.
        [[nodiscard]] int Total() const { return closed + rewarded + notRewarded + notLoaded; }
    };
    // Returns the text AttemptShow has written by the time it returns. The close callback may run
    // in a later Step and holds a reference, so the Endings object must outlive the request.
    std::string ShowInterstitial(const std::string& placement, Endings& endings, bool force = false) {
        std::string result;
        ads->InterstitialAds().AttemptShow(
            placement, [&endings] { ++endings.closed; }, result, false, 0.5F, {}, force);
        return result;
    }
    // The three callbacks are the separate endings of one request, each with its own counter, and
    // hold the same reference to the Endings object as above.
    std::string ShowRewarded(const std::string& placement, Endings& endings) {
        std::string result;
        ads->RewardedAds().AttemptShow(
            placement, result, [&endings] { ++endings.rewarded; }, [&endings] { ++endings.notRewarded; },
            [&endings] { ++endings.notLoaded; });
        return result;
    }

    FakeAdService service;
    // Points to the loaded asset, which the world holds; null until StartAds has run.
    AdsSystem* ads = nullptr;
};

}  // namespace tj

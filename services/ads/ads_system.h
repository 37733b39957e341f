#pragma once

#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "engine/routine/task.h"
#include "events/rewards_app/kivora_contract.h"
#include "framework/bus/analytics.h"
#include "framework/systems/quorvel_system.h"
#include "services/ads/ads_remote_settings.h"
#include "services/ads/banner_ads_handler.h"
#include "services/ads/interstitial_ads_handler.h"
#include "services/ads/local/ad_service.h"
#include "services/ads/quorvel_game_config_ads.h"
#include "services/ads/rewarded_ads_handler.h"

namespace tj {

class AdRevenueDataVariable;
class DisabledNetworksVariable;
class DynamicAllocationVariable;
class HouseAdCreatives;
class IntVariable;
class StringVariable;

/// Connects the game to the ad service. It marks itself initialised at once and starts in the background:
/// it waits for the rewards app's verdict on the player and for the install's attribution, picks the ads
/// configuration, starts the service, and, once every system has started, builds the ad units of the four
/// formats and keeps each ad loaded. It reports loads, shows, clicks and payments to analytics, forwards
/// revenue to attribution and the rewards app, adds it to the stored revenue, sends waterfall reports when
/// asked to, reloads ads after a long stay in the background and may show an interstitial when the game
/// returns from one. The display rules belong to its format handlers.
///
/// Every answer of the service is brought to the main thread before it touches an ad. Without an ad service
/// provided by the game (which must outlive the world) it serves house ads (see HouseAdService). Its bus
/// handler answers `AdsCommands`.
///
/// Data: the system's fields, `configName` ("GameConfig_Ads"), `revenueData`, `adHighCpmImpressionsShown`,
/// `lastProgressLevel`, `adsClicked`, `reportAdRequestStart`, `creativeDebuggerEnabled`, `cachedUserGender`,
/// `cachedUserEmail`, `cachedUserAge`, `dynamicAllocation`, `disabledNetworks`, `houseAds`.
class AdsSystem final : public QuorvelSystem_Configurable<QuorvelGameConfig_Ads>,
                        public SubsystemCreator,
                        private AdServiceListener {
public:
    static constexpr const char* kAdPlatform = "house";
    static constexpr double MinBackgroundTimeToTryLoadAds = 1800;

    AdsSystem();
    ~AdsSystem() override;

    void Describe(Fields& fields) override;
    void Initialize() override;
    void Reset() override;
    std::unique_ptr<Subsystem> CreateSubsystem() override;

    [[nodiscard]] QU_BannerAdsHandler& BannerAds() { return _bannerAds; }
    [[nodiscard]] QU_BannerAdsHandler& MRecAds() { return _mrecAds; }
    [[nodiscard]] QU_InterstitialAdsHandler& InterstitialAds() { return _interstitialAds; }
    [[nodiscard]] QU_RewardedAdsHandler& RewardedAds() { return _rewardedAds; }
    [[nodiscard]] const QU_InterstitialAdsHandler& InterstitialAds() const { return _interstitialAds; }

    [[nodiscard]] bool AdsDisabled() const { return _adsDisabled; }
    [[nodiscard]] const std::string& AdsDisabledReason() const { return _adsDisabledReason; }
    [[nodiscard]] const std::string& CountryCode() const { return _countryCode; }
    [[nodiscard]] bool UnitsInitialized() const { return _unitsInitialized; }
    [[nodiscard]] bool HasIdfa() const { return _hasIdfa; }
    /// Rebuilds the four handlers at the next frame, when the rewards app changed its unit choice.
    void SwitchAdUnits();

    // What the display rules ask.
    [[nodiscard]] const AdSystemConfig& ActiveConfig();
    [[nodiscard]] const AdSystemConfig& ActiveConfig() const;
    [[nodiscard]] int CurrentLevel() const;
    [[nodiscard]] int LastProgressLevel() const;
    [[nodiscard]] bool NoAdsBought() const;
    /// The first interstitial condition that does not hold ("" when it has no name), or none.
    [[nodiscard]] std::optional<std::string> FirstViolatedInterstitialCondition() const;
    /// Why a banner may not show now ("" when it may).
    [[nodiscard]] std::string BannerRefusal();
    [[nodiscard]] UserStatus_Kivora KivoraStatus() const;
    [[nodiscard]] int SessionCount() const;
    [[nodiscard]] int TimeSpent() const;
    [[nodiscard]] int SecondsSinceStart() const;
    [[nodiscard]] bool HasInternet() const;
    [[nodiscard]] double RenderScale() const { return 1; }
    [[nodiscard]] int HighCpmImpressionsShown() const;
    void CountHighCpmImpression();
    [[nodiscard]] const DynamicAllocation* GetDynamicAllocation() const;

    // What the ads use.
    [[nodiscard]] AdService& Service() const { return *_service; }
    [[nodiscard]] std::string NewGuid();
    [[nodiscard]] bool ReportAdRequestStart() const { return _reportAdRequestStart; }
    [[nodiscard]] int TotalMemory() const;
    [[nodiscard]] bool AllowsHighCpmLoad(const AdUnit&) const { return true; }
    void PrepareAd(QU_AdBase& ad);
    void SendWaterfallReport(const std::string& guid, const AdWaterfall& waterfall);
    int CountClick();
    void RecordRevenue(const QU_AdBase& ad, const AdInfo& info);

    // What the bus handler answers.
    [[nodiscard]] std::string StatusText() const;
    [[nodiscard]] std::vector<Parameter> InfoAsParameters() const;
    void ShowMediationDebugger();

private:
    Routine StartUp();
    void StartService();
    void OnServiceInitialized(bool success, std::string countryCode);
    void InitUnits(bool withEvent);
    void DestroyUnits();
    void OnPause(bool paused);
    void OnAttribution(bool changed);
    [[nodiscard]] std::vector<std::string> NetworksToDisable() const;
    template <typename F>
    void Route(const std::string& adUnitId, F&& handle);

    void OnAdLoaded(const AdInfo& info) override;
    void OnAdLoadFailed(const std::string& adUnitId, const AdError& error) override;
    void OnAdDisplayed(const AdInfo& info) override;
    void OnAdDisplayFailed(const AdInfo& info, const AdError& error) override;
    void OnAdClicked(const AdInfo& info) override;
    void OnAdHidden(const AdInfo& info) override;
    void OnRewardEarned(const AdInfo& info) override;
    void OnRevenuePaid(const AdInfo& info) override;

    Ref<AdRevenueDataVariable> _revenueData;
    Ref<IntVariable> _adHighCpmImpressionsShown;
    Ref<IntVariable> _lastProgressLevel;
    Ref<IntVariable> _adsClicked;
    bool _reportAdRequestStart = false;
    bool _creativeDebuggerEnabled = false;
    Ref<StringVariable> _cachedUserGender;
    Ref<StringVariable> _cachedUserEmail;
    Ref<IntVariable> _cachedUserAge;
    Ref<DynamicAllocationVariable> _dynamicAllocation;
    Ref<DisabledNetworksVariable> _disabledNetworks;
    Ref<HouseAdCreatives> _houseAds;

    QU_BannerAdsHandler _bannerAds{*this, AdFormat::Banner};
    QU_BannerAdsHandler _mrecAds{*this, AdFormat::MRec};
    QU_InterstitialAdsHandler _interstitialAds{*this};
    QU_RewardedAdsHandler _rewardedAds{*this};

    std::unique_ptr<AdService> _ownService;
    AdService* _service = nullptr;
    std::mt19937_64 _guids;
    std::string _countryCode;
    bool _adsDisabled = false;
    std::string _adsDisabledReason;
    bool _unitsInitialized = false;
    bool _hasIdfa = false;
    bool _started = false;
    int _highCpmShownInMemory = 0;
    int _clicksInMemory = 0;
    std::optional<double> _pausedAt;
    std::optional<double> _backgroundSince;
    Task<void> _startUp;
};

}  // namespace tj

#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/trackable.h"
#include "platform/settings/service_mode.h"
#include "services/ads/local/ad_service.h"

namespace tj {

class HouseAdStage;
class World;

/// How the house-ad service behaves, from the settings `ads.*`.
struct HouseAdSettings {
    /// normal; fail: every load finds no ad; stall: loads never answer; refuse: ads load but will not show.
    ServiceMode mode = ServiceMode::Normal;
    /// Real seconds a load takes.
    double loadSeconds = 1.5;
    /// Real seconds a rewarded card must stay open before its reward is earned.
    double rewardSeconds = 3;
    std::string countryCode;

    [[nodiscard]] static HouseAdSettings Read(const World& world);
};

/// The game's own ads, served locally as an ad-mediation service would serve a vendor's: our single network
/// "house" fills every load after a short while with the next of its creatives, and shows it on the world's
/// house-ad stage (without a stage a show fails to display).
/// Every answer arrives at a later update of the world, never inside the call, in real time so that a paused
/// game still loads and counts down. House ads pay nothing, so every impression's revenue is 0. The settings
/// can make it fail, stall or refuse, to show how the game copes.
class HouseAdService final : public AdService, public Trackable {
public:
    static constexpr const char* kNetwork = "house";
    static constexpr const char* kStageScene = "house_ads";

    /// The stage's banner height while no stage is there, in the units of a 1920-unit screen.
    static constexpr double kDefaultBannerHeight = 150;
    static constexpr double kDefaultScreenHeight = 1920;

    HouseAdService(World& world, std::vector<std::string> creatives, HouseAdSettings settings);

    void Initialize(const AdServiceSetup& setup,
                    std::function<void(bool success, std::string countryCode)> onInitialized) override;
    void SetListener(AdServiceListener* listener) override { _listener = listener; }
    void Load(AdFormat format, const std::string& adUnitId) override;
    [[nodiscard]] bool IsReady(const std::string& adUnitId) const override;
    void Show(AdFormat format, const std::string& adUnitId) override;
    void HideBanner(const std::string& adUnitId) override;
    void SetExtraParameter(const std::string& adUnitId, const std::string& key,
                           const std::string& value) override;
    [[nodiscard]] double AdaptiveBannerHeight() const override;
    [[nodiscard]] double ScreenDensity() const override { return 1; }
    [[nodiscard]] double ScreenDpi() const override { return 160; }
    [[nodiscard]] double ScreenHeightPixels() const override;
    void ShowMediationDebugger() override;

private:
    struct Unit {
        AdFormat format = AdFormat::Interstitial;
        bool loading = false;
        bool loaded = false;
        bool showing = false;
        std::size_t creative = 0;
        int loads = 0;
        bool autoRetry = true;
        int failsInRow = 0;
    };
    void FinishLoad(const std::string& adUnitId);
    void StartLoad(const std::string& adUnitId);
    [[nodiscard]] HouseAdStage* Stage() const;
    AdInfo Info(const std::string& adUnitId, const Unit& unit) const;
    void Later(double seconds, std::function<void()> call);

    World& _world;
    std::vector<std::string> _creatives;
    HouseAdSettings _settings;
    AdServiceListener* _listener = nullptr;
    bool _networkOff = false;
    std::map<std::string, Unit> _units;
    std::string _bannerOnScreen;
    std::size_t _nextCreative = 0;
};

}  // namespace tj

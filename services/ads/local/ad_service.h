#pragma once

#include <functional>
#include <string>
#include <vector>

#include "services/ads/ad_units.h"

namespace tj {

/// One network's answer in the waterfall of a load.
struct AdNetworkResponse {
    std::string network;
    std::string placementId;
    int latencyMillis = 0;
    bool filled = false;
};

/// What a load went through: the waterfall's name and each network asked, in order.
struct AdWaterfall {
    std::string name;
    std::string testName;
    int latencyMillis = 0;
    std::vector<AdNetworkResponse> responses;
};

/// What the service tells about an ad it loaded, showed or was paid for.
struct AdInfo {
    std::string adUnitId;
    AdFormat format = AdFormat::Interstitial;
    std::string networkName;
    std::string networkPlacement;
    std::string creativeId;
    std::string placement;
    /// The revenue of this impression in US dollars (with a load: what the impression is expected to pay).
    double revenue = 0;
    AdWaterfall waterfall;
};

struct AdError {
    int code = 0;
    std::string message;
    AdWaterfall waterfall;
};

/// What an ad service reports. A service may call from any thread; the ads system brings every call to the
/// main thread before it touches anything.
class AdServiceListener {
public:
    virtual ~AdServiceListener() = default;
    virtual void OnAdLoaded(const AdInfo& info) = 0;
    virtual void OnAdLoadFailed(const std::string& adUnitId, const AdError& error) = 0;
    virtual void OnAdDisplayed(const AdInfo& info) = 0;
    virtual void OnAdDisplayFailed(const AdInfo& info, const AdError& error) = 0;
    virtual void OnAdClicked(const AdInfo& info) = 0;
    virtual void OnAdHidden(const AdInfo& info) = 0;
    virtual void OnRewardEarned(const AdInfo& info) = 0;
    virtual void OnRevenuePaid(const AdInfo& info) = 0;
};

/// How the ads system starts a service.
struct AdServiceSetup {
    std::string sdkKey;
    std::string userId;
    std::vector<std::string> adUnitIds;
    /// Networks the remote settings switched off on this device.
    std::vector<std::string> disabledNetworks;
    bool verboseLogging = false;
    bool creativeDebugger = false;
    std::string userGender;
    int userAge = 0;
};

/// The ad-mediation service as the ads system uses it: start once, then load, show and hide ads by unit.
/// Every answer comes later through the listener, never inside the call that asked.
class AdService {
public:
    virtual ~AdService() = default;

    /// `onInitialized(success, country code)` comes later, possibly from another thread.
    virtual void Initialize(const AdServiceSetup& setup,
                            std::function<void(bool success, std::string countryCode)> onInitialized) = 0;
    /// The one listener; null detaches it.
    virtual void SetListener(AdServiceListener* listener) = 0;

    virtual void Load(AdFormat format, const std::string& adUnitId) = 0;
    [[nodiscard]] virtual bool IsReady(const std::string& adUnitId) const = 0;
    /// Shows a loaded ad; banners stay until hidden, full-screen ads until the player closes them.
    virtual void Show(AdFormat format, const std::string& adUnitId) = 0;
    virtual void HideBanner(const std::string& adUnitId) = 0;
    virtual void SetExtraParameter(const std::string& adUnitId, const std::string& key,
                                   const std::string& value) = 0;

    /// The banner's height for the full screen width, in density-independent pixels.
    [[nodiscard]] virtual double AdaptiveBannerHeight() const = 0;
    /// Pixels per density-independent pixel; 0 when unknown.
    [[nodiscard]] virtual double ScreenDensity() const = 0;
    [[nodiscard]] virtual double ScreenDpi() const = 0;
    [[nodiscard]] virtual double ScreenHeightPixels() const = 0;

    /// The service's own view of what it has loaded, for developers.
    virtual void ShowMediationDebugger() = 0;
};

}  // namespace tj

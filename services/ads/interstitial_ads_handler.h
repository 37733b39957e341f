#pragma once

#include <functional>
#include <string>

#include "services/ads/full_screen_ads_handler.h"
#include "services/ads/qu_ads.h"

namespace tj {

/// Decides whether an interstitial may show now and shows the best one. `onClose` of an attempt runs exactly
/// once: at once when the attempt is refused or finds no ad, else when the ad closes or fails to display.
/// A high-value interstitial may be forced past the rules a configured number of times per install. Ad-break
/// interstitials have a timer of their own, so they neither wait for nor restart the ordinary one; both
/// timers start credited, so the first interstitial of a run is never refused as too recent.
class QU_InterstitialAdsHandler final : public QU_BaseFullScreenAdsHandler<QU_InterstitialAd> {
public:
    static constexpr const char* kAdBreakPlacement = "ad_break";

    explicit QU_InterstitialAdsHandler(AdsSystem& owner)
        : QU_BaseFullScreenAdsHandler(owner, AdFormat::Interstitial) {}

    void AttemptShow(const std::string& placement, std::function<void()> onClose, std::string& result,
                     bool sendCanvasEvents = false, float waitDuration = 0.5F,
                     std::function<void()> onAdWillBeShown = {}, bool forceAd = false);
    [[nodiscard]] bool ShouldShowAd(std::string& failReason);
    [[nodiscard]] bool IsHighCPMLoaded() const;
    [[nodiscard]] QU_InterstitialAd* HighestRevenueLoadedAd() const { return GetHighestPriorityLoadedAd(); }
    void MarkAdShown(const std::string& placement);
    /// A loaded interstitial that may stand in for a rewarded ad, after `rewardedAdsShown` rewarded ads in
    /// this run; null when none may.
    [[nodiscard]] QU_InterstitialAd* GetRewardedCompatibleAd(int rewardedAdsShown) const;
    /// Shows it as a rewarded ad: closing it rewards; failing to show does not.
    void ShowAsRewarded(QU_InterstitialAd& ad, std::function<void()> onRewarded,
                        std::function<void()> onNotRewarded);

    [[nodiscard]] AdStopwatch& LastAdBreakShowTimer() { return _lastAdBreakShowTimer; }

protected:
    void OnInitialized() override;

private:
    void ShowNow(QU_InterstitialAd& ad, const std::string& placement, std::function<void()> onClose);

    AdStopwatch _lastAdBreakShowTimer;
};

}  // namespace tj

/*
 * Runs a rewarded request through the common conditions, then compares the best loaded rewarded ad
 * with an interstitial that could replace it, and shows one or reports that there is none. Only a
 * rewarded ad shown here raises _adsShown, the count that both AttemptShow and IsReady use to look
 * up a compatible interstitial.
 */
#include "services/ads/rewarded_ads_handler.h"

#include "services/ads/ads_system.h"
#include "services/ads/ads_utils.h"
#include "services/ads/interstitial_ads_handler.h"

namespace tj {

void QU_RewardedAdsHandler::AttemptShow(const std::string& placement, std::string& result,
                                        std::function<void()> onRewarded, std::function<void()> onNotRewarded,
                                        std::function<void()> onNotLoaded) {
    auto& owner = Owner();
    const auto sub = AdsUtils::SubChannel(Format());
    // On refusal the text in result is left as the check set it.
    if (!CheckCommonConditions(placement, result)) {
        if (onNotLoaded) {
            onNotLoaded();
        }
        return;
    }
    auto* ad = GetHighestPriorityLoadedAd();
    const auto* allocation = owner.GetDynamicAllocation();
    if (allocation != nullptr && allocation->enabled) {
        auto& interstitials = owner.InterstitialAds();
        auto* standIn = interstitials.GetRewardedCompatibleAd(_adsShown);
        // The interstitial must earn strictly more: at 0.02 against 0.02 the rewarded ad is shown,
        // at 0.03 the interstitial. With no rewarded ad loaded, any compatible interstitial is
        // taken. The callbacks are moved only inside branches that return, so the code below still
        // has them intact.
        if (standIn != nullptr && (ad == nullptr || standIn->Revenue() > ad->Revenue())) {
            AdsLogger.Log("Attempting to show interstitial instead of rewarded", LogSeverity::Info, {sub});
            interstitials.ReportAdAttemptEvent(standIn, placement, "", true, true);
            interstitials.ShowAsRewarded(*standIn, std::move(onRewarded), std::move(onNotRewarded));
            result = "Attempt show interstitial as rewarded";
            return;
        }
    }
    if (ad != nullptr) {
        _lastAd.Reset(ad);
        ReportAdAttemptEvent(ad, placement, "success", true, false);
        ad->Show(std::move(onRewarded), std::move(onNotRewarded), std::move(onNotLoaded));
        result = "Attempt show rewarded";
        LastShowTimer().Start(owner.GetWorld());
        ++_adsShown;
        return;
    }
    result = "unknown";
    AdsLogger.Log("AttemptShow: " + placement + ", no rewarded ad loaded", LogSeverity::Info, {sub});
    // Nothing is loaded at this point, so the failed attempt is reported against the unit that
    // FirstNonHighCpmAd picks.
    ReportAdAttemptEvent(FirstNonHighCpmAd(), placement, "", false, false);
    if (onNotLoaded) {
        onNotLoaded();
    }
}

bool QU_RewardedAdsHandler::IsReady() const {
    if (Initialized() && Owner().UnitsInitialized() && IsLoaded()) {
        return true;
    }
    return Owner().InterstitialAds().GetRewardedCompatibleAd(_adsShown) != nullptr;
}

}  // namespace tj

/*
 * Takes an interstitial attempt through an ordered chain of rules, then shows the loaded ad with
 * the highest revenue. A rule that refuses writes its reason into result and runs onClose. Forcing
 * skips the level, condition and timing rules, but not the common checks or the no-ads purchase.
 * Two stopwatches feed the timing rules, and MarkAdShown restarts one of them, chosen by
 * placement. Loaded interstitials can also stand in for rewarded ads, outside this chain.
 */
#include "services/ads/interstitial_ads_handler.h"

#include <algorithm>
#include <cctype>

#include "services/ads/ads_system.h"
#include "services/ads/ads_utils.h"

namespace tj {
namespace {

std::string Upper(std::string text) {
    // The unsigned char parameter matters: passing a negative char to toupper is undefined
    // behaviour.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// Callers may leave callbacks out, and calling an empty std::function throws.
void Run(const std::function<void()>& action) {
    if (action) {
        action();
    }
}

}  // namespace

void QU_InterstitialAdsHandler::OnInitialized() {
    const auto& config = Owner().ActiveConfig();
    // Each credit equals the minimum that ShouldShowAd later compares with, so a timer holding
    // just its credit already passes.
    LastShowTimer().AddTime(config.minTimeBetweenAds);
    _lastAdBreakShowTimer.AddTime(config.adBreakPostadExclusionTime);
}

void QU_InterstitialAdsHandler::AttemptShow(const std::string& placement, std::function<void()> onClose,
                                            std::string& result, bool sendCanvasEvents, float waitDuration,
                                            std::function<void()> onAdWillBeShown, bool forceAd) {
    auto& owner = Owner();
    auto& world = owner.GetWorld();
    const auto sub = AdsUtils::SubChannel(Format());
    // The check has already filled result and sent its report, so only onClose is left to run.
    if (!CheckCommonConditions(placement, result)) {
        Run(onClose);
        return;
    }
    // Tested before forcing is worked out, so neither forceAd nor a high-CPM ad gets past the
    // purchase.
    if (owner.NoAdsBought()) {
        result = "conditions_violated_NO_ADS_PURCHASED";
        AdsUtils::QuickReportConditionsViolated(world, Format(), placement, result,
                                                owner.LastProgressLevel());
        Run(onClose);
        return;
    }
    const auto& config = owner.ActiveConfig();
    bool forced = forceAd;
    // With adHighCpmStart 10 and a limit of 3, a player whose last progress level is 12 and who
    // has 2 counted impressions is forced and the count becomes 3. The next attempt follows the
    // ordinary rules.
    if (IsHighCPMLoaded() && config.adHighCpmStart <= owner.LastProgressLevel() &&
        owner.HighCpmImpressionsShown() < config.adHighCpmForceImpressions) {
        // Counted before anything is shown, whether or not the ad then shows.
        owner.CountHighCpmImpression();
        forced = true;
    }
    const bool adBreak = placement == kAdBreakPlacement;
    // With interstitialStart 5, level 4 is refused and level 5 passes. This rule reads
    // CurrentLevel, while the high-CPM test above reads LastProgressLevel.
    if (!forced && !adBreak && config.interstitialStart > owner.CurrentLevel()) {
        result = "conditions_violated_INTERSTITIAL_START";
        AdsUtils::QuickReportConditionsViolated(world, Format(), placement, result,
                                                owner.LastProgressLevel());
        Run(onClose);
        return;
    }
    if (!forced) {
        // Ad breaks are not exempt here. An empty optional means no condition failed; an empty
        // string inside it means one failed without a name, so no suffix is added. A name such as
        // "level_gate" adds "_LEVEL_GATE".
        if (const auto failing = owner.FirstViolatedInterstitialCondition()) {
            result = "conditions_violated_ADDITIONAL_INTERSTITIAL_CONDITION";
            if (!failing->empty()) {
                result += "_" + Upper(*failing);
            }
            AdsLogger.Log("AttemptShow: " + placement + " " + result, LogSeverity::Info, {sub});
            ReportAdAttemptEvent(FirstNonHighCpmAd(), placement, result, true, false);
            Run(onClose);
            return;
        }
    }
    // Ad breaks skip all of ShouldShowAd, so the session and time-spent minimums do not hold them
    // back either.
    if (!forced && !adBreak) {
        std::string reason;
        if (!ShouldShowAd(reason)) {
            result = "conditions_violated_" + reason;
            AdsLogger.Log("AttemptShow: " + placement + " " + result, LogSeverity::Info, {sub});
            ReportAdAttemptEvent(FirstNonHighCpmAd(), placement, result, false, false);
            Run(onClose);
            return;
        }
    }
    auto* ad = HighestRevenueLoadedAd();
    // From here result carries this text, even when no ad is loaded. The empty status passed below
    // makes ReportAdAttemptEvent derive one from the ad.
    result = "AttemptShow: " + placement;
    if (ad == nullptr || !ad->IsLoaded()) {
        AdsLogger.Log(result + ", no ad loaded", LogSeverity::Info, {sub});
        ReportAdAttemptEvent(FirstNonHighCpmAd(), placement, "", false, false);
        Run(onClose);
        return;
    }
    AdsLogger.Log(result, LogSeverity::Info, {sub});
    // On this immediate path onAdWillBeShown and waitDuration are not used.
    if (!sendCanvasEvents) {
        ShowNow(*ad, placement, std::move(onClose));
        return;
    }
    Run(onAdWillBeShown);
    // Destroying the units during the wait frees the ad; the Ref then gives null where a raw
    // pointer would dangle.
    Ref<QU_InterstitialAd> later(ad);
    world.GetScheduler().After(owner, waitDuration, [this, later, placement, onClose = std::move(onClose)] {
        if (auto* chosen = later.Get()) {
            ShowNow(*chosen, placement, onClose);
        } else {
            Run(onClose);  // the units were rebuilt meanwhile
        }
    });
}

void QU_InterstitialAdsHandler::ShowNow(QU_InterstitialAd& ad, const std::string& placement,
                                        std::function<void()> onClose) {
    // Sent before Show, so "success" says that the attempt passed the rules, not that the ad was
    // displayed.
    ReportAdAttemptEvent(&ad, placement, "success", true, false);
    // Copied before onClose is moved away, so closing and failing to display both lead to the
    // caller's callback.
    auto onNotShown = onClose;
    ad.Show(std::move(onClose), std::move(onNotShown));
    // Restarts the timer as soon as Show returns, without waiting to learn how the showing ended.
    MarkAdShown(placement);
}

// Stops at the first failing test, so failReason names that one alone. Each limit itself passes:
// with a minimum of 30 seconds, 29 is refused and 30 is not.
bool QU_InterstitialAdsHandler::ShouldShowAd(std::string& failReason) {
    if (!HasSystem()) {
        failReason = "SYSTEM_NULL";
        return false;
    }
    auto& owner = Owner();
    const auto& config = owner.ActiveConfig();
    if (LastShowTimer().TimePassed() < config.minTimeBetweenAds) {
        failReason = "RECENTLY_WATCHED";
        return false;
    }
    // An ad break holds back ordinary interstitials for this long, although an ordinary one does
    // not hold back an ad break.
    if (_lastAdBreakShowTimer.TimePassed() < config.adBreakPostadExclusionTime) {
        failReason = "RECENTLY_WATCHED_AD_BREAK";
        return false;
    }
    if (owner.SessionCount() < config.interstitialSessionStart) {
        failReason = "NOT_ENOUGH_USER_SESSIONS";
        return false;
    }
    if (owner.TimeSpent() < config.interstitialTimeStart) {
        failReason = "NOT_ENOUGH_TIME_SPENT";
        return false;
    }
    return true;
}

// Looks at the best ad only: a loaded high-CPM ad at 0.03 beside an ordinary one at 0.05 gives
// false.
bool QU_InterstitialAdsHandler::IsHighCPMLoaded() const {
    const auto* best = HighestRevenueLoadedAd();
    return best != nullptr && best->Unit().isHighCpm;
}

void QU_InterstitialAdsHandler::MarkAdShown(const std::string& placement) {
    if (placement == kAdBreakPlacement) {
        _lastAdBreakShowTimer.Start(Owner().GetWorld());
    } else {
        LastShowTimer().Start(Owner().GetWorld());
    }
}

QU_InterstitialAd* QU_InterstitialAdsHandler::GetRewardedCompatibleAd(int rewardedAdsShown) const {
    const auto* allocation = Owner().GetDynamicAllocation();
    if (!Initialized() || !Owner().UnitsInitialized() || allocation == nullptr || !allocation->enabled ||
        allocation->settings.empty()) {
        return nullptr;
    }
    QU_InterstitialAd* best = nullptr;
    for (const auto& ad : Ads()) {
        const auto network = Lower(ad->LastLoadInfo().networkName);
        // Without a network name the exclusion list could not be applied, so such an ad is passed
        // over.
        if (!ad->IsLoaded() || network.empty()) {
            continue;
        }
        const auto* setting = allocation->For(ad->Id());
        if (setting == nullptr || setting->impressionStart < rewardedAdsShown) {
            continue;
        }
        // Both sides are lowercased, so "NetA" in the settings also excludes "neta".
        const bool excluded = std::any_of(setting->networkExclusion.begin(), setting->networkExclusion.end(),
                                          [&](const std::string& name) { return Lower(name) == network; });
        if (!excluded && (best == nullptr || ad->Revenue() > best->Revenue())) {
            best = ad.get();
        }
    }
    return best;
}

void QU_InterstitialAdsHandler::ShowAsRewarded(QU_InterstitialAd& ad, std::function<void()> onRewarded,
                                               std::function<void()> onNotRewarded) {
    // Unlike ShowNow, this sends no attempt report and restarts no timer.
    ad.Show(std::move(onRewarded), std::move(onNotRewarded), true);
}

}  // namespace tj

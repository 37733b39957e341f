/*
 * Adds showing to the shared ad life for each format. Interstitial and rewarded ads store the
 * caller's endings in Show, give up their loaded flag, and run one ending from End when the
 * service reports the ad hidden or not displayed. The banner has no endings: Show returns whether
 * it was requested, and Hide takes it down.
 */
#include "services/ads/qu_ads.h"

#include "services/ads/ads_system.h"
#include "services/ads/ads_utils.h"

namespace tj {
namespace {

/// Runs an ending once: it is taken out before it runs, so a second report finds nothing.
void RunOnce(std::function<void()>& ending) {
    auto taken = std::move(ending);
    ending = nullptr;
    if (taken) {
        taken();
    }
}

}  // namespace

bool QU_BannerAd::Show() {
    if (!IsLoaded()) {
        return false;
    }
    if (auto refusal = System().BannerRefusal(); !refusal.empty()) {
        AdsLogger.Log(Id() + ": not shown, " + refusal, LogSeverity::Debug, {AdsUtils::SubChannel(Format())});
        return false;
    }
    BeginShow();
    return true;
}

void QU_BannerAd::Hide() {
    System().Service().HideBanner(Id());
    // Hiding does not go through Closed, so it emits no OnClosed and schedules no reload.
    SetShowing(false);
}

void QU_InterstitialAd::Show(std::function<void()> onClose, std::function<void()> onNotShown, bool asReward) {
    _asReward = asReward;
    // The endings are not stored on this path; the refusal is reported before Show returns.
    if (!IsLoaded()) {
        if (onNotShown) {
            onNotShown();
        }
        return;
    }
    _onClose = std::move(onClose);
    _onNotShown = std::move(onNotShown);
    SetLoaded(false);
    BeginShow();
}

void QU_InterstitialAd::End(bool shown) {
    // The members are emptied before the ending runs, so an ending that calls Show again can store
    // new ones without losing them.
    auto onClose = std::move(_onClose);
    auto onNotShown = std::move(_onNotShown);
    _onClose = nullptr;
    _onNotShown = nullptr;
    RunOnce(shown ? onClose : onNotShown);
}

void QU_InterstitialAd::HandleDisplayFailed(const AdInfo& info, const AdError& error) {
    // The base goes first, so OnClosed listeners run and the reload is scheduled before the
    // caller's ending.
    QU_AdBase::HandleDisplayFailed(info, error);
    End(false);
}

void QU_InterstitialAd::HandleHidden(const AdInfo& info) {
    QU_AdBase::HandleHidden(info);
    End(true);
}

void QU_RewardedAd::Show(std::function<void()> onRewarded, std::function<void()> onNotRewarded,
                         std::function<void()> onNotLoaded) {
    if (!IsLoaded()) {
        if (onNotLoaded) {
            onNotLoaded();
        }
        return;
    }
    _onRewarded = std::move(onRewarded);
    _onNotRewarded = std::move(onNotRewarded);
    // Forgets any reward from an earlier show, so that this one has to earn its own.
    _rewardEarned = false;
    SetLoaded(false);
    BeginShow();
}

void QU_RewardedAd::End(bool rewarded) {
    auto onRewarded = std::move(_onRewarded);
    auto onNotRewarded = std::move(_onNotRewarded);
    _onRewarded = nullptr;
    _onNotRewarded = nullptr;
    _rewardEarned = false;
    RunOnce(rewarded ? onRewarded : onNotRewarded);
}

void QU_RewardedAd::HandleRewardEarned(const AdInfo&) {
    // Only noted here; onRewarded waits until the ad is hidden.
    _rewardEarned = true;
}

void QU_RewardedAd::HandleDisplayFailed(const AdInfo& info, const AdError& error) {
    QU_AdBase::HandleDisplayFailed(info, error);
    End(false);
}

void QU_RewardedAd::HandleHidden(const AdInfo& info) {
    // Copied before the base call, because that runs OnClosed listeners, and End clears the flag.
    const bool rewarded = _rewardEarned;
    QU_AdBase::HandleHidden(info);
    End(rewarded);
}

}  // namespace tj

/*
 * Builds and queries the ads of one format, and gives the full-screen formats a shared gate and
 * attempt report. Init has to run first: it creates the ads, passes them to the system's
 * PrepareAd, lets the subclass start its timers, and only then loads. The queries walk the same
 * list in unit order, and the pointers they return stay owned by that list. The template bodies
 * live here, so the instantiations at the end must cover the ad classes in use.
 */
#include "services/ads/full_screen_ads_handler.h"

#include <limits>

#include "events/rewards_app/kivora_contract.h"
#include "framework/bus/facade.h"
#include "services/ads/ads_commands.h"
#include "services/ads/ads_system.h"
#include "services/ads/ads_utils.h"
#include "services/ads/qu_ads.h"
#include "services/analytics/ad_attempt.h"

namespace tj {

// Adds to the list without clearing it, so setting up again calls for Destroy first; otherwise the
// earlier ads stay beside the new ones.
template <typename T>
void QU_AdsHandlerBase<T>::Init(AdsSystem& system, const std::vector<AdUnit>& units) {
    // Set even when the unit list is empty, which lets CheckCommonConditions tell a handler set up
    // without units from one that was never set up or was destroyed.
    _system = &system;
    for (const auto& unit : units) {
        if (unit.Id().empty()) {
            AdsUtils::ReportEmptyAdId(_format);
        }
        _ads.push_back(std::make_unique<T>(system, _format, unit));
    }
    for (auto& ad : _ads) {
        system.PrepareAd(*ad);
    }
    OnBuilt();
    // Turns true before the first Load, so whatever a load sets off finds a ready handler. During
    // OnBuilt it is still false.
    _initialized = !_ads.empty();
    for (auto& ad : _ads) {
        ad->Load();
    }
    if (_initialized) {
        OnInitialized();
    }
}

template <typename T>
void QU_AdsHandlerBase<T>::Destroy() {
    // Frees the ads, so code that keeps one across a delay must hold a Ref and check it, as
    // AttemptShow does.
    _ads.clear();
    _initialized = false;
    _system = nullptr;
}

template <typename T>
void QU_BaseFullScreenAdsHandler<T>::OnBuilt() {
    // Started before OnInitialized, where the interstitial handler adds its credit to this timer.
    _lastShowTimer.Start(this->Owner().GetWorld());
}

template <typename T>
bool QU_BaseFullScreenAdsHandler<T>::CheckCommonConditions(const std::string& placement,
                                                           std::string& result) {
    auto& owner = this->Owner();
    auto& world = owner.GetWorld();
    const auto format = this->Format();
    if (this->Initialized()) {
        const auto status = owner.KivoraStatus();
        if (status == UserStatus_Kivora::Restricted || status == UserStatus_Kivora::Banned) {
            // A restricted player gives "conditions_violated_KIVORA_RESTRICTED". Unknown and
            // Kivora pass.
            result = std::string("conditions_violated_KIVORA_") + UpperName(status);
            AdsUtils::QuickReportConditionsViolated(world, format, placement, result,
                                                    owner.LastProgressLevel());
            return false;
        }
        result = "default";
        return true;
    }
    if (this->HasSystem() && this->Ads().empty()) {
        result = "conditions_violated_NOT_INITIALIZED_NO_VALID_AD_UNITS";
    } else {
        // Without a bus or a handler for the command the reason stays empty, and the text ends in
        // the bare underscore.
        auto* bus = Facade::Instance(world);
        const auto reason = bus != nullptr && bus->HasHandler(AdsServiceCommands::GetAdsDisabledReason)
                                ? bus->template Execute<std::string>(AdsServiceCommands::GetAdsDisabledReason)
                                : std::string();
        result = "conditions_violated_NOT_INITIALIZED_" + reason;
    }
    AdsUtils::QuickReportConditionsViolated(world, format, placement, result, owner.LastProgressLevel());
    return false;
}

template <typename T>
T* QU_AdsHandlerBase<T>::GetHighestPriorityLoadedAd() const {
    T* best = nullptr;
    for (const auto& ad : _ads) {
        // With loaded revenues of 0.02, 0.05 and 0.05 the strict comparison keeps the second ad.
        if (ad->IsLoaded() && (best == nullptr || ad->Revenue() > best->Revenue())) {
            best = ad.get();
        }
    }
    return best;
}

// Ignores whether the ad is loaded, because refused interstitial attempts are reported under it.
// With only high-CPM units it gives null, and ReportAdAttemptEvent then sends nothing.
template <typename T>
T* QU_AdsHandlerBase<T>::FirstNonHighCpmAd() const {
    for (const auto& ad : _ads) {
        if (!ad->Unit().isHighCpm) {
            return ad.get();
        }
    }
    return nullptr;
}

template <typename T>
void QU_BaseFullScreenAdsHandler<T>::ReportAdAttemptEvent(const QU_AdBase* ad, const std::string& placement,
                                                          std::string status, bool withAdInfo,
                                                          bool asReward) {
    if (ad == nullptr) {
        return;
    }
    if (status.empty()) {
        status = AdsUtils::AttemptStatus(ad);
    }
    const auto sinceLoad = ad->SecondsSinceLoadCall();
    AdAttemptData attempt;
    attempt.guid = ad->Guid();
    attempt.adUnitId = ad->Id();
    attempt.format = this->FormatName();
    // Without withAdInfo the waterfall, creative and network stay blank, so details of an earlier
    // load are not tied to this attempt.
    attempt.waterfallName = withAdInfo ? ad->LastLoadInfo().waterfall.name : std::string();
    attempt.placement = placement;
    attempt.level = this->Owner().LastProgressLevel();
    attempt.status = status;
    attempt.secondsSinceStart = this->Owner().SecondsSinceStart();
    // The smallest int marks an ad with no load call yet. Otherwise the fraction is cut off: 12.9
    // seconds is sent as 12.
    attempt.secondsSinceLastLoadCall =
        sinceLoad ? static_cast<int>(*sinceLoad) : std::numeric_limits<int>::min();
    attempt.creativeId = withAdInfo ? ad->LastLoadInfo().creativeId : std::string();
    attempt.network = withAdInfo ? ad->LastLoadInfo().networkName : std::string();
    attempt.totalLoadFails = ad->TotalLoadFails();
    attempt.asReward = asReward;
    if (auto* bus = Facade::Instance(this->Owner().GetWorld())) {
        bus->Execute(AdAnalyticsCommands::AdAttemptEvent, attempt);
    }
}

template <typename T>
bool QU_AdsHandlerBase<T>::IsLoading() const {
    return LoadingCount() > 0;
}

template <typename T>
int QU_AdsHandlerBase<T>::LoadedCount() const {
    int count = 0;
    for (const auto& ad : _ads) {
        count += ad->IsLoaded() ? 1 : 0;
    }
    return count;
}

template <typename T>
int QU_AdsHandlerBase<T>::LoadingCount() const {
    int count = 0;
    for (const auto& ad : _ads) {
        count += ad->IsLoading() ? 1 : 0;
    }
    return count;
}

template <typename T>
std::optional<double> QU_AdsHandlerBase<T>::LastLoad() const {
    std::optional<double> smallest;
    for (const auto& ad : _ads) {
        // Ads without a load call are skipped: 40 seconds, none and 12 seconds give 12. With no
        // call at all the result stays empty.
        if (const auto since = ad->SecondsSinceLoadCall(); since && (!smallest || *since < *smallest)) {
            smallest = since;
        }
    }
    return smallest;
}

template <typename T>
T* QU_AdsHandlerBase<T>::Find(const std::string& adUnitId) const {
    // If two units share an id, the earlier one is returned.
    for (const auto& ad : _ads) {
        if (ad->Id() == adUnitId) {
            return ad.get();
        }
    }
    return nullptr;
}

template <typename T>
void QU_AdsHandlerBase<T>::ReloadUnloaded() {
    for (auto& ad : _ads) {
        // An ad that is still loading is not loaded either, so Load is called on it as well.
        if (!ad->IsLoaded()) {
            ad->Load();
        }
    }
}

// Banners need only the base class. A new ad class without its line here compiles where it is used
// but fails at link time.
template class QU_AdsHandlerBase<QU_BannerAd>;
template class QU_AdsHandlerBase<QU_InterstitialAd>;
template class QU_AdsHandlerBase<QU_RewardedAd>;
template class QU_BaseFullScreenAdsHandler<QU_InterstitialAd>;
template class QU_BaseFullScreenAdsHandler<QU_RewardedAd>;

}  // namespace tj

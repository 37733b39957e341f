/*
 * Passes the game's requests for interstitial and rewarded ads on to the ads system, with each
 * ending wrapped by `OnMain` so that it runs on the main thread. The shared base answers whether
 * the device is online and opens the no-connection popup. The interstitial manager asks about the
 * connection before it tries to show; the rewarded one asks only after it is told that no ad was
 * there.
 */
#include "services/ads/managers/ad_managers.h"

#include "engine/scene/fields.h"
#include "engine/scene/world.h"
#include "framework/events/event_assets.h"
#include "framework/shell/back/generic_popup.h"
#include "framework/ui/pause_handler.h"
#include "framework/ui/ui_state.h"
#include "framework/ui/ui_system.h"
#include "framework/variables/dispatcher.h"
#include "services/ads/ads_system.h"
#include "services/ads/internet_reachability.h"
#include "services/ads/managers/ads_popups.h"

namespace tj {
namespace {

/// An ending that runs `action` at the main thread's next drain, whatever thread it is called on. The owner
/// is an asset, which lives as long as the world.
std::function<void()> OnMain(World& world, const Asset& owner, std::function<void()> action) {
    // The wrapper can always be called, even around an empty action, because the check is made
    // inside. The world and the owner are held by reference, so both must outlive every pending
    // ending; the action is held by value.
    return [&world, &owner, action = std::move(action)] {
        Dispatcher::RunOnMain(world, owner, [action] {
            if (action) {
                action();
            }
        });
    };
}

}  // namespace

void AdManagerBase::Describe(Fields& fields) {
    fields("popupEvent", _popupEvent);
    fields("closePopupEvent", _closePopupEvent);
    fields("uiSystem", _uiSystem);
    // When the data names no UI system, the world's only one is taken. This is done only while
    // binding.
    if (fields.GetMode() == Fields::Mode::Bind && !_uiSystem) {
        _uiSystem.Reset(UISystem::TheOnly(fields.GetWorld()));
    }
    fields("pauseHandler", _pauseHandler);
    fields("internetReachability", _internetReachability);
    fields.Required("adsSystem", _adsSystem);
}

bool AdManagerBase::Online() const {
    const auto* reachability = _internetReachability.Get();
    // Without a reachability asset the device counts as online, so the popup never opens and ads
    // are always tried.
    return reachability == nullptr || reachability->HasInternet();
}

void AdManagerBase::OpenNoInternet() const {
    AdsPopups::OpenNoInternet(_pauseHandler.Get(), _uiSystem.Get(), _popupEvent.Get(),
                              _closePopupEvent.Get());
}

void InterstitialManager::Show(const std::string& placement, std::function<void()> onRewardReceived) {
    if (!Online()) {
        OpenNoInternet();
        return;
    }
    // Without an ads system the call ends here and `onRewardReceived` does not run.
    auto* ads = Ads();
    if (ads == nullptr) {
        return;
    }
    // The call needs a place for its result text, which is not read here.
    std::string result;
    ads->InterstitialAds().AttemptShow(placement, OnMain(GetWorld(), *this, std::move(onRewardReceived)),
                                       result, false, 0.5F, {}, false);
}

void RewardedAdManager::Show(const std::string& placement, std::function<void()> onRewardReceived,
                             std::function<void()> notRewarded, std::function<void()> notLoaded,
                             std::function<void()> onNoInternetConnection, bool showNoInternetConnection) {
    // The connection is not asked about here but in `OnAdNotLoaded`, so it is judged when that
    // ending runs and not when the ad was requested. Without an ads system none of the endings
    // runs.
    auto* ads = Ads();
    if (ads == nullptr) {
        return;
    }
    auto& world = GetWorld();
    std::string result;
    ads->RewardedAds().AttemptShow(
        placement, result, OnMain(world, *this, std::move(onRewardReceived)),
        OnMain(world, *this, std::move(notRewarded)),
        OnMain(world, *this,
               [this, notLoaded = std::move(notLoaded),
                onNoInternetConnection = std::move(onNoInternetConnection), showNoInternetConnection] {
                   OnAdNotLoaded(notLoaded, onNoInternetConnection, showNoInternetConnection);
               }));
}

void RewardedAdManager::OnAdNotLoaded(const std::function<void()>& notLoaded,
                                      const std::function<void()>& onNoInternetConnection,
                                      bool showNoInternetConnection) {
    // Exactly one branch is taken. Offline with the flag set, the popup opens and
    // `onNoInternetConnection` runs, but not `notLoaded`. Offline without the flag, or online,
    // only `notLoaded` runs. Either callback may be empty.
    if (!Online() && showNoInternetConnection) {
        OpenNoInternet();
        if (onNoInternetConnection) {
            onNoInternetConnection();
        }
    } else if (notLoaded) {
        notLoaded();
    }
}

void AdsUiHelper::Describe(Fields& fields) {
    fields("popupEvent", _popupEvent);
    fields("closePopupEvent", _closePopupEvent);
}

// Opens the popup alone; unlike the no-connection popup it adds no state to the pause handler.
void AdsUiHelper::ShowNoAdsAvailable() const {
    AdsPopups::Open(_popupEvent.Get(), _closePopupEvent.Get(), AdsPopups::kNoAdsTitle,
                    AdsPopups::kAdsUnavailable);
}

}  // namespace tj

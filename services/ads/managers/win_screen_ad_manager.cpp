#include "services/ads/managers/win_screen_ad_manager.h"

#include "engine/scene/fields.h"
#include "framework/variables/variable_kinds.h"
#include "services/ads/ads_system.h"
#include "services/ads/managers/ad_managers.h"
#include "services/ads/managers/interstitial_displayer.h"

namespace tj {

void WinScreenAdManager::Describe(Fields& fields) {
    fields.Required("adsSystem", _adsSystem);
    fields.Required("rewardedAdManager", _rewardedAdManager);
    fields("adsPositioning", _adsPositioning);
    fields("boughtNoAds", _boughtNoAds);
}

bool WinScreenAdManager::CanShowOnEndLevel() const {
    const bool noAds = _boughtNoAds && _boughtNoAds->Value();
    return !noAds && _adsPositioning &&
           InterstitialDisplayer::ContainsValue(_adsPositioning->Value(), InterstitialDisplayer::ADS_END);
}

void WinScreenAdManager::AttemptShowInterstitial(const std::string& placement,
                                                 std::function<void()> onClosed) {
    // The rules' endings already run on the main thread; a refusal ends the request at once.
    std::string result;
    _adsSystem->InterstitialAds().AttemptShow(placement, std::move(onClosed), result, false, 0.5F, {}, false);
}

void WinScreenAdManager::ShowRewarded(const std::string& placement, std::function<void()> onRewarded,
                                      std::function<void()> onNotRewarded,
                                      std::function<void()> onNotLoaded) {
    // Without an ad the caller decides what to do, so no popup of its own is shown here.
    _rewardedAdManager->Show(placement, std::move(onRewarded), std::move(onNotRewarded),
                             std::move(onNotLoaded), {}, false);
}

}  // namespace tj

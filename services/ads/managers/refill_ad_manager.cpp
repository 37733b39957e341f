/*
 * Forwards the refill's ad requests to the rewarded manager and its no-video notice to the UI
 * helper. Both references are declared required and are used without a null test, so the data must
 * supply them.
 */
#include "services/ads/managers/refill_ad_manager.h"

#include "engine/scene/fields.h"
#include "services/ads/managers/ad_managers.h"

namespace tj {

void RefillAdManager::Describe(Fields& fields) {
    fields.Required("rewardedAdManager", _rewardedAdManager);
    fields.Required("adsUiHelper", _adsUiHelper);
}

void RefillAdManager::ShowRewarded(const std::string& placement, std::function<void()> onRewarded,
                                   std::function<void()> onNotLoaded) {
    // An ad closed early earns nothing and asks for nothing more.
    _rewardedAdManager->Show(placement, std::move(onRewarded), {}, std::move(onNotLoaded), {}, false);
}

void RefillAdManager::ShowNoAdsAvailable() {
    _adsUiHelper->ShowNoAdsAvailable();
}

}  // namespace tj

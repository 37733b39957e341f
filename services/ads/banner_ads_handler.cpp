/*
 * Chooses which loaded banner is on screen and remembers whether one is wanted. Show records the
 * wish in _shouldShow and the banner in _onScreen; while the wish stands, each load result calls
 * Show again, which fills an empty place or swaps in the new best banner. Hide clears both.
 */
#include "services/ads/banner_ads_handler.h"

#include "events/rewards_app/kivora_contract.h"
#include "services/ads/ads_system.h"
#include "services/ads/ads_utils.h"

namespace tj {

void QU_BannerAdsHandler::OnBuilt() {
    for (const auto& ad : Ads()) {
        ad->OnAdLoaded.Connect(*ad, [this] {
            _bannerLoaded.Emit();
            LoadStateChanged();
        });
        ad->OnAdLoadFailed.Connect(*ad, [this] { LoadStateChanged(); });
    }
}

void QU_BannerAdsHandler::LoadStateChanged() {
    if (_shouldShow) {
        // The default size skips the fit test in Show on screens shorter than 9999 pixels: at
        // 2400, 9999 <= 2400 is false.
        Show(DefaultAvailableSize, static_cast<float>(Owner().Service().ScreenHeightPixels()));
    }
}

void QU_BannerAdsHandler::Show(float availableSize, float canvasHeight) {
    auto& owner = Owner();
    const auto status = owner.KivoraStatus();
    if (!Initialized() || owner.NoAdsBought() || status == UserStatus_Kivora::Restricted ||
        status == UserStatus_Kivora::Banned) {
        return;
    }
    if (availableSize <= canvasHeight && GetBannerHeight(canvasHeight) > availableSize) {
        _shouldShow = false;
        AdsLogger.Log("Banner height is bigger than available size - will not display ad",
                      LogSeverity::Warning, {AdsUtils::SubChannel(Format())});
        return;
    }
    _shouldShow = true;
    auto* best = GetHighestPriorityLoadedAd();
    if (best == nullptr) {
        return;  // the next banner load shows one
    }
    auto* current = _onScreen.Get();
    if (current == best && current->IsShowing()) {
        return;
    }
    if (current != nullptr && current != best) {
        Hide();
        // Hide has just cleared the flag. Setting it again keeps the request alive, so if the Show
        // below fails, the next load result retries.
        _shouldShow = true;
    }
    if (best->Show()) {
        _onScreen.Reset(best);
        OnBannerVisibilityChanged.Emit(true);
    }
}

void QU_BannerAdsHandler::Hide() {
    if (!Initialized()) {
        return;
    }
    for (const auto& ad : Ads()) {
        if (ad->IsShowing()) {
            ad->Hide();
            OnBannerVisibilityChanged.Emit(false);
        }
    }
    // Runs even when nothing was showing, so Hide also cancels a request still waiting for a load.
    _onScreen.Reset();
    _shouldShow = false;
}

float QU_BannerAdsHandler::GetBannerHeight(float canvasHeight) const {
    const auto& service = Owner().Service();
    const double screenHeight = service.ScreenHeightPixels();
    if (screenHeight <= 0) {
        return 0;
    }
    double density = service.ScreenDensity();
    if (density <= 0) {
        // For example, 480 dpi gives a density of 3. A banner height of 50 is then 150 pixels,
        // which on a 2400 pixel screen is 62.5 units of a canvas 1000 tall.
        density = service.ScreenDpi() / 160;
    }
    const double renderScale = Owner().RenderScale();
    return static_cast<float>(renderScale * service.AdaptiveBannerHeight() * density * canvasHeight /
                              screenHeight);
}

bool QU_BannerAdsHandler::IsShowing() const {
    const auto* current = _onScreen.Get();
    return current != nullptr && current->IsShowing();
}

}  // namespace tj

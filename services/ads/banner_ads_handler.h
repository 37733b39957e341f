#pragma once

#include <functional>

#include "board/layout/banner_space.h"
#include "engine/core/signal.h"
#include "framework/shell/safe_area/banner_source.h"
#include "services/ads/full_screen_ads_handler.h"
#include "services/ads/qu_ads.h"

namespace tj {

/// Puts the best loaded banner on screen when asked and the rules allow, and keeps asking while a show was
/// accepted and not yet hidden, so a banner that loads later appears by itself. A request whose banner
/// would not fit in the space given is refused and stops those later shows until the next accepted one.
/// Listeners of banner loads stay subscribed across rebuilt ad units. It is the banner the board leaves room
/// for and the safe area keeps clear of (`OnBannerVisibilityChanged` is true when a banner is put on screen,
/// false when banners are hidden).
class QU_BannerAdsHandler final : public QU_AdsHandlerBase<QU_BannerAd>,
                                  public BannerSource,
                                  public IBannerSpace {
public:
    static constexpr float DefaultAvailableSize = 9999;

    QU_BannerAdsHandler(AdsSystem& owner, AdFormat format = AdFormat::Banner)
        : QU_AdsHandlerBase(owner, format) {}

    void Show(float availableSize, float canvasHeight);
    void Hide();
    /// The banner's height in the units of a canvas `canvasHeight` tall.
    [[nodiscard]] float GetBannerHeight(float canvasHeight) const override;
    [[nodiscard]] bool IsShowing() const override;
    [[nodiscard]] bool ShouldShow() const { return _shouldShow; }

    /// Hears every banner load, of the ads there are and of those built later.
    int Subscribe(const Trackable& owner, std::function<void()> action) {
        return _bannerLoaded.Connect(owner, std::move(action));
    }
    void Unsubscribe(const Trackable& owner) { _bannerLoaded.DisconnectOwner(owner); }

protected:
    void OnBuilt() override;

private:
    void LoadStateChanged();

    Signal<> _bannerLoaded;
    Ref<QU_BannerAd> _onScreen;
    bool _shouldShow = false;
};

}  // namespace tj

#pragma once

#include <string>

#include "engine/scene/component.h"
#include "services/ads/local/house_ad_stage.h"

namespace tj {

class HouseAdCreatives;
class HouseAdView;

/// The house-ad stage on screen: a canvas above every screen of the game on which the banner and the cards
/// are built from their prefabs and filled with a creative. It offers itself to the house-ad service as
/// the world's `HouseAdStage` while it is enabled. One card at a time; the banner stays until hidden.
///
/// Data: `creatives`, `bannerPrefab`, `cardPrefab`, `bannerHeight` (the banner prefab's height, 150).
class HouseAdStageView final : public Component, public HouseAdStage {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    bool ShowCard(AdFormat format, const std::string& creative, double rewardSeconds,
                  std::function<void()> onRewardEarned, std::function<void()> onClosed) override;
    bool ShowBanner(const std::string& creative) override;
    void HideBanner() override;
    [[nodiscard]] double BannerHeight() const override { return _bannerHeight; }
    [[nodiscard]] double ScreenHeight() const override;

    [[nodiscard]] HouseAdView* Card() const { return _card.Get(); }
    [[nodiscard]] HouseAdView* Banner() const { return _banner.Get(); }

private:
    HouseAdView* Build(const std::string& prefab, const std::string& creative);

    Ref<HouseAdCreatives> _creatives;
    std::string _bannerPrefab = "services/house_ad_banner";
    std::string _cardPrefab = "services/house_ad_card";
    double _bannerHeight = 150;
    Ref<HouseAdView> _card;
    Ref<HouseAdView> _banner;
};

}  // namespace tj

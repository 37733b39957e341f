/*
 * Draws house ads by building a prefab under its own node and handing the creative to the view
 * found on it. While enabled it is registered in the world as the `HouseAdStage`, which is how the
 * service reaches it. `_card` and `_banner` remember what is open: a second card is refused, while
 * a second banner replaces the first.
 */
#include "services/ads/local/house_ad_stage_view.h"

#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "services/ads/local/house_ad_creatives.h"
#include "services/ads/local/house_ad_view.h"

namespace tj {

void HouseAdStageView::Describe(Fields& fields) {
    fields.Required("creatives", _creatives);
    fields("bannerPrefab", _bannerPrefab);
    fields("cardPrefab", _cardPrefab);
    fields("bannerHeight", _bannerHeight);
}

void HouseAdStageView::OnEnable() {
    GetWorld().Provide<HouseAdStage>(*this);
}

void HouseAdStageView::OnDisable() {
    // Withdraws only its own registration, so a stage that has since taken its place stays
    // available.
    if (GetWorld().Find<HouseAdStage>() == this) {
        GetWorld().Withdraw<HouseAdStage>();
    }
}

double HouseAdStageView::ScreenHeight() const {
    return Canvas::kScreenSize.y;
}

HouseAdView* HouseAdStageView::Build(const std::string& prefab, const std::string& creative) {
    // The creative is looked up before anything is built, so an unknown name leaves no node
    // behind. A prefab without a view is destroyed again, and both cases return null.
    const auto* found = _creatives ? _creatives->Find(creative) : nullptr;
    if (found == nullptr) {
        return nullptr;
    }
    auto& node = GetWorld().Instantiate(prefab, GetNode());
    auto* view = node.GetComponent<HouseAdView>();
    if (view == nullptr) {
        node.Destroy();
        return nullptr;
    }
    view->Present(*found);
    GetWorld().MarkChanged();
    return view;
}

bool HouseAdStageView::ShowCard(AdFormat, const std::string& creative, double rewardSeconds,
                                std::function<void()> onRewardEarned, std::function<void()> onClosed) {
    if (_card) {
        return false;
    }
    auto* view = Build(_cardPrefab, creative);
    if (view == nullptr) {
        return false;
    }
    _card.Reset(view);
    view->StartCard(rewardSeconds, std::move(onRewardEarned), [this, onClosed = std::move(onClosed)] {
        _card.Reset();  // the next card may come before this one is gone at the end of the frame
        GetWorld().MarkChanged();
        if (onClosed) {
            onClosed();
        }
    });
    return true;
}

bool HouseAdStageView::ShowBanner(const std::string& creative) {
    // The old banner goes first, so when the new one cannot be built the screen is left without a
    // banner.
    HideBanner();
    auto* view = Build(_bannerPrefab, creative);
    _banner.Reset(view);
    return view != nullptr;
}

void HouseAdStageView::HideBanner() {
    if (auto* banner = _banner.Get()) {
        banner->GetNode().Destroy();
        GetWorld().MarkChanged();
    }
    _banner.Reset();
}

}  // namespace tj

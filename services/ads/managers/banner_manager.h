#pragma once

#include <vector>

#include "engine/routine/task.h"
#include "engine/scene/asset.h"

namespace tj {

class AdsSystem;
class BoolVariable;
class FloatVariable;
class UIStateBase;
class UISystem;

/// Shows the banner on the screens that have room for it and hides it elsewhere: a state listed in
/// `activateStates` shows it, a popup listed in `ignoreStates` keeps it over an activating screen, any
/// other state hides it. Each banner load asks again, so a banner that loads later appears on the right
/// screen. Nothing happens while `canShowBanner` is false, and a purchase of no-ads hides a banner at once.
/// A request made before the banner handler has started waits for it; each acts on the state it was given.
///
/// Data: `adsSystem`, `uiSystem`, `activateStates`, `ignoreStates`, `canShowBanner`, `maxBannerHeight`
/// (the height the board leaves free, canvas units; 9999 without one), `canvasHeight` (1920 without one),
/// `boughtNoAds`.
class BannerManager final : public Asset {
public:
    static constexpr float kNoHeightLimit = 9999;
    static constexpr float kDefaultCanvasHeight = 1920;

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    void ShowIfPossible();
    void ToggleBanner(UIStateBase* newState, bool isPopup);

private:
    Routine ToggleWhenReady(Ref<UIStateBase> newState, bool isPopup);
    [[nodiscard]] bool Lists(const std::vector<Ref<UIStateBase>>& states, const UIStateBase* state) const;

    Ref<AdsSystem> _adsSystem;
    Ref<UISystem> _uiSystem;
    std::vector<Ref<UIStateBase>> _activateStates;
    std::vector<Ref<UIStateBase>> _ignoreStates;
    Ref<BoolVariable> _canShowBanner;
    Ref<FloatVariable> _maxBannerHeight;
    Ref<FloatVariable> _canvasHeight;
    Ref<BoolVariable> _boughtNoAds;
};

}  // namespace tj

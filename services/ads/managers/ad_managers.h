#pragma once

#include <functional>
#include <string>

#include "engine/scene/asset.h"

namespace tj {

class AdsSystem;
class InternetReachability;
class PauseHandler;
class PopupEvent;
class SimpleEvent;
class UISystem;

/// What the ad managers share: the popups they open and what they ask.
///
/// Data: `popupEvent`, `closePopupEvent`, `uiSystem`, `pauseHandler`, `internetReachability`, `adsSystem`.
class AdManagerBase : public Asset {
public:
    void Describe(Fields& fields) override;

protected:
    [[nodiscard]] bool Online() const;
    void OpenNoInternet() const;
    [[nodiscard]] AdsSystem* Ads() const { return _adsSystem.Get(); }

private:
    Ref<PopupEvent> _popupEvent;
    Ref<SimpleEvent> _closePopupEvent;
    Ref<UISystem> _uiSystem;
    Ref<PauseHandler> _pauseHandler;
    Ref<InternetReachability> _internetReachability;
    Ref<AdsSystem> _adsSystem;
};

/// Asks for an interstitial at a place of the game. Offline it only opens the no-connection popup (pausing
/// play beneath) and the action does not run; online the action runs on the main thread once the ad has
/// closed, or at the next frame when the rules refuse one.
class InterstitialManager final : public AdManagerBase {
public:
    void Show(const std::string& placement, std::function<void()> onRewardReceived);
};

/// Asks for a rewarded ad. Each ending is brought to the main thread: the reward, the ad closed early, or
/// no ad at all, in which case an offline device shows the no-connection popup when asked to (and runs
/// `onNoInternetConnection`), else `notLoaded` runs.
class RewardedAdManager final : public AdManagerBase {
public:
    void Show(const std::string& placement, std::function<void()> onRewardReceived,
              std::function<void()> notRewarded, std::function<void()> notLoaded,
              std::function<void()> onNoInternetConnection, bool showNoInternetConnection);

private:
    void OnAdNotLoaded(const std::function<void()>& notLoaded,
                       const std::function<void()>& onNoInternetConnection, bool showNoInternetConnection);
};

/// Tells the player that no video can be shown right now.
///
/// Data: `popupEvent`, `closePopupEvent`.
class AdsUiHelper final : public Asset {
public:
    void Describe(Fields& fields) override;
    void ShowNoAdsAvailable() const;

private:
    Ref<PopupEvent> _popupEvent;
    Ref<SimpleEvent> _closePopupEvent;
};

}  // namespace tj

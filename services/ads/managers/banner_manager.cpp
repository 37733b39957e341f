/*
 * Decides when the banner is on screen from UI state changes, banner notifications and the no-ads
 * flag. State changes and notifications go through ToggleBanner, which applies the canShowBanner
 * gate and then starts ToggleWhenReady. That routine waits for the banner handler and picks show,
 * hide or no change from the two state lists. The no-ads listener skips this path and hides
 * directly. OnDisable drops the subscriptions that OnEnable made.
 */
#include "services/ads/managers/banner_manager.h"

#include <algorithm>

#include "engine/routine/scheduler.h"
#include "framework/ui/ui_state.h"
#include "framework/ui/ui_system.h"
#include "framework/variables/variable_kinds.h"
#include "services/ads/ads_system.h"
#include "services/ads/ads_utils.h"

namespace tj {

void BannerManager::Describe(Fields& fields) {
    fields.Required("adsSystem", _adsSystem);
    fields("uiSystem", _uiSystem);
    // Runs only in Bind mode and only when the data named no UI system, so an assigned one wins
    // over the world's own.
    if (fields.GetMode() == Fields::Mode::Bind && !_uiSystem) {
        _uiSystem.Reset(UISystem::TheOnly(fields.GetWorld()));
    }
    fields("activateStates", _activateStates);
    fields("ignoreStates", _ignoreStates);
    fields("canShowBanner", _canShowBanner);
    fields("maxBannerHeight", _maxBannerHeight);
    fields("canvasHeight", _canvasHeight);
    fields("boughtNoAds", _boughtNoAds);
}

void BannerManager::OnEnable() {
    if (auto* ui = _uiSystem.Get()) {
        ui->onStateChanged.Connect(
            *this, [this](UIStateBase* state, bool isPopup) { ToggleBanner(state, isPopup); });
    }
    if (auto* ads = _adsSystem.Get()) {
        ads->BannerAds().Subscribe(*this, [this] { ShowIfPossible(); });
    }
    if (auto* bought = _boughtNoAds.Get()) {
        bought->Subscribe(*this, [this] {
            // Calls Hide directly, so it works even while canShowBanner is false, when
            // ToggleBanner would drop the request. A change of the flag to false does nothing
            // here.
            if (_boughtNoAds->Value() && _adsSystem) {
                _adsSystem->BannerAds().Hide();
            }
        });
    }
}

void BannerManager::OnDisable() {
    if (auto* ui = _uiSystem.Get()) {
        ui->onStateChanged.DisconnectOwner(*this);
    }
    if (auto* ads = _adsSystem.Get()) {
        ads->BannerAds().Unsubscribe(*this);
    }
    if (auto* bought = _boughtNoAds.Get()) {
        bought->Unsubscribe(*this);
    }
}

void BannerManager::ShowIfPossible() {
    if (auto* ui = _uiSystem.Get()) {
        ToggleBanner(ui->CurrentState(), ui->IsFocusedStatePopup());
    }
}

void BannerManager::ToggleBanner(UIStateBase* newState, bool isPopup) {
    // With no variable assigned, requests pass. While it is false, hide requests are dropped as
    // well, so the banner stays as it was.
    if (_canShowBanner && !_canShowBanner->Value()) {
        return;
    }
    // Each request runs on by itself, acting on the state it was given.
    (void)ToggleWhenReady(Ref<UIStateBase>(newState), isPopup);
}

bool BannerManager::Lists(const std::vector<Ref<UIStateBase>>& states, const UIStateBase* state) const {
    // A null state is in neither list, even if a list holds an empty reference, so ToggleWhenReady
    // treats it like an unlisted screen and hides.
    return state != nullptr && std::any_of(states.begin(), states.end(),
                                           [state](const Ref<UIStateBase>& item) { return item == state; });
}

Routine BannerManager::ToggleWhenReady(Ref<UIStateBase> newState, bool isPopup) {
    if (!_adsSystem) {
        co_return;
    }
    auto& banners = _adsSystem->BannerAds();
    if (!banners.Initialized()) {
        auto ready = Until([this] { return _adsSystem && _adsSystem->BannerAds().Initialized(); });
        co_await ready;
    }
    const auto* state = newState.Get();
    // The current screen is read after the wait, while newState is still the one from the request.
    // Example: with screen S in activateStates and popup P in ignoreStates, P over S shows the
    // banner; P over a screen not in activateStates matches neither branch and leaves the banner
    // alone; a state in neither list hides it.
    const auto* current = _uiSystem ? _uiSystem->CurrentState() : nullptr;
    if (Lists(_activateStates, state) ||
        (isPopup && Lists(_ignoreStates, state) && Lists(_activateStates, current))) {
        AdsLogger.Log("[BannerManager][ToggleBanner] - Banner manager show!", LogSeverity::Debug);
        banners.Show(_maxBannerHeight ? _maxBannerHeight->Value() : kNoHeightLimit,
                     _canvasHeight ? _canvasHeight->Value() : kDefaultCanvasHeight);
    } else if (!Lists(_ignoreStates, state)) {
        AdsLogger.Log("[BannerManager][ToggleBanner] - Banner manager hide!", LogSeverity::Debug);
        banners.Hide();
    }
}

}  // namespace tj

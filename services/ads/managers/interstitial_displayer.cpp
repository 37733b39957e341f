/*
 * Matches the remote list of positions against fixed names to decide whether an interstitial
 * belongs at a level's start or end. At the start it also runs the button's action, either at once
 * or from the callback it hands to the interstitial manager. For the end it only answers the
 * question.
 */
#include "services/ads/managers/interstitial_displayer.h"

#include "framework/variables/variable_kinds.h"
#include "services/ads/managers/ad_managers.h"

namespace tj {

void InterstitialDisplayer::Describe(Fields& fields) {
    fields.Required("interstitialManager", _interstitialManager);
    fields("adsPositioning", _adsPositioning);
    fields("boughtNoAds", _boughtNoAds);
    fields("placement", _placement);
    fields("action", _action);
    fields.Call("ShowAdsOnLevelStart", [this] { ShowAdsOnLevelStart(); });
}

bool InterstitialDisplayer::ContainsValue(const std::string& positions, const std::string& value) {
    std::size_t start = 0;
    // The bound includes size() so that an empty last piece is tested too. For
    // "start,end_after_reward" the pieces are 0 to 5 and 6 to 22; then start becomes 23 and the
    // loop ends. An empty list is one empty piece, which matches only an empty value.
    while (start <= positions.size()) {
        const auto comma = std::min(positions.find(',', start), positions.size());
        if (positions.compare(start, comma - start, value) == 0 && comma - start == value.size()) {
            return true;
        }
        start = comma + 1;
    }
    return false;
}

bool InterstitialDisplayer::NoAds() const {
    return _boughtNoAds && _boughtNoAds->Value();
}

std::string InterstitialDisplayer::Positions() const {
    return _adsPositioning ? _adsPositioning->Value() : std::string();
}

void InterstitialDisplayer::ShowAdsOnLevelStart() {
    // When no ad belongs here the action must still run, or the button would do nothing.
    if (!ContainsValue(Positions(), ADS_START) || NoAds()) {
        _action.Invoke();
        return;
    }
    Ref<InterstitialDisplayer> self(this);
    // The component is looked up again when the callback runs, and the action is skipped if it no
    // longer exists.
    _interstitialManager->Show(_placement, [self] {
        if (auto* displayer = self.Get()) {
            displayer->_action.Invoke();
        }
    });
}

bool InterstitialDisplayer::CanShowOnEndLevel() const {
    return ContainsValue(Positions(), ADS_END) && !NoAds();
}

}  // namespace tj

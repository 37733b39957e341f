#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/scene/fields.h"

namespace tj {

class BoolVariable;
class InterstitialManager;
class StringVariable;

/// Places interstitials around a level, as the remote list of positions says: "start" shows one when the
/// play button is pressed, before the button's own action; "end_after_reward" lets the win screen show one
/// after the reward. The list is split at "," exactly as written, so " start" with a space does not count.
/// After the no-ads purchase neither position shows anything.
///
/// Data: `interstitialManager`, `adsPositioning`, `boughtNoAds`, `placement`, `action` (what the button
/// does). Calls: `ShowAdsOnLevelStart`.
class InterstitialDisplayer final : public Component {
public:
    static constexpr const char* ADS_START = "start";
    static constexpr const char* ADS_END = "end_after_reward";

    void Describe(Fields& fields) override;

    void ShowAdsOnLevelStart();
    [[nodiscard]] bool CanShowOnEndLevel() const;
    [[nodiscard]] static bool ContainsValue(const std::string& positions, const std::string& value);

private:
    [[nodiscard]] bool NoAds() const;
    [[nodiscard]] std::string Positions() const;

    Ref<InterstitialManager> _interstitialManager;
    Ref<StringVariable> _adsPositioning;
    Ref<BoolVariable> _boughtNoAds;
    std::string _placement = "level_start";
    Action _action;
};

}  // namespace tj

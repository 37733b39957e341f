#pragma once

#include <optional>
#include <string>

#include "engine/scene/asset.h"
#include "framework/systems/conditions.h"
#include "services/ads/ad_system_config.h"
#include "services/ads/ad_units.h"

namespace tj {

class AdSystemConfigOverridesVariable;
class AdSystemConfigVariable;
class AdsUnitsDataVariable;
class AttributionDataVariable;
class BoolVariable;
class IntVariable;

/// The ads system's configuration (`GameConfig_Ads`): the condition lists of the rules, the level they
/// compare with, the two remote configurations (the second for pay-to-earn players) with their overrides
/// per attribution, and the ad-unit lists. The configuration in force is chosen once, on first use, and
/// afterwards changes only when an override comes to match the install.
///
/// Data: `interstitialConditions`, `bannerConditions`, `mrecConditions`, `noAdsConditions` (condition
/// names; the no-ads list must not be empty), `currentLevel`, `isPayToEarnUser`, `attributionData`,
/// `adSystemConfig`, `adSystemConfigOldP2e`, `adSystemConfigOverrides`, `adUnitsData`,
/// `adFallbackAdUnitsData`.
class QuorvelGameConfig_Ads final : public Asset {
public:
    void Describe(Fields& fields) override;

    [[nodiscard]] const AdSystemConfig& GetConfig();
    /// Applies the last override whose conditions match the install's attribution; none for pay-to-earn
    /// players or while the attribution is unknown.
    void UpdateActiveOverride();

    [[nodiscard]] int CurrentLevel() const;
    [[nodiscard]] const AdsUnitsData& Units(bool fallback) const;

    Conditions interstitialConditions;
    Conditions bannerConditions;
    Conditions mrecConditions;
    Conditions noAdsConditions;

private:
    [[nodiscard]] bool PayToEarn() const;

    Ref<IntVariable> _currentLevel;
    Ref<BoolVariable> _isPayToEarnUser;
    Ref<AttributionDataVariable> _attributionData;
    Ref<AdSystemConfigVariable> _adSystemConfig;
    Ref<AdSystemConfigVariable> _adSystemConfigOldP2e;
    Ref<AdSystemConfigOverridesVariable> _adSystemConfigOverrides;
    Ref<AdsUnitsDataVariable> _adUnitsData;
    Ref<AdsUnitsDataVariable> _adFallbackAdUnitsData;
    std::optional<AdSystemConfig> _activeConfig;
};

}  // namespace tj

/*
 * Picks which ad configuration and ad-unit lists the rest of the ads code reads. GetConfig copies
 * one of two remote configurations into _activeConfig on first use, and later calls return that
 * copy. UpdateActiveOverride may replace it with the configuration of an override that matches the
 * install's attribution. References that may be unset are checked before use, so a missing
 * variable leads to a default value.
 */
#include "services/ads/quorvel_game_config_ads.h"

#include "framework/remote/attribution_data.h"
#include "framework/variables/variable_kinds.h"
#include "services/ads/ads_utils.h"
#include "services/ads/ads_variables.h"

namespace tj {

void QuorvelGameConfig_Ads::Describe(Fields& fields) {
    interstitialConditions.Describe(fields, "interstitialConditions");
    bannerConditions.Describe(fields, "bannerConditions");
    mrecConditions.Describe(fields, "mrecConditions");
    noAdsConditions.Describe(fields, "noAdsConditions");
    fields("currentLevel", _currentLevel);
    fields("isPayToEarnUser", _isPayToEarnUser);
    fields("attributionData", _attributionData);
    fields("adSystemConfig", _adSystemConfig);
    fields("adSystemConfigOldP2e", _adSystemConfigOldP2e);
    fields("adSystemConfigOverrides", _adSystemConfigOverrides);
    fields("adUnitsData", _adUnitsData);
    fields("adFallbackAdUnitsData", _adFallbackAdUnitsData);
}

bool QuorvelGameConfig_Ads::PayToEarn() const {
    return _isPayToEarnUser && _isPayToEarnUser->Value();
}

const AdSystemConfig& QuorvelGameConfig_Ads::GetConfig() {
    if (!_activeConfig) {
        // The flag is read only when the choice is made, so a later change does not switch
        // configurations. An unset source gives a default AdSystemConfig; the two sources never
        // stand in for each other.
        const auto& source = PayToEarn() ? _adSystemConfigOldP2e : _adSystemConfig;
        _activeConfig = source ? source->Value() : AdSystemConfig{};
    }
    return *_activeConfig;
}

void QuorvelGameConfig_Ads::UpdateActiveOverride() {
    if (PayToEarn() || !_attributionData || !_adSystemConfigOverrides) {
        return;
    }
    const auto& install = _attributionData->Value();
    // A default-constructed value counts as unknown, so no matching is tried until some field
    // differs.
    if (install == AttributionData{}) {
        return;  // no attribution yet
    }
    AdsLogger.Log("Updating Ads system config override", LogSeverity::Info);
    (void)GetConfig();  // an override replaces the configuration chosen first
    // Without a match _activeConfig keeps what it held, which may be an override applied by an
    // earlier call.
    if (const auto* match =
            _adSystemConfigOverrides->Value().Match(install.network, install.campaign, install.siteid)) {
        _activeConfig = match->config;
        AdsLogger.Log("Active override found: " + match->name, LogSeverity::Info);
    }
    AdsLogger.Log("Done updating Ads system config override", LogSeverity::Info);
}

int QuorvelGameConfig_Ads::CurrentLevel() const {
    return _currentLevel ? _currentLevel->Value() : 0;
}

const AdsUnitsData& QuorvelGameConfig_Ads::Units(bool fallback) const {
    // Static because the method returns a reference, which must outlive the call.
    static const AdsUnitsData none;
    // An unset or empty fallback list yields the main list, even when the caller asked for
    // fallback units.
    if (fallback && _adFallbackAdUnitsData && !_adFallbackAdUnitsData->Value().Empty()) {
        return _adFallbackAdUnitsData->Value();
    }
    return _adUnitsData ? _adUnitsData->Value() : none;
}

}  // namespace tj

/*
 * Gives each ads settings record a variable type of its own, pairing the record with a JSON
 * serializer and leaving all behaviour to the shared base template.
 */
#pragma once

#include "framework/remote/configurable.h"
#include "framework/variables/serializers.h"
#include "services/ads/ad_system_config.h"
#include "services/ads/ad_units.h"
#include "services/ads/ads_remote_settings.h"

namespace tj {

// The remotely tuned records of the ads, each with its full default in data.
class AdSystemConfigVariable final
    : public ConfigurableRecordVariable<AdSystemConfig, CustomSerializer_JSON_Rich<AdSystemConfig>> {};
class AdSystemConfigOverridesVariable final
    : public ConfigurableRecordVariable<AdSystemConfigOverrides,
                                        CustomSerializer_JSON_Rich<AdSystemConfigOverrides>> {};
class AdsUnitsDataVariable final
    : public ConfigurableRecordVariable<AdsUnitsData, CustomSerializer_JSON_Rich<AdsUnitsData>> {};
// Must stay a class rather than become an alias: the AdsSystem header forward-declares this name
// and DisabledNetworksVariable with `class`, which an alias of the same name would contradict.
class DynamicAllocationVariable final
    : public ConfigurableRecordVariable<DynamicAllocation, CustomSerializer_JSON_Rich<DynamicAllocation>> {};
class DisabledNetworksVariable final
    : public ConfigurableRecordVariable<DisabledNetworks, CustomSerializer_JSON_Rich<DisabledNetworks>> {};

}  // namespace tj

#pragma once

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

#include "framework/contracts/service_commands.h"
#include "framework/remote/attribution_data.h"
#include "framework/remote/configurable.h"

namespace tj {

/// A named attribution condition: each text field is empty or "*" (anything), or one or more parts joined by
/// "|" of which the install's value must contain one, in any letter case.
struct ConfigOverrideCondition {
    std::string name;
    std::string network;
    std::string campaign;
    std::string site_id;
    std::optional<bool> oldIsPayToEarnUser;
};
struct ConfigOverrideConditionDB {
    std::vector<ConfigOverrideCondition> conditions;
};
void to_json(nlohmann::ordered_json& json, const ConfigOverrideConditionDB& db);
void from_json(const nlohmann::ordered_json& json, ConfigOverrideConditionDB& db);

/// The condition database, tuned remotely under its key; an empty or unreadable remote text keeps it.
class ConfigOverrideConditionsVariable final
    : public ConfigurableRecordVariable<ConfigOverrideConditionDB,
                                        CustomSerializer_JSON_Rich<ConfigOverrideConditionDB>> {};

/// What the override rules see of the install.
struct InstallFacts {
    AttributionData attribution;
    std::optional<bool> isPayToEarnUser;
};

/// Whether one condition field passes for an install value.
[[nodiscard]] bool ConditionTextPasses(const std::string& field, const std::string& installValue);
[[nodiscard]] bool ConditionMet(const ConfigOverrideCondition& condition, const InstallFacts& install);

/// Reads an override document (`{"overrides": [{name, conditions, timing, config}]}`) and gives the text of
/// the first override that applies in `state` and whose conditions meet the install, or none. Skips and
/// unknown names are logged under `configName`; a document that cannot be read is logged and gives none.
[[nodiscard]] std::optional<std::string> ChooseOverride(const std::string& configName,
                                                        const std::string& document, AttributionState state,
                                                        const ConfigOverrideConditionDB& db,
                                                        const InstallFacts& install);

}  // namespace tj

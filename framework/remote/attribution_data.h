#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>

#include "framework/variables/persistent_variable.h"

namespace tj {

/// The install's attribution as the attribution service reported it; empty texts where it said nothing.
struct AttributionData {
    std::string network;
    std::string campaign;
    std::string siteid;
    std::string install_time;
    bool operator==(const AttributionData&) const = default;
};
void to_json(nlohmann::ordered_json& json, const AttributionData& data);
void from_json(const nlohmann::ordered_json& json, AttributionData& data);

class AttributionDataVariable final
    : public ReactiveVariable_CustomSerialized<AttributionData, CustomSerializer_JSON_Rich<AttributionData>> {
};

}  // namespace tj

/*
 * Converts attribution data to and from a JSON object with four text members, for the serializer
 * instantiated at the end.
 */
#include "framework/remote/attribution_data.h"

#include <nlohmann/json.hpp>

#include "framework/variables/serializers_json.h"

namespace tj {
namespace {

// A missing or non-string member reads as empty text, so {"network":"x","siteid":5} keeps the
// network and leaves siteid empty.
std::string Member(const nlohmann::ordered_json& json, const char* name) {
    auto found = json.find(name);
    return found != json.end() && found->is_string() ? found->get<std::string>() : std::string();
}

}  // namespace

void to_json(nlohmann::ordered_json& json, const AttributionData& data) {
    json = {{"network", data.network},
            {"campaign", data.campaign},
            {"siteid", data.siteid},
            {"install_time", data.install_time}};
}

void from_json(const nlohmann::ordered_json& json, AttributionData& data) {
    if (!json.is_object()) {
        // Only a value that isn't an object is an error; it throws before any field changes.
        throw nlohmann::json::type_error::create(302, "attribution data is not an object", &json);
    }
    data.network = Member(json, "network");
    data.campaign = Member(json, "campaign");
    data.siteid = Member(json, "siteid");
    data.install_time = Member(json, "install_time");
}

template struct CustomSerializer_JSON_Rich<AttributionData>;

}  // namespace tj

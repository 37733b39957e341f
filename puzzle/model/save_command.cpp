/*
 * Converts completed moves to and from JSON text through the nlohmann conversion hooks, which the
 * library finds by argument type when a SaveCommand is pushed or a vector of them is read. The
 * ordered JSON type keeps the keys in the order written here. Reading is all or nothing: one bad
 * entry gives no list at all.
 */
#include "puzzle/model/save_command.h"

#include <nlohmann/json.hpp>

namespace tj {

void to_json(nlohmann::ordered_json& json, const SaveCommand& command) {
    json = nlohmann::ordered_json{{"StartBottleControllerIndex", command.StartBottleControllerIndex},
                                  {"EndBottleControllerIndex", command.EndBottleControllerIndex},
                                  {"ColorsAmountTransferred", command.ColorsAmountTransferred},
                                  {"ColorTransferred", command.ColorTransferred}};
}

void from_json(const nlohmann::ordered_json& json, SaveCommand& command) {
    // A missing key or a value such as text makes these calls throw, and SaveCommandsFromText
    // turns that into an empty optional.
    command.StartBottleControllerIndex = json.at("StartBottleControllerIndex").get<int>();
    command.EndBottleControllerIndex = json.at("EndBottleControllerIndex").get<int>();
    command.ColorsAmountTransferred = json.at("ColorsAmountTransferred").get<int>();
    command.ColorTransferred = json.at("ColorTransferred").get<int>();
}

std::string SaveCommandsToText(std::span<const SaveCommand> commands) {
    auto json = nlohmann::ordered_json::array();
    for (const SaveCommand& command : commands) {
        json.push_back(command);
    }
    return json.dump();
}

std::optional<std::vector<SaveCommand>> SaveCommandsFromText(std::string_view text) {
    try {
        const auto json = nlohmann::ordered_json::parse(text);
        if (!json.is_array()) {
            return std::nullopt;
        }
        // An empty array gives an empty list, which is distinct from no result.
        return json.get<std::vector<SaveCommand>>();
    } catch (const nlohmann::ordered_json::exception&) {
        return std::nullopt;
    }
}

}  // namespace tj

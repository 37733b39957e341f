/*
 * Converts the saved level and its nested counters to JSON text and back. The JSON library finds
 * the to_json and from_json overloads by argument type, so converting the outer record also
 * converts the analytics records inside it. GameStateToText and GameStateFromText are the text
 * entry points, and the second turns any standard exception raised while reading into an empty
 * result.
 */
#include "puzzle/level/game_state_data.h"

#include <nlohmann/json.hpp>

namespace tj {

namespace {

using Json = nlohmann::ordered_json;

// A missing key leaves the value untouched, so defaults survive in shorter records. A key holding
// null is not missing: reading it into a number or flag throws.
template <typename T>
void ReadIfPresent(const Json& json, const char* key, T& value) {
    if (const auto found = json.find(key); found != json.end()) {
        found->get_to(value);
    }
}

// An empty optional is written as null, so its key is still present. Both branches are spelled as
// Json because the conditional needs one common type.
template <typename T>
Json OptionalToJson(const std::optional<T>& value) {
    return value ? Json(*value) : Json(nullptr);
}

// Missing and null both clear the value, unlike ReadIfPresent, which keeps what was there.
template <typename T>
void OptionalFromJson(const Json& json, const char* key, std::optional<T>& value) {
    const auto found = json.find(key);
    if (found == json.end() || found->is_null()) {
        value.reset();
        return;
    }
    value = found->get<T>();
}

}  // namespace

void to_json(Json& json, const GameTrackingData& data) {
    json = Json{{"MovesDone", data.MovesDone}, {"TimeElapsed", data.TimeElapsed}};
}

void from_json(const Json& json, GameTrackingData& data) {
    ReadIfPresent(json, "MovesDone", data.MovesDone);
    ReadIfPresent(json, "TimeElapsed", data.TimeElapsed);
}

void to_json(Json& json, const GameplayActionsTrackingData& data) {
    json = Json{{"UndosUsed", data.UndosUsed},
                {"RestartsUsed", data.RestartsUsed},
                {"TubesAddsUsed", data.TubesAddsUsed},
                {"HintsUsed", data.HintsUsed},
                {"InversionsUsed", data.InversionsUsed}};
}

void from_json(const Json& json, GameplayActionsTrackingData& data) {
    ReadIfPresent(json, "UndosUsed", data.UndosUsed);
    ReadIfPresent(json, "RestartsUsed", data.RestartsUsed);
    ReadIfPresent(json, "TubesAddsUsed", data.TubesAddsUsed);
    ReadIfPresent(json, "HintsUsed", data.HintsUsed);
    ReadIfPresent(json, "InversionsUsed", data.InversionsUsed);
}

void to_json(Json& json, const LevelAnalyticsData& data) {
    json = Json{{"GameTrackingData", OptionalToJson(data.GameTrackingData)},
                {"GameplayActionsTrackingData", OptionalToJson(data.GameplayActionsTrackingData)}};
}

void from_json(const Json& json, LevelAnalyticsData& data) {
    OptionalFromJson(json, "GameTrackingData", data.GameTrackingData);
    OptionalFromJson(json, "GameplayActionsTrackingData", data.GameplayActionsTrackingData);
}

void to_json(Json& json, const GameStateData& data) {
    // The ordered JSON type keeps members in the order listed here, so moving a line changes the
    // saved text. The mode is stored as its number.
    json = Json{{"GameModeType", static_cast<int>(data.GameModeType)},
                {"WasSaved", data.WasSaved},
                {"MoveBallsOneByOne", data.MoveBallsOneByOne},
                {"CurrentLevel", data.CurrentLevel},
                {"BottleColors", OptionalToJson(data.BottleColors)},
                {"LevelAnalyticsData", OptionalToJson(data.LevelAnalyticsData)},
                {"UndosUsed", data.UndosUsed},
                {"ExtraBottlesUsed", data.ExtraBottlesUsed}};
}

void from_json(const Json& json, GameStateData& data) {
    // Looking up a key in an array or number finds nothing, so without this test the text "5"
    // would load as a record full of defaults.
    if (!json.is_object()) {
        throw std::invalid_argument("a saved level is a JSON object");
    }
    // The mode goes through an int so that a stored number is never cast straight to the enum;
    // whatever is not HiddenColors becomes Normal.
    int mode = static_cast<int>(data.GameModeType);
    ReadIfPresent(json, "GameModeType", mode);
    data.GameModeType = mode == static_cast<int>(GameModeType::HiddenColors) ? GameModeType::HiddenColors
                                                                             : GameModeType::Normal;
    ReadIfPresent(json, "WasSaved", data.WasSaved);
    ReadIfPresent(json, "MoveBallsOneByOne", data.MoveBallsOneByOne);
    ReadIfPresent(json, "CurrentLevel", data.CurrentLevel);
    OptionalFromJson(json, "BottleColors", data.BottleColors);
    OptionalFromJson(json, "LevelAnalyticsData", data.LevelAnalyticsData);
    ReadIfPresent(json, "UndosUsed", data.UndosUsed);
    ReadIfPresent(json, "ExtraBottlesUsed", data.ExtraBottlesUsed);
}

std::string GameStateToText(const GameStateData& data) {
    return Json(data).dump();
}

std::optional<GameStateData> GameStateFromText(std::string_view text) {
    try {
        // Filled locally, so a failure halfway returns nothing rather than a partly read record.
        // Empty text fails to parse and gives nothing, while "{}" gives a record of defaults.
        GameStateData data;
        from_json(Json::parse(text), data);
        return data;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

}  // namespace tj

/*
 * Defines how the per-level records turn into JSON and back, with the mode kept as its integer
 * value, and instantiates the rich JSON serializer for the two record types. Position lists go
 * through the ColorPosition conversions entry by entry. Reads use at, so a missing key throws
 * rather than leaving a default.
 */
#include "puzzle/modes/game_mode_records.h"

#include "framework/variables/serializers_json.h"

namespace tj {

using Json = nlohmann::ordered_json;

void to_json(Json& json, const ColorPosition& position) {
    json = Json{{"BottleIndex", position.BottleIndex}, {"ColorIndex", position.ColorIndex}};
}

void from_json(const Json& json, ColorPosition& position) {
    position.BottleIndex = json.at("BottleIndex").get<int>();
    position.ColorIndex = json.at("ColorIndex").get<int>();
}

void to_json(Json& json, const GameModeData& data) {
    json = Json{{"GameModeType", static_cast<int>(data.GameModeType)}, {"LevelNumber", data.LevelNumber}};
}

void from_json(const Json& json, GameModeData& data) {
    // Any stored number other than the hidden mode's reads as Normal, so an unknown value cannot
    // become an enum value outside these two.
    data.GameModeType = json.at("GameModeType").get<int>() == static_cast<int>(GameModeType::HiddenColors)
                            ? GameModeType::HiddenColors
                            : GameModeType::Normal;
    data.LevelNumber = json.at("LevelNumber").get<int>();
}

void to_json(Json& json, const ShownColorsGrid& data) {
    json = Json{{"Grid", data.Grid}, {"DefaultShownGrid", data.DefaultShownGrid}};
}

void from_json(const Json& json, ShownColorsGrid& data) {
    data.Grid = json.at("Grid").get<std::vector<ColorPosition>>();
    data.DefaultShownGrid = json.at("DefaultShownGrid").get<std::vector<ColorPosition>>();
}

}  // namespace tj

// Explicit instantiation emits the serializer's members here, where the conversions above are
// declared.
template struct tj::CustomSerializer_JSON_Rich<tj::GameModeData>;
template struct tj::CustomSerializer_JSON_Rich<tj::ShownColorsGrid>;

#pragma once

#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "framework/events/event_assets.h"
#include "framework/variables/persistent_variable.h"
#include "puzzle/levels/level_records.h"

namespace tj {

class GameStateVariable;

/// The mode a saved level is played in, and the level it describes: {"GameModeType":1,"LevelNumber":12}.
struct GameModeData {
    ::tj::GameModeType GameModeType = GameModeType::Normal;
    int LevelNumber = 0;
    bool operator==(const GameModeData&) const = default;
};

/// What the player has seen of a hidden level: `Grid` lists the revealed balls below the top runs,
/// `DefaultShownGrid` the balls that a level with marks shows from the start. Kept per saved level, so a
/// resumed level shows what it showed.
struct ShownColorsGrid {
    std::vector<ColorPosition> Grid;
    std::vector<ColorPosition> DefaultShownGrid;
    bool operator==(const ShownColorsGrid&) const = default;
};

void to_json(nlohmann::ordered_json& json, const ColorPosition& position);
void from_json(const nlohmann::ordered_json& json, ColorPosition& position);
void to_json(nlohmann::ordered_json& json, const GameModeData& data);
void from_json(const nlohmann::ordered_json& json, GameModeData& data);
void to_json(nlohmann::ordered_json& json, const ShownColorsGrid& data);
void from_json(const nlohmann::ordered_json& json, ShownColorsGrid& data);

/// A record variable that belongs to one of the two saved levels.
template <typename T>
class SavedLevelRecordVariable : public ReactiveVariable_CustomSerialized<T, CustomSerializer_JSON_Rich<T>> {
public:
    void Describe(Fields& fields) override {
        ReactiveVariable_CustomSerialized<T, CustomSerializer_JSON_Rich<T>>::Describe(fields);
        fields("gameStateVariable", _gameStateVariable);
    }
    [[nodiscard]] GameStateVariable* GameState() const { return _gameStateVariable.Get(); }
    [[nodiscard]] T& Edit() { return this->MutableValue(); }

private:
    Ref<GameStateVariable> _gameStateVariable;
};

class GameModeVariable final : public SavedLevelRecordVariable<GameModeData> {};
class ShownColorsDataVariable final : public SavedLevelRecordVariable<ShownColorsGrid> {};

/// The level's game mode changed (the save system writes it beside the saved level).
class GameModeTypeEvent final : public GenericEvent<GameModeType> {};

}  // namespace tj

#pragma once

#include "framework/variables/persistent_variable.h"
#include "puzzle/level/game_state_data.h"

namespace tj {

/// A saved level in progress (the furthest level's record, or the replay record), stored as compact JSON.
/// The save system changes the record in place through `Edit` and marks it dirty; its save file writes it.
class GameStateVariable final
    : public ReactiveVariable_CustomSerialized<GameStateData, CustomSerializer_JSON_Rich<GameStateData>> {
public:
    [[nodiscard]] GameStateData& Edit() { return MutableValue(); }
};

}  // namespace tj

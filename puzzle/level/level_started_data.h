#pragma once

#include <vector>

#include "engine/core/color.h"
#include "puzzle/levels/level_records.h"

namespace tj {

class GameStateVariable;

/// What a level start tells the game: the level number, the board to build, the palette in use, the saved
/// record that belongs to this start, and whether the board holds hidden balls or the start is a restart.
struct LevelStartedData {
    int CurrentLevel = 0;
    ::tj::LevelModel LevelModel;
    std::vector<Color> Colors;
    GameStateVariable* GameState = nullptr;
    bool IsHiddenColorsLevel = false;
    bool IsLevelRestart = false;
};

}  // namespace tj

/*
 * Holds the current play mode and translates it into its configurable analytics name.
 */
#include "puzzle/level/game_mode_controller.h"

#include "engine/scene/fields.h"

namespace tj {

void GameModeController::Describe(Fields& fields) {
    fields("progressName", _progressName);
    fields("dailyChallengeName", _dailyChallengeName);
    fields("repeatName", _repeatName);
}

const std::string& GameModeController::GetAnalyticsGameMode() const {
    switch (_currentGameMode) {
        case GameMode::DailyChallenge:
            return _dailyChallengeName;
        case GameMode::Repeat:
            return _repeatName;
        // Leaves the switch for the shared return, which also covers a value outside the enum and
        // gives every path a result.
        case GameMode::Progress:
            break;
    }
    return _progressName;
}

}  // namespace tj

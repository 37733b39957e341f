#pragma once

#include <string>

#include "engine/scene/asset.h"

namespace tj {

enum class GameMode { Progress = 0, DailyChallenge = 1, Repeat = 2 };

/// The kind of play under way, for analytics: the level-start report switches it to `Repeat` when the level
/// started is not the highest unlocked one.
///
/// Data: `progressName`, `dailyChallengeName`, `repeatName` (the analytics names of the modes).
class GameModeController final : public Asset {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override { SetProgressModeOn(); }

    void SetProgressModeOn() { _currentGameMode = GameMode::Progress; }
    void SetDailyChallengeModeOn() { _currentGameMode = GameMode::DailyChallenge; }
    void SetRepeatModeOn() { _currentGameMode = GameMode::Repeat; }
    [[nodiscard]] GameMode CurrentGameMode() const { return _currentGameMode; }
    [[nodiscard]] const std::string& GetAnalyticsGameMode() const;

private:
    std::string _progressName = "progress";
    std::string _dailyChallengeName = "daily_challenge";
    std::string _repeatName = "repeat";
    GameMode _currentGameMode = GameMode::Progress;
};

}  // namespace tj

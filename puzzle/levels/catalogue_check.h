#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "puzzle/levels/level_records.h"
#include "puzzle/solver/move.h"

namespace tj {

namespace solver {
class Solver;
}

/// The rows of a parsed level as the catalogue writes them: 8 entries (marks, then codes) for a bottle with
/// hidden balls, 4 codes otherwise.
[[nodiscard]] std::vector<std::vector<int>> RowsWithMarks(const DeserializedLevelData& level);

/// Plays a line on the level's board under the game's pour rule; true when every pour is allowed and the
/// board ends won.
[[nodiscard]] bool ReplayWins(const LevelModel& level, std::span<const solver::Move> line, bool oneBall);

/// The level rules of a shipped level, and from level 4 on no bottle complete at the start; the problem, if
/// any.
[[nodiscard]] std::optional<std::string> CheckLevelRules(const DeserializedLevelData& level,
                                                         int catalogueNumber);

/// Solves the level in one pour mode and replays the line; the problem, if any.
[[nodiscard]] std::optional<std::string> CheckLevelWinnable(solver::Solver& solver, const LevelModel& level,
                                                            bool oneBall, std::size_t* moves = nullptr);

}  // namespace tj

#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace tj::catalogue {

enum class Role { Tutorial, Easy, Normal, Hard };

/// What a level is meant to be: its size, its place in the waves, how its balls lie, whether it carries
/// hidden marks, and how many candidates compete for it.
struct LevelPlan {
    int Number = 0;
    Role Kind = Role::Normal;
    int Colors = 3;
    int Empties = 2;
    bool Spread = false;  // empty places spread over the bottles instead of whole empty bottles
    bool Hidden = false;
    int Candidates = 6;
};

/// The measured difficulty of a board: how often careless play ends stuck, how long the solver's line is, and
/// how hard the solver had to look. `Score` = 50 x stuck rate + the line's moves.
struct Difficulty {
    double StuckRate = 0.0;
    int Moves = 0;
    int OneBallMoves = 0;
    std::size_t Positions = 0;
    std::size_t OneBallPositions = 0;
    double Score = 0.0;
};

struct GeneratedLevel {
    LevelPlan Plan;
    int Seed = 0;
    std::vector<std::vector<int>> Rows;  // top first; 8 entries where the level carries hidden marks
    Difficulty Measured;
};

[[nodiscard]] LevelPlan PlanLevel(int level, std::uint64_t seed);

/// The whole catalogue from one seed; the same seed gives the same levels everywhere. `progress` hears each
/// finished level.
[[nodiscard]] std::vector<GeneratedLevel> GenerateCatalogue(
    std::uint64_t seed, int levels, const std::function<void(const GeneratedLevel&)>& progress);

/// The plain catalogue text: one record per line, numbers quoted, inside a JSON array.
[[nodiscard]] std::string CatalogueText(const std::vector<GeneratedLevel>& levels);

/// Measures a board; false when the solver finds no line in either pour mode within its budget.
[[nodiscard]] bool MeasureDifficulty(const std::vector<std::vector<int>>& rows, std::uint64_t seed,
                                     Difficulty& out);

}  // namespace tj::catalogue

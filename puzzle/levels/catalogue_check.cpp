/*
 * Checks a catalogue level in two independent ways: against the fixed level rules, and by solving
 * it and replaying the solution. Problems come back as text, and an empty optional means none was
 * found.
 */
#include "puzzle/levels/catalogue_check.h"

#include <algorithm>

#include "puzzle/levels/level_validator.h"
#include "puzzle/model/pour.h"
#include "puzzle/solver/solver.h"

namespace tj {

namespace {
constexpr int kFirstLevelWithoutFinishedBottles = 4;
}

std::vector<std::vector<int>> RowsWithMarks(const DeserializedLevelData& level) {
    std::vector<std::vector<int>> rows;
    const auto& bottles = level.LevelModel.Bottles;
    for (int b = 0; b < static_cast<int>(bottles.size()); ++b) {
        const auto& codes = bottles[static_cast<std::size_t>(b)].Colors;
        std::vector<int> marks = codes;
        bool marked = false;
        for (const ColorPosition& hidden : level.HiddenColors) {
            if (hidden.BottleIndex == b && hidden.ColorIndex >= 0 && hidden.ColorIndex < 4) {
                // Hidden positions count from the bottom and rows from the top. Codes 1, 2, 3, 4
                // with position 0 hidden give marks 1, 2, 3, -1, followed by the four codes.
                marks[static_cast<std::size_t>(3 - hidden.ColorIndex)] = -1;
                marked = true;
            }
        }
        if (!marked) {
            rows.push_back(codes);
            continue;
        }
        marks.insert(marks.end(), codes.begin(), codes.end());
        rows.push_back(marks);
    }
    return rows;
}

bool ReplayWins(const LevelModel& level, std::span<const solver::Move> line, bool oneBall) {
    std::vector<BottleState> board;
    for (const BottlesModel& bottle : level.Bottles) {
        board.push_back(BottleState::FromRow(bottle.Colors));
    }
    // Each pour is tried on the board left by the earlier ones, and the first refused pour ends
    // the replay. An empty line wins just when the starting board is already won.
    for (const solver::Move& move : line) {
        if (!PourNow(board, move.Bottle1, move.Bottle2, oneBall)) {
            return false;
        }
    }
    return IsBoardWon(board);
}

std::optional<std::string> CheckLevelRules(const DeserializedLevelData& level, int catalogueNumber) {
    OverwroteLevel asOverride{catalogueNumber, level.LevelModel.Seed, RowsWithMarks(level)};
    if (!LevelValidator::IsValidLevel(asOverride)) {
        return "breaks the level rules";
    }
    if (catalogueNumber >= kFirstLevelWithoutFinishedBottles) {
        for (const BottlesModel& bottle : level.LevelModel.Bottles) {
            const auto& c = bottle.Colors;
            // A top code of 0 means the bottle is empty or not full, so it passes. A row of 5, 5,
            // 5, 5 is reported.
            if (c[0] != 0 && std::all_of(c.begin(), c.end(), [&](int code) { return code == c[0]; })) {
                return "starts with a finished bottle";
            }
        }
    }
    return std::nullopt;
}

std::optional<std::string> CheckLevelWinnable(solver::Solver& solver, const LevelModel& level, bool oneBall,
                                              std::size_t* moves) {
    solver::SolveOptions options;
    options.oneBall = oneBall;
    const auto result = solver.Solve(solver::GridFromLevel(level), options);
    const char* mode = oneBall ? " in the one-ball mode" : "";
    if (!result.Solved) {
        return std::string("has no line") + mode;
    }
    // Replaying under the game's own pour rule exposes a line that the solver accepts but the game
    // would not.
    if (!ReplayWins(level, result.Moves, oneBall)) {
        return std::string("line does not replay to a win") + mode;
    }
    // The count is written on success alone; after a problem the caller's value is unchanged.
    if (moves != nullptr) {
        *moves = result.Moves.size();
    }
    return std::nullopt;
}

}  // namespace tj

#pragma once

#include <array>
#include <span>
#include <vector>

#include "puzzle/levels/level_records.h"

namespace tj::solver {

/// One bottle of the solver's grid: four codes, slot 0 the bottom ball, balls packed from the bottom.
using Row = std::array<int, 4>;
/// The solver's copy of a board: one row per bottle, in board order.
using Grid = std::vector<Row>;

/// The grid of a level board (rows top first, as levels and saved boards list them).
[[nodiscard]] Grid GridFromLevel(const LevelModel& level);
[[nodiscard]] Grid GridFromRows(std::span<const std::vector<int>> rowsTopFirst);
/// Rows top first, for printing and saving.
[[nodiscard]] std::vector<std::vector<int>> RowsTopFirst(const Grid& grid);

/// The primitives of the solver's rules on a grid; none checks its arguments.
[[nodiscard]] int GetTopColor(int index, const Grid& grid);
[[nodiscard]] int GetTopIndex(int index, const Grid& grid);
/// Consecutive slots equal to `color`, counted from slot 3 down (with 0, the free room of the bottle).
[[nodiscard]] int CountTopColors(int index, const Grid& grid, int color);
[[nodiscard]] int CountColors(int index, const Grid& grid);
/// 0 for an empty bottle, else 1 plus the balls above slot 0 of another code: 1 exactly for one colour.
[[nodiscard]] int CountDifferentColors(int index, const Grid& grid);
/// All four slots equal slot 0: a complete bottle, or an empty one.
[[nodiscard]] bool IsBottleFilled(int index, const Grid& grid);
[[nodiscard]] bool IsEmptyBottle(int index, const Grid& grid);
/// Applies a move in place without testing it: min(top run, room) balls, or one in the one-ball mode.
void SetMove(int from, int to, Grid& grid, bool oneBall);
/// The same position: equal up to the order of the bottles.
[[nodiscard]] bool IsSamePosition(const Grid& left, const Grid& right);
[[nodiscard]] bool IsLevelCompleted(const Grid& grid);

/// The solver's move rule without the visited test: not onto itself, from a bottle with balls that is not
/// complete, onto an empty bottle or a matching top with room, and never a one-colour bottle into an empty
/// one.
[[nodiscard]] bool IsCandidateMove(int from, int to, const Grid& grid);

}  // namespace tj::solver

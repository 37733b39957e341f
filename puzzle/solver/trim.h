#pragma once

#include <optional>
#include <span>
#include <vector>

#include "puzzle/solver/grid.h"
#include "puzzle/solver/move.h"

namespace tj::solver {

/// The search's line often wanders: a pour undone a few moves later, or balls carried through a bottle on
/// their way elsewhere. The trims shorten it; both take and return the line in playing order.
///
/// `TrimReversedMoves` drops a move when a later move reverses it and no move between them touches either of
/// its bottles; the later move stays. `TrimUselessMoves` merges A->B with a later B->C into A->C when nothing
/// between them touches A, B or C.
[[nodiscard]] std::vector<Move> TrimReversedMoves(std::span<const Move> line);
[[nodiscard]] std::vector<Move> TrimUselessMoves(std::span<const Move> line);

/// Both trims, kept only when the shorter line replays on `start` under the pour rule, every move allowed,
/// and ends in exactly the position the untrimmed line ends in; otherwise the untrimmed line. Trims ignore
/// how many balls a move carries, so a merged move may pour less than the pair did, or nothing at all.
[[nodiscard]] std::vector<Move> TrimMoves(const Grid& start, std::span<const Move> line);

/// Plays a line on a grid under the pour rule; nothing when some move is not allowed.
[[nodiscard]] std::optional<Grid> Replay(const Grid& start, std::span<const Move> line, bool oneBall);

/// Whether the player may pour `from` into `to`: the source holds balls and is not complete, the target is
/// another bottle with room and a matching top or none.
[[nodiscard]] bool IsAllowedPour(const Grid& grid, int from, int to);

}  // namespace tj::solver

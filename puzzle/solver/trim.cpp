/*
 * Shortens a line of pours with two list rewrites and keeps the outcome only if a replay confirms
 * it. TrimMoves first drops moves that a later move reverses, then joins chains of two; neither
 * step looks at the board. Both work on the reversed list, where a higher index means an earlier
 * move.
 */
#include "puzzle/solver/trim.h"

#include <optional>

namespace tj::solver {

namespace {

// The trims are defined on the solution as the search stores it: the next move to play last.
std::vector<Move> Stored(std::span<const Move> line) {
    return {line.rbegin(), line.rend()};
}
std::vector<Move> Played(const std::vector<Move>& stored) {
    return {stored.rbegin(), stored.rend()};
}

bool Touches(const Move& move, int bottle) {
    return move.Bottle1 == bottle || move.Bottle2 == bottle;
}

bool SharesBottle(const Move& a, const Move& b) {
    return Touches(a, b.Bottle1) || Touches(a, b.Bottle2);
}

}  // namespace

std::vector<Move> TrimReversedMoves(std::span<const Move> line) {
    std::vector<Move> moves = Stored(line);
    for (int a = static_cast<int>(moves.size()) - 1; a >= 1; --a) {
        const Move earlier = moves[static_cast<std::size_t>(a)];
        for (int i = a - 1; i >= 0; --i) {
            const Move& later = moves[static_cast<std::size_t>(i)];
            if (later.IsReverseOf(earlier)) {
                moves.erase(moves.begin() + a);
                break;
            }
            if (SharesBottle(later, earlier)) {
                break;
            }
        }
    }
    return Played(moves);
}

std::vector<Move> TrimUselessMoves(std::span<const Move> line) {
    std::vector<Move> moves = Stored(line);
    bool merged = true;
    while (merged) {
        merged = false;
        for (int a = static_cast<int>(moves.size()) - 1; a >= 1 && !merged; --a) {
            Move& first = moves[static_cast<std::size_t>(a)];
            for (int i = a - 1; i >= 0 && !merged; --i) {
                const Move second = moves[static_cast<std::size_t>(i)];
                if (second.Bottle1 != first.Bottle2) {
                    continue;
                }
                bool blocked = false;
                for (int k = a - 1; k > i && !blocked; --k) {
                    const Move& between = moves[static_cast<std::size_t>(k)];
                    blocked = Touches(between, first.Bottle1) || Touches(between, first.Bottle2) ||
                              Touches(between, second.Bottle1) || Touches(between, second.Bottle2);
                }
                if (!blocked) {
                    // Written before the erase, which shifts the elements and leaves `first` on
                    // another move.
                    first.Bottle2 = second.Bottle2;
                    moves.erase(moves.begin() + i);
                    merged = true;
                }
            }
        }
    }
    return Played(moves);
}

bool IsAllowedPour(const Grid& grid, int from, int to) {
    const int count = static_cast<int>(grid.size());
    // Tested first, because the lookups below use both numbers as bottle indices.
    if (from == to || from < 0 || to < 0 || from >= count || to >= count) {
        return false;
    }
    const int color = GetTopColor(from, grid);
    if (color == 0 || IsBottleFilled(from, grid) || GetTopIndex(to, grid) == 3) {
        return false;
    }
    const int targetColor = GetTopColor(to, grid);
    return targetColor == 0 || targetColor == color;
}

std::optional<Grid> Replay(const Grid& start, std::span<const Move> line, bool oneBall) {
    Grid grid = start;
    for (const Move& move : line) {
        if (!IsAllowedPour(grid, move.Bottle1, move.Bottle2)) {
            return std::nullopt;
        }
        SetMove(move.Bottle1, move.Bottle2, grid, oneBall);
    }
    return grid;
}

std::vector<Move> TrimMoves(const Grid& start, std::span<const Move> line) {
    const std::vector<Move> reversedTrimmed = TrimReversedMoves(line);
    std::vector<Move> trimmed = TrimUselessMoves(reversedTrimmed);
    const auto untrimmedEnd = Replay(start, line, false);
    const auto trimmedEnd = Replay(start, trimmed, false);
    // Both replays must succeed and end in the same grid; otherwise the line is returned as it
    // came.
    if (untrimmedEnd && trimmedEnd && *untrimmedEnd == *trimmedEnd) {
        return trimmed;
    }
    return {line.begin(), line.end()};
}

}  // namespace tj::solver

#pragma once

#include <cstdint>

namespace tj::solver {

/// A candidate or solution move: source and target bottle indices and the heuristic cost (lower is tried
/// first).
struct Move {
    int Bottle1 = 0;
    int Bottle2 = 0;
    int Priority = 0;

    [[nodiscard]] int CompareTo(const Move& other) const {
        return Priority < other.Priority ? -1 : (Priority > other.Priority ? 1 : 0);
    }
    [[nodiscard]] bool SameBottles(const Move& other) const {
        return Bottle1 == other.Bottle1 && Bottle2 == other.Bottle2;
    }
    [[nodiscard]] bool IsReverseOf(const Move& other) const {
        return Bottle1 == other.Bottle2 && Bottle2 == other.Bottle1;
    }
};

}  // namespace tj::solver

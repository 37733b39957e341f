#pragma once

#include <cstdint>

#include "puzzle/solver/grid.h"

namespace tj::catalogue {

/// How a player who pours without thinking fares: each game picks uniformly among the moves the game counts
/// (those that keep the board from being called stuck), never straight back unless nothing else is left,
/// until the board is won, stuck, or a long walk ends it. The share of games that end stuck measures how
/// unforgiving a board is, which its size alone does not tell.
struct CarelessPlay {
    int Games = 0;
    int Stuck = 0;
    int Won = 0;
    [[nodiscard]] double StuckRate() const { return Games == 0 ? 0.0 : static_cast<double>(Stuck) / Games; }
};

[[nodiscard]] CarelessPlay PlayCarelessly(const solver::Grid& grid, bool oneBall, int games,
                                          std::uint64_t seed);

}  // namespace tj::catalogue

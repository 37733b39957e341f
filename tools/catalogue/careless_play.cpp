/*
 * Plays random games on a board and counts how they end. The grid is packed once into one word a
 * bottle, and each game works on a copy of those words. A step lists the moves, checks for a win,
 * then for a dead end, and otherwise pours one move picked at random.
 */
#include "tools/catalogue/careless_play.h"

#include <array>
#include <vector>

#include "puzzle/solver/packed_bottle.h"
#include "tools/catalogue/rng.h"

namespace tj::catalogue {

namespace {

using packed = solver::packed::Word;
namespace p = solver::packed;

struct Pair {
    int from;
    int to;
};

}  // namespace

// Takes at most 16 bottles. One generator runs on through all the games, so they differ from each
// other while the same seed repeats the whole result.
CarelessPlay PlayCarelessly(const solver::Grid& grid, bool oneBall, int games, std::uint64_t seed) {
    const int count = static_cast<int>(grid.size());
    std::array<packed, 16> start{};
    int balls = 0;
    for (int i = 0; i < count; ++i) {
        for (int slot = 0; slot < 4; ++slot) {
            const int code = grid[static_cast<std::size_t>(i)][static_cast<std::size_t>(slot)];
            // Slot 0 goes into the lowest four bits: the row 0, 1, 1, 1 becomes hex 1110.
            start[static_cast<std::size_t>(i)] =
                static_cast<packed>(start[static_cast<std::size_t>(i)] | code << (4 * slot));
            balls += code != 0 ? 1 : 0;
        }
    }
    // Caps a game that wanders without end: 48 balls allow 384 steps. Such a game counts in Games
    // but in neither Won nor Stuck.
    const int longWalk = 8 * balls;
    Rng rng(seed);
    CarelessPlay play;
    std::vector<Pair> moves;
    for (int game = 0; game < games; ++game) {
        auto words = start;
        Pair last{-1, -1};
        bool ended = false;
        for (int step = 0; step < longWalk && !ended; ++step) {
            moves.clear();
            bool won = true;
            for (int from = 0; from < count; ++from) {
                const packed source = words[static_cast<std::size_t>(from)];
                // Tested before the skip below, so that every bottle has a say in the win.
                won = won && p::IsFilled(source);
                if (p::Count(source) == 0 || p::IsFilled(source)) {
                    continue;
                }
                const bool single = p::IsSingleColor(source);
                for (int to = 0; to < count; ++to) {
                    const packed target = words[static_cast<std::size_t>(to)];
                    const int room = 4 - p::Count(target);
                    // A bottle of one colour poured into an empty one would only swap their
                    // places, so it is no move.
                    if (to == from || room == 0 ||
                        (p::Count(target) > 0 && p::Top(target) != p::Top(source)) ||
                        (single && p::Count(target) == 0)) {
                        continue;
                    }
                    moves.push_back({from, to});
                }
            }
            if (won) {
                ++play.Won;
                ended = true;
                break;
            }
            if (moves.empty()) {
                ++play.Stuck;
                ended = true;
                break;
            }
            // Pouring straight back undoes the last move; a careless player still does it when nothing else
            // is left.
            std::vector<Pair> forward;
            // After a pour from 2 to 5, the move from 5 to 2 is dropped. The starting pair of -1
            // matches no move.
            for (const Pair& move : moves) {
                if (!(move.from == last.to && move.to == last.from)) {
                    forward.push_back(move);
                }
            }
            const auto& pool = forward.empty() ? moves : forward;
            const Pair move = pool[static_cast<std::size_t>(rng.Below(static_cast<int>(pool.size())))];
            packed& source = words[static_cast<std::size_t>(move.from)];
            packed& target = words[static_cast<std::size_t>(move.to)];
            // A run of 3 onto a bottle holding 2 pours 2. The move list has already made sure of
            // room for one.
            const int amount = oneBall ? 1 : std::min(p::Run(source), 4 - p::Count(target));
            // Read before Take changes the source word, which may bring another colour to the top.
            const int code = p::Top(source);
            source = p::Take(source, amount);
            target = p::Put(target, code, amount);
            last = move;
        }
        ++play.Games;
    }
    return play;
}

}  // namespace tj::catalogue

// Times the solver on 1000 random 14-bottle boards (12 colours dealt into 12 full bottles, 2 empty), the
// board size the hint sees most. Prints the total, the percentiles and the positions searched, for both pour
// modes.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "puzzle/levels/subtractive_random.h"
#include "puzzle/solver/solver.h"

namespace {

// Deals four balls of each colour, so each can fill one bottle. The seed alone decides the order,
// so a run can be repeated on the same boards.
tj::solver::Grid RandomBoard(int colors, int seed) {
    std::vector<int> balls;
    for (int color = 1; color <= colors; ++color) {
        balls.insert(balls.end(), 4, color);
    }
    tj::SubtractiveRandom random(seed);
    // Shuffles from the end: ball i swaps with one at or before it, itself included, and then
    // stays put. With 12 colours i goes from 47 down to 1.
    for (int i = static_cast<int>(balls.size()) - 1; i > 0; --i) {
        std::swap(balls[static_cast<std::size_t>(i)], balls[static_cast<std::size_t>(random.Next(0, i + 1))]);
    }
    tj::solver::Grid grid;
    for (int bottle = 0; bottle < colors; ++bottle) {
        // Bottle 2 takes balls 8 to 11.
        const auto at = [&](std::size_t k) { return balls[static_cast<std::size_t>(bottle) * 4 + k]; };
        grid.push_back({at(0), at(1), at(2), at(3)});
    }
    grid.insert(grid.end(), 2, tj::solver::Row{});
    return grid;
}

void Run(const std::vector<tj::solver::Grid>& boards, bool oneBall) {
    // Made before the clock starts and shared by all boards of this mode, so the times leave out
    // its construction.
    tj::solver::Solver solver;
    tj::solver::SolveOptions options;
    options.oneBall = oneBall;
    std::vector<double> micros;
    std::size_t positions = 0;
    std::size_t maxPositions = 0;
    int solved = 0;
    const auto start = std::chrono::steady_clock::now();
    for (const auto& board : boards) {
        const auto before = std::chrono::steady_clock::now();
        const auto result = solver.Solve(board, options);
        micros.push_back(
            std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - before).count());
        positions += result.Positions;
        maxPositions = std::max(maxPositions, result.Positions);
        solved += result.Solved ? 1 : 0;
    }
    const double total = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::sort(micros.begin(), micros.end());
    // Needs sorted values. The index is cut to a whole number: of 1000 boards, 0.99 x 999 = 989.01
    // picks entry 989.
    const auto at = [&](double q) {
        return micros[static_cast<std::size_t>(q * static_cast<double>(micros.size() - 1))];
    };
    // The time per position divides the whole loop's time, bookkeeping included, by the positions
    // of all boards, solved or not. The mean is a whole-number division, so it rounds down.
    std::printf(
        "%-8s %6zu boards %5d solved  total %.3f s  median %.0f us  p90 %.0f us  p99 %.0f us  max %.0f us  "
        "%.2f us/position  mean %zu positions, max %zu\n",
        oneBall ? "one-ball" : "normal", boards.size(), solved, total, at(0.5), at(0.9), at(0.99),
        micros.back(), 1e6 * total / static_cast<double>(positions), positions / boards.size(), maxPositions);
}

}  // namespace

int main(int argc, char** argv) {
    const int count = argc > 1 ? std::atoi(argv[1]) : 1000;
    std::vector<tj::solver::Grid> boards;
    for (int seed = 1; seed <= count; ++seed) {
        boards.push_back(RandomBoard(12, seed));
    }
    // Both modes get the same boards, which makes their two lines comparable.
    Run(boards, false);
    Run(boards, true);
    return 0;
}

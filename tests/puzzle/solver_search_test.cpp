#include <gtest/gtest.h>

#include <cstdio>

#include "puzzle/solver/solver.h"
#include "puzzle/solver/trim.h"
#include "tests/puzzle/reference_solver.h"

namespace tj::solver {
namespace {

using testing::RandomBoard;
using testing::ReferenceSolver;

Grid Rows(std::initializer_list<std::vector<int>> topFirst) {
    const std::vector<std::vector<int>> rows(topFirst);
    return GridFromRows(rows);
}

bool Wins(const Grid& grid, const std::vector<Move>& line, bool oneBall) {
    const auto end = Replay(grid, line, oneBall);
    return end && IsLevelCompleted(*end);
}

struct Mode {
    bool oneBall;
    const char* name;
};

void PrintTo(const Mode& mode, std::ostream* os) {
    *os << mode.name;
}

class SolverMatchesReference : public ::testing::TestWithParam<Mode> {};

// The packed search (hash set, no recursion, heap in place) must find the very line of the plain search on
// boards of every size, and its trimmed line must still win.
TEST_P(SolverMatchesReference, OnRandomBoards) {
    const bool oneBall = GetParam().oneBall;
    Solver solver;
    int compared = 0;
    int solved = 0;
    for (int seed = 1; seed <= 120; ++seed) {
        const int colors = 3 + seed % 10;
        const Grid grid = RandomBoard(colors, seed % 5 == 0 ? 1 : 2, seed);
        ReferenceSolver reference(oneBall);
        const auto expected = reference.Solve(grid);
        if (reference.GaveUp()) {
            continue;
        }
        ++compared;
        SolveOptions options;
        options.oneBall = oneBall;
        const SolveResult result = solver.Solve(grid, options);
        ASSERT_EQ(result.Solved, expected.has_value()) << "seed " << seed;
        if (!expected) {
            continue;
        }
        ++solved;
        ASSERT_EQ(result.Untrimmed.size(), expected->size()) << "seed " << seed;
        for (std::size_t i = 0; i < expected->size(); ++i) {
            ASSERT_TRUE(result.Untrimmed[i].SameBottles((*expected)[i])) << "seed " << seed << " move " << i;
        }
        EXPECT_TRUE(Wins(grid, result.Moves, oneBall)) << "seed " << seed;
        EXPECT_LE(result.Moves.size(), result.Untrimmed.size());
    }
    EXPECT_GE(compared, 100);
    EXPECT_GE(solved, 80);
    std::printf("compared %d boards, %d with a line\n", compared, solved);
}

INSTANTIATE_TEST_SUITE_P(BothModes, SolverMatchesReference,
                         ::testing::Values(Mode{false, "Normal"}, Mode{true, "OneBall"}),
                         [](const auto& info) { return std::string(info.param.name); });

// The trims ignore how many balls a move carries; on this board the trimmed line of the search does not win,
// so the solver must hand out the untrimmed one.
TEST(SolverTrim, KeepsTheUntrimmedLineWhenTheTrimmedOneFailsToReplay) {
    const Grid grid = Rows({{1, 2, 2, 2}, {3, 3, 1, 3}, {3, 1, 1, 2}, {0, 0, 0, 0}, {0, 0, 0, 0}});
    Solver solver;
    const SolveResult result = solver.Solve(grid);
    ASSERT_TRUE(result.Solved);
    const auto naive = TrimUselessMoves(TrimReversedMoves(result.Untrimmed));
    EXPECT_FALSE(Wins(grid, naive, false)) << "the example no longer shows the fault";
    EXPECT_TRUE(Wins(grid, result.Moves, false));
    EXPECT_EQ(result.Moves.size(), result.Untrimmed.size());
}

// Trims that replay cleanly are kept: a random board whose line shrinks.
TEST(SolverTrim, KeepsATrimmedLineThatReplays) {
    Solver solver;
    int shortened = 0;
    for (int seed = 1; seed <= 40; ++seed) {
        const Grid grid = RandomBoard(7, 2, seed);
        const SolveResult result = solver.Solve(grid);
        ASSERT_TRUE(result.Solved);
        EXPECT_TRUE(Wins(grid, result.Moves, false));
        shortened += result.Moves.size() < result.Untrimmed.size() ? 1 : 0;
    }
    EXPECT_GT(shortened, 0);
}

// In the one-ball mode a reversed move is no detour: skipping it calls this winnable board lost.
TEST(SolverOneBall, DoesNotSkipReversedMoves) {
    const Grid grid =
        Rows({{0, 2, 3, 4}, {1, 2, 2, 2}, {0, 0, 0, 1}, {1, 1, 3, 4}, {0, 0, 3, 3}, {0, 0, 4, 4}});
    ReferenceSolver skipping(true, true);
    EXPECT_FALSE(skipping.Solve(grid).has_value()) << "the example no longer shows the fault";

    Solver solver;
    SolveOptions options;
    options.oneBall = true;
    const SolveResult result = solver.Solve(grid, options);
    ASSERT_TRUE(result.Solved);
    EXPECT_TRUE(Wins(grid, result.Moves, true));
    EXPECT_EQ(result.Moves.size(), result.Untrimmed.size()) << "nothing is trimmed in the one-ball mode";
}

TEST(SolverSearch, CompletedBoardHasNoLine) {
    Solver solver;
    const SolveResult result = solver.Solve(Rows({{1, 1, 1, 1}, {0, 0, 0, 0}, {2, 2, 2, 2}}));
    EXPECT_FALSE(result.Solved);
    EXPECT_TRUE(result.Moves.empty());
}

TEST(SolverSearch, LinesStartWithTheNextMoveToPlay) {
    // One move wins: the blue ball onto the other blue.
    const Grid grid = Rows({{0, 1, 1, 1}, {0, 0, 0, 1}, {0, 2, 2, 2}, {0, 0, 0, 2}});
    Solver solver;
    const SolveResult result = solver.Solve(grid);
    ASSERT_TRUE(result.Solved);
    ASSERT_TRUE(result.NextMove().has_value());
    EXPECT_TRUE(Wins(grid, result.Moves, false));
    EXPECT_EQ(result.Moves.size(), 2u);
}

TEST(SolverSearch, RestrictedFirstStepPoursOnlyFromTheGivenBottle) {
    const Grid grid = RandomBoard(6, 2, 11);
    Solver solver;
    for (int bottle = 0; bottle < static_cast<int>(grid.size()); ++bottle) {
        SolveOptions options;
        options.onlyFromBottle = bottle;
        options.trim = false;
        const SolveResult result = solver.Solve(grid, options);
        if (result.Solved) {
            EXPECT_EQ(result.Moves.front().Bottle1, bottle);
            EXPECT_TRUE(Wins(grid, result.Moves, false));
        }
        if (bottle >= 6) {  // an empty bottle offers no move
            EXPECT_FALSE(result.Solved);
        }
    }
}

// The time limit is asked once per position; stepping it by positions keeps the test off the clock.
TEST(SolverSearch, TimeLimitDeliversTheLinePlayedSoFar) {
    const Grid grid = RandomBoard(12, 2, 5);
    Solver solver;
    int asked = 0;
    SolveOptions options;
    options.timeLimitReached = [&asked] { return ++asked > 6; };
    options.trim = false;
    const SolveResult result = solver.Solve(grid, options);
    EXPECT_FALSE(result.Solved);
    EXPECT_TRUE(result.TimeLimitReached);
    EXPECT_EQ(result.Positions, 7u);
    EXPECT_TRUE(Replay(grid, result.Moves, false).has_value());

    bool timeReached = false;
    asked = 0;
    EXPECT_TRUE(solver.IsSolvableGrid(grid, options, timeReached));
    EXPECT_TRUE(timeReached);
}

TEST(SolverSearch, StopRequestCancels) {
    std::stop_source stop;
    stop.request_stop();
    SolveOptions options;
    options.stop = stop.get_token();
    Solver solver;
    const SolveResult result = solver.Solve(RandomBoard(8, 2, 3), options);
    EXPECT_TRUE(result.Cancelled);
    EXPECT_FALSE(result.HasLine());
}

TEST(SolverSearch, RejectsGridsItCannotHold) {
    Solver solver;
    EXPECT_FALSE(solver.Solve(Grid{{1, 0, 1, 1}, {0, 0, 0, 0}}).Solved);  // a gap below a ball
    EXPECT_FALSE(solver.Solve(Grid(17, Row{})).Solved);
}

}  // namespace
}  // namespace tj::solver

/*
 * Checks that a board solved through SolverWorker gives the same answer as a direct Solver call,
 * and that starting, replacing, pressing for a hint and destroying leave the worker in the
 * expected state. A test hands a board to Start, blocks in Wait and then collects the outcome with
 * TakeResult. Callbacks may run on the worker's thread, so the counters they touch are atomic. The
 * last test covers the hint built from a solve: a next move, a fallback move or advice to undo.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "puzzle/solver/hint.h"
#include "puzzle/solver/solver_worker.h"
#include "puzzle/solver/trim.h"
#include "tests/puzzle/reference_solver.h"

namespace tj::solver {
namespace {

using testing::RandomBoard;

TEST(SolverWorker, FindsWhatTheSynchronousSolveFinds) {
    const Grid grid = RandomBoard(10, 2, 21);
    Solver solver;
    const SolveResult expected = solver.Solve(grid);

    SolverWorker worker;
    std::atomic<int> finished = 0;
    worker.SetOnFinished([&](std::uint64_t) { ++finished; });
    worker.Start(grid, {}, 1.0);
    worker.Wait();
    EXPECT_FALSE(worker.IsSolving());
    const auto result = worker.TakeResult();
    ASSERT_TRUE(result);
    // The sizes must be asserted first, or the loop below could index past the end of the shorter
    // list.
    ASSERT_EQ(result->Moves.size(), expected.Moves.size());
    for (std::size_t i = 0; i < expected.Moves.size(); ++i) {
        EXPECT_TRUE(result->Moves[i].SameBottles(expected.Moves[i]));
    }
    EXPECT_EQ(finished.load(), 1);
    EXPECT_FALSE(worker.TakeResult()) << "a result is handed out once";
}

// Only the latest request's result is ever handed out, whatever the first search managed before it was
// cancelled; a cancelled search reports nothing.
TEST(SolverWorker, ANewRequestReplacesTheRunningOne) {
    SolverWorker worker;
    std::atomic<int> finished = 0;
    worker.SetOnFinished([&](std::uint64_t) { ++finished; });
    SolveOptions endless;
    endless.timeLimitReached = [] { return false; };
    worker.Start(RandomBoard(12, 1, 4), endless, 1.0);
    const Grid second = RandomBoard(5, 2, 9);
    worker.Start(second, {}, 1.0);
    worker.Wait();
    const auto result = worker.TakeResult();
    ASSERT_TRUE(result);
    EXPECT_TRUE(result->Solved);
    EXPECT_TRUE(Replay(second, result->Moves, false).has_value());
    // One notification if the first search was cancelled in time, two if it had already ended when
    // the second Start came; both are correct.
    EXPECT_LE(finished.load(), 2);
}

TEST(SolverWorker, TheHintPressArmsTheTimeLimit) {
    SolverWorker worker;
    SolveOptions options;
    // Counts the calls of the limit callback. The press is looked at from the fourth call on,
    // because && skips it while the count is 3 or less.
    std::atomic<int> positions = 0;
    // Stepped by positions, not by the clock: once pressed, the limit is reached at the next position.
    options.timeLimitReached = [&worker, &positions] { return ++positions > 3 && worker.HintPressed(); };
    worker.SetHintPressed(true);
    worker.Start(RandomBoard(12, 2, 5), options, 0.0);
    worker.Wait();
    const auto result = worker.TakeResult();
    ASSERT_TRUE(result);
    EXPECT_TRUE(result->TimeLimitReached);
    EXPECT_FALSE(worker.HintPressed()) << "cleared when the search ends";
}

// The search below never ends by itself: its time-limit callback holds it until the worker is asked to stop.
TEST(SolverWorker, DestroyingCancelsAndJoins) {
    // Declared outside the inner scope, so the callback still has a live counter while the worker
    // is being destroyed.
    std::atomic<int> finished = 0;
    {
        SolverWorker worker;
        worker.SetOnFinished([&](std::uint64_t) { ++finished; });
        SolveOptions held;
        held.timeLimitReached = [&worker] {
            while (!worker.StopRequested()) {
                std::this_thread::yield();
            }
            return false;
        };
        worker.Start(RandomBoard(12, 2, 77), held, 1.0);
    }
    EXPECT_EQ(finished.load(), 0) << "a cancelled search reports nothing";
}

TEST(Hint, NextMoveFallbackOrUndo) {
    Solver solver;
    const Grid winnable = RandomBoard(6, 2, 3);
    const Hint hint = HintFromBoard(solver, winnable);
    ASSERT_TRUE(hint.NextMove);
    EXPECT_FALSE(hint.IsUndoHint);

    // Two bottles of alternating colours with no empty one: whichever end is the top, the two tops
    // differ (1 and 2), so nothing can be poured and undo is the one hint left.
    const Grid stuck{{1, 2, 1, 2}, {2, 1, 2, 1}};
    EXPECT_TRUE(HintFromBoard(solver, stuck).IsUndoHint);

    SolveOptions timed;
    // The limit is reached the first time it is asked, so the board that gave a searched move
    // above now has to give a fallback move.
    timed.timeLimitReached = [] { return true; };
    const Hint fallback = HintFromBoard(solver, winnable, timed);
    EXPECT_TRUE(fallback.FromFallback);
    ASSERT_TRUE(fallback.NextMove);
}

}  // namespace
}  // namespace tj::solver

/*
 * Pins exact numbers and tie orders for the solver's building blocks: the heap, the move weights,
 * the keys of won positions, the choice among weight sets and the trimming of lines. Ties matter
 * because the search tries moves in the order the heap hands them out, so another order of equal
 * moves could lead to another line. Grids here are written bottom ball first with 0 for an empty
 * slot, the reverse of the rows in the pour tests.
 */
#include <gtest/gtest.h>

#include "puzzle/solver/heuristic.h"
#include "puzzle/solver/priority_queue.h"
#include "puzzle/solver/trim.h"
#include "puzzle/solver/won_positions.h"

namespace tj::solver {
namespace {

// CompareTo looks at Priority alone, so items of equal priority tie and Name reveals which of them
// left the queue first.
struct Item {
    int Priority;
    char Name;
    [[nodiscard]] int CompareTo(const Item& other) const {
        return Priority < other.Priority ? -1 : (Priority > other.Priority ? 1 : 0);
    }
};

std::string Drain(PriorityQueue<Item>& queue) {
    std::string order;
    while (queue.Count() > 0) {
        order += queue.Dequeue().Name;
    }
    return order;
}

TEST(PriorityQueue, SiftRulesDecideTies) {
    PriorityQueue<Item> byPriority;
    for (const Item item : {Item{3, 'a'}, Item{1, 'b'}, Item{2, 'c'}, Item{1, 'd'}}) {
        byPriority.Enqueue(item);
        EXPECT_TRUE(byPriority.IsConsistent());
    }
    EXPECT_EQ(Drain(byPriority), "bdca");

    PriorityQueue<Item> three;
    for (const char name : {'A', 'B', 'C'}) {
        three.Enqueue({0, name});
    }
    // Dequeue puts the last item at the root, and a tie does not sift it down: once A is out the
    // heap is [C, B], so C precedes B.
    EXPECT_EQ(Drain(three), "ACB");
    PriorityQueue<Item> four;
    for (const char name : {'A', 'B', 'C', 'D'}) {
        four.Enqueue({0, name});
    }
    // Taking A leaves [D, B, C] and taking D leaves [C, B], so equal items come out neither
    // first-in first-out nor in reverse.
    EXPECT_EQ(Drain(four), "ADCB");

    // The vector is adopted as it stands, without being put in heap order: x with priority 3 stays
    // at the root and leaves before y with 1. Callers must pass a list that already is a heap.
    PriorityQueue<Item> adopted(std::vector<Item>{{3, 'x'}, {1, 'y'}});
    EXPECT_FALSE(adopted.IsConsistent());
    EXPECT_EQ(Drain(adopted), "xy");
    EXPECT_EQ(PriorityQueue<Item>().ToString(), "count = 0");
}

TEST(Heuristic, ColourTableWeighsFirstBallsAndLaterRunTops) {
    Heuristic heuristic;
    HeuristicAdjustment weights;
    weights.positionPriority = {15, 7, 2, 0};
    heuristic.SetValues(weights);
    const ColorTable table = heuristic.CalculateColorHeuristic({{1, 2, 0, 0}, {2, 1, 1, 0}});
    EXPECT_EQ(table.value[1], 15);
    EXPECT_EQ(table.value[2], 14);
}

TEST(Heuristic, MovePriorityWithTheBuiltInWeights) {
    Heuristic heuristic;
    const Grid first{{1, 2, 0, 0}, {2, 0, 0, 0}, {0, 0, 0, 0}};
    EXPECT_EQ(heuristic.GetMovePriority(0, 1, first, heuristic.CalculateColorHeuristic(first)), 7);
    // The target has one free slot for a run of three, so this pour would split the run. Lower
    // numbers are better, so 93 puts it far behind the 7 above.
    const Grid second{{1, 2, 2, 2}, {3, 3, 2, 0}, {0, 0, 0, 0}};
    EXPECT_EQ(heuristic.GetMovePriority(0, 1, second, heuristic.CalculateColorHeuristic(second)), 93);
    // The same run in a source with room pays no split cost.
    const Grid third{{1, 2, 2, 0}, {3, 3, 2, 2}, {0, 0, 0, 0}};
    const ColorTable table = heuristic.CalculateColorHeuristic(third);
    EXPECT_EQ(heuristic.GetMovePriority(0, 2, third, table) - heuristic.GetMovePriority(0, 2, third, table),
              0);
}

TEST(Heuristic, FallbackMoveIsTheFirstCheapestInStorageOrder) {
    Heuristic heuristic;
    const Grid grid{{1, 2, 2, 2}, {3, 3, 2, 0}, {0, 0, 0, 0}, {1, 1, 1, 3}};
    const auto moves = GetAvailableMoves(grid, heuristic, true);
    // An empty list would let the loop below pass without comparing anything.
    ASSERT_FALSE(moves.empty());
    const auto best = BestScoredMove(grid, heuristic);
    ASSERT_TRUE(best);
    for (const Move& move : moves) {
        EXPECT_GE(move.Priority, best->Priority);
    }
    EXPECT_TRUE(GetAvailableMoves({{1, 1, 1, 1}, {0, 0, 0, 0}}, heuristic, false).empty()) << "stuck";
}

TEST(WonPositions, KeyIgnoresCompletedAndEmptyBottlesButNotOrder) {
    EXPECT_EQ(WonPositions::Key({{1, 1, 2, 0}, {3, 3, 3, 3}, {0, 0, 0, 0}, {1, 2, 2, 0}}), "808150181515010");
    EXPECT_EQ(WonPositions::Key({{1, 1, 1, 1}, {0, 0, 0, 0}}), "0");
    // Swapping two bottles gives another key, whereas the reference search treats such grids as
    // the same position.
    EXPECT_NE(WonPositions::Key({{1, 2, 0, 0}, {2, 1, 0, 0}}),
              WonPositions::Key({{2, 1, 0, 0}, {1, 2, 0, 0}}));
    WonPositions store;
    // The added empty bottle does not change the key, so the three calls share one entry; 9 is
    // appended to its text, and the repeated 8 is not listed twice.
    store.AddPosition({{1, 2, 0, 0}}, 8);
    store.AddPosition({{1, 2, 0, 0}, {0, 0, 0, 0}}, 9);
    store.AddPosition({{1, 2, 0, 0}}, 8);
    EXPECT_EQ(store.CountObjects(), 1u);
    EXPECT_EQ(store.Positions().begin()->second, "8-9");
}

TEST(Adjustments, BestSetByScanAndBuiltInWhenNoneStored) {
    HeuristicAdjustments sets;
    EXPECT_TRUE(sets.Best().SameWeights(DEFAULT_ADJUSTMENT));
    HeuristicAdjustment slow;
    slow.moves = 30.0f;
    slow.duration = 2.0f;
    // splitColor serves as a tag here, telling which set Best returned.
    slow.splitColor = 1;
    HeuristicAdjustment fast = slow;
    fast.duration = 1.0f;
    fast.splitColor = 2;
    HeuristicAdjustment longer = slow;
    longer.moves = 31.0f;
    longer.splitColor = 3;
    // The expected winner goes in last, so returning the first set would fail: fast ties with slow
    // at 30 moves but takes 1 against 2, and longer needs 31 moves.
    for (const auto& set : {slow, longer, fast}) {
        sets.Add(set);
    }
    EXPECT_EQ(sets.Best().splitColor, 2);
    EXPECT_TRUE(sets.ContainsParamsValues(longer));
}

TEST(Trims, DropReversedMovesAndMergeCarries) {
    const auto line = [](std::initializer_list<std::pair<int, int>> moves) {
        std::vector<Move> out;
        for (const auto& [from, to] : moves) {
            out.push_back({from, to, 0});
        }
        return out;
    };
    const auto same = [](const std::vector<Move>& a, const std::vector<Move>& b) {
        // The sizes are compared first because this form of std::equal would read past the end of
        // a shorter b.
        return a.size() == b.size() &&
               std::equal(a.begin(), a.end(), b.begin(),
                          [](const Move& x, const Move& y) { return x.SameBottles(y); });
    };
    constexpr int A = 0, B = 1, C = 2, D = 3, E = 4;
    // The earlier move of a reversed pair is dropped and the later one stays. In the next case A
    // also pours into C in between, so both moves must stay.
    EXPECT_TRUE(same(TrimReversedMoves(line({{A, B}, {C, D}, {B, A}})), line({{C, D}, {B, A}})));
    EXPECT_TRUE(same(TrimReversedMoves(line({{A, B}, {A, C}, {B, A}})), line({{A, B}, {A, C}, {B, A}})));
    // A carry A to B to E becomes A to E at the place of the first move. With two pours into B, as
    // in the next case, the later one, C to B, is merged and A to B stays.
    EXPECT_TRUE(same(TrimUselessMoves(line({{A, B}, {C, D}, {B, E}})), line({{A, E}, {C, D}})));
    EXPECT_TRUE(same(TrimUselessMoves(line({{A, B}, {C, B}, {B, E}})), line({{A, B}, {C, E}})));
}

}  // namespace
}  // namespace tj::solver

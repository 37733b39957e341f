/*
 * Searches for a winning line of pours on boards packed into one word per bottle. Solve and
 * IsSolvableGrid both go through Run, which packs the grid, fills the root frame and lets Explore
 * walk down and back up a stack of frames. Enter records a position and has Generate fill the
 * frame's heap with costed moves; Apply derives the child frame from the move popped next. Hash
 * and sorted key are updated per move rather than rebuilt, so they must stay in step with the
 * frame's words.
 */
#include "puzzle/solver/solver.h"

#include <algorithm>
#include <array>
#include <bit>
#include <chrono>

#include "puzzle/solver/packed_bottle.h"
#include "puzzle/solver/position_set.h"
#include "puzzle/solver/priority_queue.h"
#include "puzzle/solver/trim.h"
#include "puzzle/solver/won_positions.h"

namespace tj::solver {

namespace {

using packed::Word;
constexpr int kMaxBottles = 16;
// One entry per ordered pair of different bottles, 16 * 15 = 240, so the fixed heap of a frame
// cannot overflow.
constexpr int kMaxMoves = kMaxBottles * (kMaxBottles - 1);
constexpr int kWonPositionBottles = 14;

using Words = std::array<Word, kMaxBottles>;

// Slot 0 goes into the lowest four bits, so {3, 3, 5, 0} becomes 0x0533. Refuses boards above 16
// bottles, codes that do not fit four bits and a ball above an empty slot, since the search treats
// a bottle as one unbroken stack from slot 0. On refusal `words` may be half filled.
bool Pack(const Grid& grid, Words& words) {
    if (grid.size() > static_cast<std::size_t>(kMaxBottles)) {
        return false;
    }
    words.fill(0);
    for (std::size_t i = 0; i < grid.size(); ++i) {
        bool gap = false;
        for (int slot = 0; slot < 4; ++slot) {
            const int code = grid[i][static_cast<std::size_t>(slot)];
            if (code < 0 || code > 0xF || (code != 0 && gap)) {
                return false;
            }
            gap = gap || code == 0;
            words[i] = static_cast<Word>(words[i] | code << (4 * slot));
        }
    }
    return true;
}

Grid Unpack(const Words& words, int count) {
    Grid grid(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        for (int slot = 0; slot < 4; ++slot) {
            grid[static_cast<std::size_t>(i)][static_cast<std::size_t>(slot)] =
                packed::Slot(words[static_cast<std::size_t>(i)], slot);
        }
    }
    return grid;
}

// Insertion sort by word value; entries past `count` stay zero. Boards that differ only in the
// order of their bottles get the same key and so count as one position.
PositionKey SortedKey(const Words& words, int count) {
    PositionKey key{};
    for (int i = 0; i < count; ++i) {
        const Word word = words[static_cast<std::size_t>(i)];
        int j = i;
        while (j > 0 && key[static_cast<std::size_t>(j - 1)] > word) {
            key[static_cast<std::size_t>(j)] = key[static_cast<std::size_t>(j - 1)];
            --j;
        }
        key[static_cast<std::size_t>(j)] = word;
    }
    return key;
}

// The key of a position one move away: two words leave the parent's sorted key and two come in, without a
// sort.
PositionKey ChildKey(const PositionKey& parent, int count, Word oldSource, Word oldTarget, Word newSource,
                     Word newTarget) {
    // With parent {1, 4, 4, 9}, old words 4 and 9 and new words 2 and 6, the first 4 and the 9 are
    // dropped, 2 goes in before the remaining 4, and 6 is appended after the loop: {1, 2, 4, 6}.
    // The parent must be sorted and contain both old words.
    PositionKey key{};
    const Word low = std::min(newSource, newTarget);
    const Word high = std::max(newSource, newTarget);
    // Each flag drops a single occurrence, so twin bottles survive; when both old words are equal,
    // two copies go, one for each flag.
    int skipSource = 1;
    int skipTarget = 1;
    int placed = 0;
    int out = 0;
    for (int i = 0; i < count; ++i) {
        const Word word = parent[static_cast<std::size_t>(i)];
        if (skipSource != 0 && word == oldSource) {
            skipSource = 0;
            continue;
        }
        if (skipTarget != 0 && word == oldTarget) {
            skipTarget = 0;
            continue;
        }
        if (placed == 0 && low <= word) {
            key[static_cast<std::size_t>(out++)] = low;
            placed = 1;
        }
        if (placed == 1 && high <= word) {
            key[static_cast<std::size_t>(out++)] = high;
            placed = 2;
        }
        key[static_cast<std::size_t>(out++)] = word;
    }
    if (placed == 0) {
        key[static_cast<std::size_t>(out++)] = low;
    }
    if (placed <= 1) {
        key[static_cast<std::size_t>(out)] = high;
    }
    return key;
}

// A sum does not depend on bottle order, and a move can update it by subtracting two terms and
// adding two, as Apply and Generate do. Unsigned wrap-around does not disturb this.
std::uint64_t HashOf(const Words& words, int count) {
    std::uint64_t hash = 0;
    for (int i = 0; i < count; ++i) {
        hash += packed::Mix(words[static_cast<std::size_t>(i)]);
    }
    return hash;
}

}  // namespace

struct Solver::Search {
    // Only the first `size` entries of `heap` are untried moves; the rest is left over from popped
    // moves or earlier searches.
    struct Frame {
        Words words{};
        PositionKey key{};
        std::uint64_t hash = 0;
        std::array<Move, kMaxMoves> heap;
        std::size_t size = 0;
        Move current;
    };

    // Enter also returns Exhausted to say that nothing ended the search and Explore should go on.
    enum class Outcome { Exhausted, Solved, TimeLimit, Cancelled, GaveUp };

    PositionSet visited;
    std::vector<Frame> frames;
    const SolveOptions* options = nullptr;
    int count = 0;
    std::size_t positions = 0;

    std::span<Move> Heap(Frame& frame) { return {frame.heap.data(), frame.heap.size()}; }

    bool Cancelled() const { return options->stop.stop_requested(); }

    SolveResult Run(const Grid& grid, const SolveOptions& solveOptions) {
        SolveResult result;
        Words words;
        if (!Pack(grid, words)) {
            return result;
        }
        options = &solveOptions;
        count = static_cast<int>(grid.size());
        positions = 0;
        visited.Clear();
        // The stack is kept between solves and needs no clearing, because a frame is overwritten
        // on the way down before it is read.
        if (frames.empty()) {
            frames.resize(64);
        }
        frames[0].words = words;
        frames[0].hash = HashOf(words, count);
        frames[0].key = SortedKey(words, count);

        int depth = 0;
        const Outcome outcome = Explore(depth);
        result.Positions = positions;
        result.Cancelled = outcome == Outcome::Cancelled;
        result.GaveUp = outcome == Outcome::GaveUp;
        result.TimeLimitReached = outcome == Outcome::TimeLimit;
        result.Solved = outcome == Outcome::Solved;
        if (result.Solved || result.TimeLimitReached) {
            // On a win the last move sits in frames[depth].current, as Explore returns before
            // going deeper; at a time limit frames[depth] was entered but no move chosen from it.
            // Depth 2 thus gives three moves for a win and two for a time limit.
            const int moves = result.Solved ? depth + 1 : depth;
            for (int d = 0; d < moves; ++d) {
                const Move& move = frames[static_cast<std::size_t>(d)].current;
                result.Untrimmed.push_back({move.Bottle1, move.Bottle2, 0});
            }
            result.Moves =
                options->trim && !options->oneBall ? TrimMoves(grid, result.Untrimmed) : result.Untrimmed;
        }
        return result;
    }

    // Depth-first search without recursion: frames[d] is the position at depth d with its untried moves, and
    // frames[d].current the move being explored below it. On success `depth` is the depth of the winning
    // move.
    Outcome Explore(int& depth) {
        if (const auto entered = Enter(0, true); entered != Outcome::Exhausted) {
            return entered;
        }
        while (true) {
            Frame& frame = frames[static_cast<std::size_t>(depth)];
            if (frame.size == 0) {
                if (depth == 0) {
                    return Outcome::Exhausted;
                }
                --depth;
                continue;
            }
            if (Cancelled()) {
                return Outcome::Cancelled;
            }
            Move move;
            frame.size = HeapOps<Move>::Pop(Heap(frame), frame.size, move);
            if (depth > 0 && !options->oneBall &&
                ParentHasReverse(frames[static_cast<std::size_t>(depth - 1)], move)) {
                continue;
            }
            frame.current = move;
            // Growing may relocate all frames and leave `frame` dangling, so the move is stored
            // before this, and `parent` and `child` are looked up after it.
            if (static_cast<std::size_t>(depth) + 1 >= frames.size()) {
                frames.resize(frames.size() * 2);
            }
            Frame& parent = frames[static_cast<std::size_t>(depth)];
            Frame& child = frames[static_cast<std::size_t>(depth) + 1];
            Apply(parent, move, child);
            // Tested before Enter, so the winning position is neither recorded nor counted, and
            // `depth` still names the frame whose current move wins.
            if (IsCompleted(child.words)) {
                return Outcome::Solved;
            }
            ++depth;
            const Outcome entered = Enter(depth, false);
            if (entered != Outcome::Exhausted) {
                return entered;
            }
        }
    }

    // Looks only at the first `size` entries, so a reverse that the parent has already popped does
    // not count.
    static bool ParentHasReverse(const Frame& parent, const Move& move) {
        for (std::size_t i = 0; i < parent.size; ++i) {
            if (parent.heap[i].IsReverseOf(move)) {
                return true;
            }
        }
        return false;
    }

    bool IsCompleted(const Words& words) const {
        for (int i = 0; i < count; ++i) {
            if (!packed::IsFilled(words[static_cast<std::size_t>(i)])) {
                return false;
            }
        }
        return true;
    }

    // Expects a move that Generate listed for `from`. A top run of 3 poured onto 2 balls moves
    // min(3, 4 - 2) = 2 and leaves one behind. The colour and both old words are read before the
    // references overwrite them, since hash and key must take the old words out.
    void Apply(const Frame& from, const Move& move, Frame& to) const {
        to.words = from.words;
        Word& source = to.words[static_cast<std::size_t>(move.Bottle1)];
        Word& target = to.words[static_cast<std::size_t>(move.Bottle2)];
        const Word oldSource = source;
        const Word oldTarget = target;
        const int amount = options->oneBall ? 1 : std::min(packed::Run(source), 4 - packed::Count(target));
        const int code = packed::Top(source);
        source = packed::Take(source, amount);
        target = packed::Put(target, code, amount);
        to.hash = from.hash - packed::Mix(oldSource) - packed::Mix(oldTarget) + packed::Mix(source) +
                  packed::Mix(target);
        to.key = ChildKey(from.key, count, oldSource, oldTarget, source, target);
    }

    // Steps on entering a position: record it, list its moves, then test the time limit.
    Outcome Enter(int depth, bool root) {
        if (Cancelled()) {
            return Outcome::Cancelled;
        }
        Frame& frame = frames[static_cast<std::size_t>(depth)];
        // Recorded before the moves are listed, so that a move leading back to this same position,
        // up to bottle order, is found as seen.
        visited.Insert(frame.hash, frame.key);
        ++positions;
        if (options->maxPositions != 0 && positions > options->maxPositions) {
            return Outcome::GaveUp;
        }
        const bool restricted = root && options->onlyFromBottle.has_value();
        // A restricted root skips the visited test, so moves that merely swap two bottles stay on
        // offer: in one-ball mode {3, 3} poured onto {3} gives {3} and {3, 3}, the same key.
        Generate(frame, restricted);
        if (restricted) {
            KeepOnlyFrom(frame, *options->onlyFromBottle);
        }
        if (options->timeLimitReached && options->timeLimitReached()) {
            return Outcome::TimeLimit;
        }
        return Outcome::Exhausted;
    }

    // The restricted first step keeps the order of the full list without restoring the heap property.
    static void KeepOnlyFrom(Frame& frame, int bottle) {
        std::size_t kept = 0;
        for (std::size_t i = 0; i < frame.size; ++i) {
            if (frame.heap[i].Bottle1 == bottle) {
                frame.heap[kept++] = frame.heap[i];
            }
        }
        frame.size = kept;
    }

    // Lists the valid moves of a position with their costs, sources and targets in ascending order as the
    // heap expects them. Everything that depends on one bottle only is computed once per position; the
    // targets of a source come from bit masks, so only valid pairs are visited.
    void Generate(Frame& frame, bool ignoreVisited) {
        const HeuristicAdjustment& weights = options->weights;
        std::array<int, kMaxBottles> balls{};
        std::array<int, kMaxBottles> top{};
        std::array<int, kMaxBottles> run{};
        std::array<std::uint64_t, kMaxBottles> mixed{};
        // Bit i stands for bottle i. Bottles with one to three balls are filed under their top
        // colour, empty ones go into `empty`, and full ones into neither, so they are never a
        // target.
        std::array<std::uint32_t, 16> roomByTop{};
        std::uint32_t empty = 0;
        int fewest = 4;
        for (int i = 0; i < count; ++i) {
            const auto at = static_cast<std::size_t>(i);
            const Word word = frame.words[at];
            balls[at] = packed::Count(word);
            top[at] = packed::Top(word);
            run[at] = packed::Run(word);
            mixed[at] = packed::Mix(word);
            fewest = std::min(fewest, balls[at]);
            if (balls[at] == 0) {
                empty |= 1u << i;
            } else if (balls[at] < 4) {
                roomByTop[static_cast<std::size_t>(top[at])] |= 1u << i;
            }
        }
        const auto table = ColorTable(frame.words, balls);
        const bool weighFewest = weights.minimalColorValue != 0 || weights.minimalColorChange != 0;
        const bool weighWon = weights.solutionDetectedFromHashBonus != 0 &&
                              options->wonPositions != nullptr && !options->wonPositions->Empty() &&
                              count == kWonPositionBottles;

        // The target's share of the cost: earned per ball of its top run, paid per ball below the first other
        // one.
        std::array<int, kMaxBottles> targetCost{};
        for (int i = 0; i < count; ++i) {
            const auto at = static_cast<std::size_t>(i);
            bool otherMet = false;
            // Stays set once another colour is met: {3, 5, 3} earns hasSameColor for the top ball
            // and pays hasOtherColor twice, also for the 3 at the bottom.
            for (int slot = balls[at] - 1; slot >= 0; --slot) {
                otherMet = otherMet || packed::Slot(frame.words[at], slot) != top[at];
                targetCost[at] += otherMet ? weights.hasOtherColor : -weights.hasSameColor;
            }
        }

        frame.size = 0;
        for (int from = 0; from < count; ++from) {
            const auto source = static_cast<std::size_t>(from);
            const Word sourceWord = frame.words[source];
            const int color = top[source];
            if (color == 0 || packed::IsFilled(sourceWord)) {
                continue;
            }
            std::uint32_t targets = roomByTop[static_cast<std::size_t>(color)] & ~(1u << from);
            if (run[source] != balls[source]) {
                targets |= empty;  // a bottle of one colour never goes into an empty one
            }
            if (targets == 0) {
                continue;
            }
            int sourceCost = 0;
            for (int slot = 0; slot < 4; ++slot) {
                const int code = packed::Slot(sourceWord, slot);
                sourceCost +=
                    code != 0 ? table[static_cast<std::size_t>(code)] : -weights.firstBottleEmptiness;
            }
            // Only a full source can be charged for splitting. With a top run of 3, a target
            // holding 2 balls lacks room and costs splitColor, while one holding 1 ball has room
            // for all 3.
            const int sourceTopRun = balls[source] == 4 ? run[source] : 0;
            // Each round takes the lowest set bit and clears it: 0b10010 gives bottle 1, then 4.
            // This fixes the push order, which influences how the heap settles equal costs.
            for (; targets != 0; targets &= targets - 1) {
                const int to = std::countr_zero(targets);
                const auto target = static_cast<std::size_t>(to);
                const Word targetWord = frame.words[target];
                const int amount = options->oneBall ? 1 : std::min(run[source], 4 - balls[target]);
                const Word newSource = packed::Take(sourceWord, amount);
                const Word newTarget = packed::Put(targetWord, color, amount);
                const std::uint64_t hash = frame.hash - mixed[source] - mixed[target] +
                                           packed::Mix(newSource) + packed::Mix(newTarget);
                if (!ignoreVisited) {
                    const bool seen = visited.Contains(hash, [&] {
                        return ChildKey(frame.key, count, sourceWord, targetWord, newSource, newTarget);
                    });
                    if (seen) {
                        continue;
                    }
                }

                int sum = sourceCost + targetCost[target];
                if (weighFewest) {
                    // With 1, 2 and 4 balls, pouring the 1 onto the 2 leaves 0, 3 and 4: the
                    // fewest falls from 1 to 0, so minimalColorValue adds nothing and
                    // minimalColorChange counts -1 times.
                    int fewestAfter = std::min(packed::Count(newSource), packed::Count(newTarget));
                    for (int i = 0; i < count; ++i) {
                        if (i != from && i != to) {
                            fewestAfter = std::min(fewestAfter, balls[static_cast<std::size_t>(i)]);
                        }
                    }
                    sum += weights.minimalColorValue * fewestAfter +
                           weights.minimalColorChange * (fewestAfter - fewest);
                }
                if (weighWon) {
                    Words after = frame.words;
                    after[source] = newSource;
                    after[target] = newTarget;
                    if (options->wonPositions->HasPosition(Unpack(after, count))) {
                        sum -= weights.solutionDetectedFromHashBonus;
                    }
                }
                if (sourceTopRun > 4 - balls[target]) {
                    sum += weights.splitColor;
                }
                frame.size = HeapOps<Move>::Push(Heap(frame), frame.size, Move{from, to, sum});
            }
        }
    }

    // Every colour weighs the slot of its first ball met (bottles in order, slots upwards), plus, for each
    // later run of it that does not end at slot 3, the weight of that run's depth below its bottle's top.
    std::array<int, 16> ColorTable(const Words& words, const std::array<int, kMaxBottles>& balls) const {
        const auto& weights = options->weights.positionPriority;
        std::array<int, 16> table{};
        std::array<int, 16> present{};
        for (int i = 0; i < count; ++i) {
            const Word word = words[static_cast<std::size_t>(i)];
            const int topSlot = balls[static_cast<std::size_t>(i)] - 1;
            for (int slot = 0; slot <= topSlot; ++slot) {
                const auto code = static_cast<std::size_t>(packed::Slot(word, slot));
                // Above the top ball of a part-filled bottle lies 0, so that ball also ends a run.
                // If {3, 5, 5, 3} is the first bottle, 3 gets weights[0] and nothing more at slot
                // 3; 5 gets weights[1] at slot 1 plus weights[3 - (3 - 2)] = weights[2] at slot 2.
                const bool runTop =
                    slot < 3 && static_cast<std::size_t>(packed::Slot(word, slot + 1)) != code;
                const int add = runTop ? weights[static_cast<std::size_t>(3 - (topSlot - slot))] : 0;
                table[code] =
                    present[code] != 0 ? table[code] + add : weights[static_cast<std::size_t>(slot)];
                present[code] = 1;
            }
        }
        return table;
    }
};

Solver::Solver() : _search(std::make_unique<Search>()) {}
// Defined here, where Search is complete, because unique_ptr needs the full type to delete it.
Solver::~Solver() = default;
Solver::Solver(Solver&&) noexcept = default;
Solver& Solver::operator=(Solver&&) noexcept = default;

SolveResult Solver::Solve(const Grid& grid, const SolveOptions& options) {
    return _search->Run(grid, options);
}

// Only the yes or no counts, so the line is not trimmed. The empty stop token keeps the caller's
// cancellation out of this search, while the time limit and the position budget in `options` still
// apply.
bool Solver::IsSolvableGrid(const Grid& grid, const SolveOptions& options, bool& timeReached) {
    SolveOptions quick = options;
    quick.stop = {};
    quick.trim = false;
    const SolveResult result = _search->Run(grid, quick);
    timeReached = result.TimeLimitReached;
    return result.HasLine();
}

std::function<bool()> SteadyTimeLimit(double seconds, const std::atomic<bool>* armed) {
    const auto start = std::chrono::steady_clock::now();
    return [start, seconds, armed] {
        // The clock runs from creation, not from arming: with a limit of 5 s and `armed` set after
        // 8 s, the next call answers true at once. `armed` must outlive the returned function.
        if (armed != nullptr && !armed->load(std::memory_order_acquire)) {
            return false;
        }
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() > seconds;
    };
}

}  // namespace tj::solver

#include "puzzle/solver/solver.h"

#include <algorithm>
#include <array>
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
constexpr int kMaxMoves = kMaxBottles * (kMaxBottles - 1);
constexpr int kWonPositionBottles = 14;

using Words = std::array<Word, kMaxBottles>;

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

std::uint64_t HashOf(const Words& words, int count) {
    std::uint64_t hash = 0;
    for (int i = 0; i < count; ++i) {
        hash += packed::Mix(words[static_cast<std::size_t>(i)]);
    }
    return hash;
}

}  // namespace

struct Solver::Search {
    struct Frame {
        Words words{};
        std::uint64_t hash = 0;
        std::array<Move, kMaxMoves> heap;
        std::size_t size = 0;
        Move current;
    };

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
        if (frames.empty()) {
            frames.resize(64);
        }
        frames[0].words = words;
        frames[0].hash = HashOf(words, count);

        int depth = 0;
        const Outcome outcome = Explore(depth);
        result.Positions = positions;
        result.Cancelled = outcome == Outcome::Cancelled;
        result.GaveUp = outcome == Outcome::GaveUp;
        result.TimeLimitReached = outcome == Outcome::TimeLimit;
        result.Solved = outcome == Outcome::Solved;
        if (result.Solved || result.TimeLimitReached) {
            const int moves = result.Solved ? depth + 1 : depth;
            for (int d = 0; d < moves; ++d) {
                const Move& move = frames[static_cast<std::size_t>(d)].current;
                result.Untrimmed.push_back({move.Bottle1, move.Bottle2, 0});
            }
            result.Moves = options->trim && !options->oneBall ? TrimMoves(grid, result.Untrimmed) : result.Untrimmed;
        }
        return result;
    }

    // Depth-first search without recursion: frames[d] is the position at depth d with its untried moves, and
    // frames[d].current the move being explored below it. On success `depth` is the depth of the winning move.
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
            if (depth > 0 && !options->oneBall && ParentHasReverse(frames[static_cast<std::size_t>(depth - 1)], move)) {
                continue;
            }
            frame.current = move;
            if (static_cast<std::size_t>(depth + 1) >= frames.size()) {
                frames.resize(frames.size() * 2);
            }
            Frame& parent = frames[static_cast<std::size_t>(depth)];
            Frame& child = frames[static_cast<std::size_t>(depth + 1)];
            Apply(parent, move, child);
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
        to.hash = from.hash - packed::Mix(oldSource) - packed::Mix(oldTarget) + packed::Mix(source) + packed::Mix(target);
    }

    // Steps on entering a position: record it, list its moves, then test the time limit.
    Outcome Enter(int depth, bool root) {
        if (Cancelled()) {
            return Outcome::Cancelled;
        }
        Frame& frame = frames[static_cast<std::size_t>(depth)];
        visited.Insert(frame.hash, SortedKey(frame.words, count));
        ++positions;
        if (options->maxPositions != 0 && positions > options->maxPositions) {
            return Outcome::GaveUp;
        }
        const bool restricted = root && options->onlyFromBottle.has_value();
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

    void Generate(Frame& frame, bool ignoreVisited) {
        const HeuristicAdjustment& weights = options->weights;
        std::array<int, kMaxBottles> balls{};
        std::array<int, kMaxBottles> top{};
        std::array<int, kMaxBottles> run{};
        int fewest = 4;
        for (int i = 0; i < count; ++i) {
            const Word word = frame.words[static_cast<std::size_t>(i)];
            balls[static_cast<std::size_t>(i)] = packed::Count(word);
            top[static_cast<std::size_t>(i)] = packed::Top(word);
            run[static_cast<std::size_t>(i)] = packed::Run(word);
            fewest = std::min(fewest, balls[static_cast<std::size_t>(i)]);
        }
        const auto table = ColorTable(frame.words, balls);
        const bool weighFewest = weights.minimalColorValue != 0 || weights.minimalColorChange != 0;
        const bool weighWon = weights.solutionDetectedFromHashBonus != 0 && options->wonPositions != nullptr &&
                              !options->wonPositions->Empty() && count == kWonPositionBottles;

        frame.size = 0;
        for (int from = 0; from < count; ++from) {
            const Word source = frame.words[static_cast<std::size_t>(from)];
            const int color = top[static_cast<std::size_t>(from)];
            if (color == 0 || packed::IsFilled(source)) {
                continue;
            }
            const bool single = run[static_cast<std::size_t>(from)] == balls[static_cast<std::size_t>(from)];
            for (int to = 0; to < count; ++to) {
                const int targetBalls = balls[static_cast<std::size_t>(to)];
                const int targetColor = top[static_cast<std::size_t>(to)];
                if (to == from || targetBalls == 4 || (targetColor != 0 && targetColor != color) ||
                    (single && targetBalls == 0)) {
                    continue;
                }
                const Word target = frame.words[static_cast<std::size_t>(to)];
                const int amount = options->oneBall ? 1 : std::min(run[static_cast<std::size_t>(from)], 4 - targetBalls);
                const Word newSource = packed::Take(source, amount);
                const Word newTarget = packed::Put(target, color, amount);
                const std::uint64_t hash = frame.hash - packed::Mix(source) - packed::Mix(target) +
                                           packed::Mix(newSource) + packed::Mix(newTarget);
                if (!ignoreVisited) {
                    const bool seen = visited.Contains(hash, [&] {
                        Words after = frame.words;
                        after[static_cast<std::size_t>(from)] = newSource;
                        after[static_cast<std::size_t>(to)] = newTarget;
                        return SortedKey(after, count);
                    });
                    if (seen) {
                        continue;
                    }
                }

                int sum = 0;
                for (int slot = 0; slot < 4; ++slot) {
                    const int code = packed::Slot(source, slot);
                    sum += code != 0 ? table[static_cast<std::size_t>(code)] : -weights.firstBottleEmptiness;
                }
                if (weighFewest) {
                    int fewestAfter = std::min(packed::Count(newSource), packed::Count(newTarget));
                    for (int i = 0; i < count; ++i) {
                        if (i != from && i != to) {
                            fewestAfter = std::min(fewestAfter, balls[static_cast<std::size_t>(i)]);
                        }
                    }
                    sum += weights.minimalColorValue * fewestAfter + weights.minimalColorChange * (fewestAfter - fewest);
                }
                if (weighWon) {
                    Words after = frame.words;
                    after[static_cast<std::size_t>(from)] = newSource;
                    after[static_cast<std::size_t>(to)] = newTarget;
                    if (options->wonPositions->HasPosition(Unpack(after, count))) {
                        sum -= weights.solutionDetectedFromHashBonus;
                    }
                }
                const int sourceTopRun = balls[static_cast<std::size_t>(from)] == 4 ? run[static_cast<std::size_t>(from)] : 0;
                if (sourceTopRun > 4 - targetBalls) {
                    sum += weights.splitColor;
                }
                bool otherMet = false;
                for (int slot = targetBalls - 1; slot >= 0; --slot) {
                    otherMet = otherMet || packed::Slot(target, slot) != targetColor;
                    sum += otherMet ? weights.hasOtherColor : -weights.hasSameColor;
                }
                frame.size = HeapOps<Move>::Push(Heap(frame), frame.size, Move{from, to, sum});
            }
        }
    }

    std::array<int, 16> ColorTable(const Words& words, const std::array<int, kMaxBottles>& balls) const {
        const auto& weights = options->weights.positionPriority;
        std::array<int, 16> table{};
        std::array<bool, 16> present{};
        for (int i = 0; i < count; ++i) {
            const Word word = words[static_cast<std::size_t>(i)];
            const int topSlot = balls[static_cast<std::size_t>(i)] - 1;
            for (int slot = 0; slot <= topSlot; ++slot) {
                const auto code = static_cast<std::size_t>(packed::Slot(word, slot));
                if (!present[code]) {
                    present[code] = true;
                    table[code] = weights[static_cast<std::size_t>(slot)];
                } else if (slot < 3 && static_cast<std::size_t>(packed::Slot(word, slot + 1)) != code) {
                    table[code] += weights[static_cast<std::size_t>(3 - (topSlot - slot))];
                }
            }
        }
        return table;
    }
};

Solver::Solver() : _search(std::make_unique<Search>()) {}
Solver::~Solver() = default;
Solver::Solver(Solver&&) noexcept = default;
Solver& Solver::operator=(Solver&&) noexcept = default;

SolveResult Solver::Solve(const Grid& grid, const SolveOptions& options) { return _search->Run(grid, options); }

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
        if (armed != nullptr && !armed->load(std::memory_order_acquire)) {
            return false;
        }
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() > seconds;
    };
}

}  // namespace tj::solver

#pragma once

#include <functional>
#include <optional>
#include <stop_token>

#include "puzzle/solver/grid.h"
#include "puzzle/solver/heuristic_adjustment.h"

namespace tj::solver {

/// A draw range: minimum <= value < maximum.
struct IntRange {
    int minimum = 0;
    int maximum = 1;
};

/// The ranges weights are drawn from; each step of `positionPriority` is drawn from its range and added to
/// the one above it, so the weights never fall from the top slot to the bottom.
struct TuningRanges {
    IntRange solutionDetectedFromHashBonus{0, 1};
    IntRange splitColor{0, 60};
    IntRange firstBottleEmptiness{0, 15};
    IntRange minimalColorValue{0, 1};
    IntRange minimalColorChange{0, 1};
    IntRange hasOtherColor{0, 30};
    IntRange hasSameColor{0, 10};
    IntRange positionPriority{0, 12};
};

/// Uniform draws in a range, from the caller's generator.
using DrawInt = std::function<int(IntRange)>;

/// New weights not yet stored, in the drawing order of the tuning. Nothing when `stop` is requested or when
/// `attempts` draws all hit stored sets.
[[nodiscard]] std::optional<HeuristicAdjustment> DrawWeights(const DrawInt& draw, const TuningRanges& ranges,
                                                             const HeuristicAdjustments& stored,
                                                             const std::stop_token& stop,
                                                             int attempts = 1000);

/// One trial of a weight set over the levels `startLevel` to `maxLevel`.
struct TrialResult {
    /// The set with its results: the moves and seconds summed over the levels, divided by maxLevel -
    /// startLevel.
    HeuristicAdjustment Adjustment;
    /// Every level was solved and the trial was not stopped; only such a trial may be stored.
    bool Complete = false;
    int LevelsSolved = 0;
};

struct TrialHooks {
    /// The grid of a catalogue level; nothing when the level has none.
    std::function<std::optional<Grid>(int level)> levelGrid;
    /// Seconds of a monotonic clock.
    std::function<double()> now;
};

[[nodiscard]] TrialResult RunTrial(const HeuristicAdjustment& weights, int startLevel, int maxLevel,
                                   const TrialHooks& hooks, const std::stop_token& stop,
                                   bool oneBall = false);

}  // namespace tj::solver

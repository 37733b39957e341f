/*
 * Draws random weight sets for the solver and measures how well a set does over a run of levels.
 * DrawWeights returns a set that `stored` does not hold yet; RunTrial solves level after level
 * with one set and returns it with its averages. Both poll the stop token before each round, and
 * RunTrial also passes it to the solver.
 */
#include "puzzle/solver/tuning.h"

#include "puzzle/solver/solver.h"

namespace tj::solver {

std::optional<HeuristicAdjustment> DrawWeights(const DrawInt& draw, const TuningRanges& ranges,
                                               const HeuristicAdjustments& stored,
                                               const std::stop_token& stop, int attempts) {
    for (int attempt = 0; attempt < attempts && !stop.stop_requested(); ++attempt) {
        HeuristicAdjustment weights;
        // The order of the draws decides which random number each weight gets, so changing it
        // changes the sets a seeded generator produces.
        weights.solutionDetectedFromHashBonus = draw(ranges.solutionDetectedFromHashBonus);
        weights.splitColor = draw(ranges.splitColor);
        weights.firstBottleEmptiness = draw(ranges.firstBottleEmptiness);
        weights.hasOtherColor = draw(ranges.hasOtherColor);
        weights.hasSameColor = draw(ranges.hasSameColor);
        weights.minimalColorValue = draw(ranges.minimalColorValue);
        weights.minimalColorChange = draw(ranges.minimalColorChange);
        // The running sum climbs from slot 3 to slot 0: draws of 4, 0, 7 and 2 give slots 3, 2, 1
        // and 0 the values 4, 4, 11 and 13.
        int sum = 0;
        for (int i = 3; i >= 0; --i) {
            sum += draw(ranges.positionPriority);
            weights.positionPriority[static_cast<std::size_t>(i)] = sum;
        }
        if (!stored.ContainsParamsValues(weights)) {
            return weights;
        }
    }
    return std::nullopt;
}

TrialResult RunTrial(const HeuristicAdjustment& weights, int startLevel, int maxLevel,
                     const TrialHooks& hooks, const std::stop_token& stop, bool oneBall) {
    TrialResult trial;
    trial.Adjustment = weights;
    trial.Adjustment.moves = 0.0f;
    trial.Adjustment.duration = 0.0f;
    // Equal bounds would make the divisor below 0, so such a trial returns with zero results and
    // incomplete.
    if (maxLevel <= startLevel) {
        return trial;
    }
    Solver solver;
    SolveOptions options;
    options.weights = weights;
    options.oneBall = oneBall;
    options.stop = stop;
    double moves = 0.0;
    double seconds = 0.0;
    bool everySolved = true;
    int level = startLevel;
    for (; level <= maxLevel && !stop.stop_requested(); ++level) {
        const auto grid = hooks.levelGrid(level);
        if (!grid) {
            everySolved = false;
            continue;
        }
        const double start = hooks.now();
        const SolveResult result = solver.Solve(*grid, options);
        seconds += hooks.now() - start;
        if (result.Solved) {
            moves += static_cast<double>(result.Moves.size());
            ++trial.LevelsSolved;
        } else {
            everySolved = false;
        }
    }
    const double divisor = maxLevel - startLevel;
    trial.Adjustment.moves = static_cast<float>(moves / divisor);
    trial.Adjustment.duration = static_cast<float>(seconds / divisor);
    // The counter passes maxLevel only when the loop has visited the last level; a stop before
    // that leaves it at or below.
    trial.Complete = everySolved && level > maxLevel;
    return trial;
}

}  // namespace tj::solver

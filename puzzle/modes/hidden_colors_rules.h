#pragma once

#include <functional>
#include <span>
#include <vector>

#include "puzzle/levels/level_records.h"
#include "puzzle/model/bottle_state.h"

namespace tj::hidden {

/// The rules of the hidden-colours mode on one bottle, in codes. `shown` is what the slots show (-1 for a
/// hidden ball), `real` the colours behind them; slot 0 is the bottom. Only the run of equal balls on top
/// shows its colour (in the one-ball mode only the top ball); balls below it are hidden unless the player has
/// already seen them. These are the rules alone; the scene's controller applies them to the live bottles and
/// their views.

/// Which slots a pass changed.
using SlotMask = std::array<bool, 4>;

/// The non-negative remainder of x by m.
[[nodiscard]] constexpr int CustomModulo(int x, int m) {
    return ((x % m) + m) % m;
}

/// Hides the balls below the top run. The real codes are taken from what the slots show (a slot that already
/// shows hidden keeps the real code it had). A ball directly below another colour is hidden unless
/// `isRevealed(slot)` says the player has seen it (or `ignoreRevealed` is set); below a hidden ball every
/// ball is hidden unless it has been seen. The top slot is never hidden. Answers the slots hidden by this
/// pass.
SlotMask HideBelowTopRun(SlotCodes& shown, SlotCodes& real, bool oneBall, bool ignoreRevealed,
                         const std::function<bool(int slot)>& isRevealed);

/// Reveals the balls that came to the top: when the real top (below `promised` balls of running pours) shows
/// hidden, it and the balls of its colour directly below it take their real codes (in the one-ball mode only
/// the top one). Answers the slots revealed.
SlotMask RevealTop(SlotCodes& shown, const SlotCodes& real, int ballCount, int promised, bool oneBall);

/// Every shown ball below the top one, top down, also those under a hidden ball: the positions the player
/// has seen and keeps seeing over undo, inversion and a relaunch.
[[nodiscard]] std::vector<int> RevealedBelowTop(const SlotCodes& shown);

/// An inversion of a bottle with hidden balls: the real codes are inverted, the bottle is hidden again from
/// scratch, and the balls that were shown stay shown at their new places. Answers the run length and its
/// code, the record of the move.
struct Inverted {
    int Count = 0;
    int Code = 0;
};
Inverted InvertHidden(SlotCodes& shown, SlotCodes& real, int ballCount, bool oneBall);
/// The undo of such an inversion whose run had length `count`.
void RevertHidden(SlotCodes& shown, SlotCodes& real, int ballCount, int count, bool oneBall);

/// Every position of a level's board that its record does not mark hidden: what a level with marks shows
/// from the start.
[[nodiscard]] std::vector<ColorPosition> UnmarkedPositions(const LevelModel& level,
                                                           std::span<const ColorPosition> marked);

/// The schedule of hidden levels: the start level, then one after each listed interval, then one every last
/// interval for ever. An empty list, or a last interval of 0, makes every later level normal.
class HiddenSchedule {
public:
    HiddenSchedule(int startLevel, std::span<const int> intervals);
    [[nodiscard]] bool IsNormalColorLevel(int level) const;
    [[nodiscard]] const std::vector<int>& Levels() const { return _levels; }

private:
    std::vector<int> _levels;
    int _lastLevel = 0;
    int _lastInterval = 0;
};

}  // namespace tj::hidden

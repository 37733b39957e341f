/*
 * Judges from plain state, changing nothing, whether a stored move can be reversed. Indices, count
 * and colour are checked first because the later steps index with them; the target is tested next,
 * and the source only for a pour.
 */
#include "puzzle/undo/undo_rules.h"

#include "puzzle/model/bottle_settings.h"

namespace tj {

namespace {

bool TopRunIs(const SlotCodes& real, int ballCount, int count, int code) {
    // Slots count from the bottom: with 4 balls and a count of 2, slots 2 and 3 are compared. The
    // count must not exceed the balls held, or the first slot would be negative.
    for (int slot = ballCount - count; slot < ballCount; ++slot) {
        if (real[static_cast<std::size_t>(slot)] != code) {
            return false;
        }
    }
    return true;
}

bool IsResting(const BottleState& bottle) {
    return !bottle.IsTransferring && bottle.NumberOfTotalTransferredColors == 0;
}

}  // namespace

bool UndoFits(const SaveCommand& move, std::span<const BottleState> board,
              std::span<const SlotCodes> realBoard) {
    const int size = static_cast<int>(std::min(board.size(), realBoard.size()));
    const int start = move.StartBottleControllerIndex;
    const int end = move.EndBottleControllerIndex;
    const int count = move.ColorsAmountTransferred;
    const int code = move.Code();
    if (start < 0 || end < 0 || start >= size || end >= size || count < 1 ||
        code < BottleSettings::FIRST_COLOR_CODE || code > BottleSettings::LAST_COLOR_CODE) {
        return false;
    }
    const BottleState& target = board[static_cast<std::size_t>(end)];
    const int held = target.NumberOfColorsInBottle;
    // The order matters: `held < count` must be ruled out before TopRunIs runs.
    if (!IsResting(target) || held < count ||
        !TopRunIs(realBoard[static_cast<std::size_t>(end)], held, count, code)) {
        return false;
    }
    if (move.IsInversion()) {
        // The run that went to the top goes back under the others, so there must be others.
        return count < held;
    }
    const BottleState& source = board[static_cast<std::size_t>(start)];
    return IsResting(source) && source.NumberOfColorsInBottle + count <= BottleSettings::MAX_COLORS_IN_BOTTLE;
}

}  // namespace tj

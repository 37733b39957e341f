/*
 * Converts a move between its live form, which refers to bottles, and its stored form, which names
 * them by board index. An index is only meaningful on a board that lists the bottles in the same
 * order.
 */
#include "puzzle/undo/command.h"

#include "puzzle/bottle/bottle_controller.h"

namespace tj {

int GetBottleIndex(BottleList board, const BottleController* bottle) {
    // Tested first, because a null pointer could otherwise match an empty board entry and yield a
    // valid index.
    if (bottle == nullptr) {
        return -1;
    }
    for (std::size_t i = 0; i < board.size(); ++i) {
        if (board[i].Get() == bottle) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

std::optional<SaveCommand> data::Command::GetSavingCommand(BottleList board) const {
    const int start = GetBottleIndex(board, StartBottleController.Get());
    const int end = GetBottleIndex(board, EndBottleController.Get());
    if (start < 0 || end < 0) {
        return std::nullopt;
    }
    return SaveCommand::FromCode(start, end, ColorsAmountTransferred, ColorTransferred);
}

std::optional<data::Command> data::Command::FromSaved(const SaveCommand& saved, BottleList board) {
    const auto size = static_cast<int>(board.size());
    const int start = saved.StartBottleControllerIndex;
    const int end = saved.EndBottleControllerIndex;
    // The bounds are tested before the board is indexed, and an empty entry is refused, so a
    // returned move refers to two existing bottles.
    if (start < 0 || end < 0 || start >= size || end >= size || !board[static_cast<std::size_t>(start)] ||
        !board[static_cast<std::size_t>(end)]) {
        return std::nullopt;
    }
    return data::Command{board[static_cast<std::size_t>(start)], board[static_cast<std::size_t>(end)],
                         saved.ColorsAmountTransferred, saved.Code()};
}

}  // namespace tj

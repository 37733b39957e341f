#pragma once

#include <optional>

#include "engine/core/trackable.h"
#include "puzzle/bottle/bottle_events.h"
#include "puzzle/model/save_command.h"

namespace tj {

/// One completed move, as the undo stack keeps it: the bottle the balls left, the bottle they went into, how
/// many and their colour code. An inversion names the same bottle twice, with the length and colour of the
/// run that went from the bottom to the top; that is how undo tells the two apart.
namespace data {

struct Command {
    Ref<BottleController> StartBottleController;
    Ref<BottleController> EndBottleController;
    int ColorsAmountTransferred = 0;
    int ColorTransferred = 0;

    [[nodiscard]] bool IsInversion() const { return StartBottleController == EndBottleController; }

    /// The stored form, by board index; nothing when a bottle is not on the board.
    [[nodiscard]] std::optional<SaveCommand> GetSavingCommand(BottleList board) const;
    /// The move a stored entry names on this board; nothing when an index is off the board.
    [[nodiscard]] static std::optional<Command> FromSaved(const SaveCommand& saved, BottleList board);
};

}  // namespace data

/// The board index of a bottle, or -1.
[[nodiscard]] int GetBottleIndex(BottleList board, const BottleController* bottle);

}  // namespace tj

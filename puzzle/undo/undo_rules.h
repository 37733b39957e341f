#pragma once

#include <span>

#include "puzzle/model/bottle_state.h"
#include "puzzle/model/save_command.h"

namespace tj {

/// Whether undoing `move` fits the board as it stands. A pour is undone by taking its balls off the target
/// and putting them back on the source, an inversion by turning the run on top back to the bottom; a saved
/// history can fall out of step with the saved board (a kill between two overlapping pours), and an undo that
/// does not fit would write past a bottle or invent balls. `realBoard` holds each bottle's real codes (the
/// hidden-colours mode hides some behind their shown slots).
[[nodiscard]] bool UndoFits(const SaveCommand& move, std::span<const BottleState> board,
                            std::span<const SlotCodes> realBoard);

}  // namespace tj

#pragma once

#include <optional>
#include <span>

#include "puzzle/model/bottle_state.h"

namespace tj {

/// What a started pour carries: how many balls, and their code.
struct Pour {
    int Count = 0;
    int Code = 0;
};

/// The pour rule, in the three steps that the board plays it in.
///
/// `BeginPour` marks both bottles as taking part while the source's lift is still rising; it refuses a source
/// that is itself still receiving balls. `StartPour` runs once the lift has arrived: it tests the pour again,
/// because other pours may have filled the target or emptied the source meanwhile, and either moves the balls
/// into the target (the source keeps them as promised) or rolls back what `BeginPour` marked. `EndPour` runs
/// when the last ball has landed and lets the source drop the promised balls.
[[nodiscard]] bool BeginPour(BottleState& source, BottleState& target);
[[nodiscard]] std::optional<Pour> StartPour(BottleState& source, BottleState& target, bool oneBall);
void CancelPour(BottleState& source, BottleState& target);
void EndPour(BottleState& source, BottleState& target, Pour pour);

/// Whether the player may pour `from` into `to` on a still board: the source holds a ball and is not
/// complete, the target is another bottle with room whose top matches (or it is empty).
[[nodiscard]] bool CanPour(std::span<const BottleState> board, int from, int to);

/// A whole pour on a still board, for replays and checks: every step above, then the completion reports.
/// Nothing changes when the pour is not allowed.
std::optional<Pour> PourNow(std::span<BottleState> board, int from, int to, bool oneBall);

/// Every bottle is empty or holds four balls of one colour.
[[nodiscard]] bool IsBoardWon(std::span<const BottleState> board);

}  // namespace tj

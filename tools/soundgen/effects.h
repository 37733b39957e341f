#pragma once

#include "tools/soundgen/recipe.h"

namespace tj::soundgen {

// The game's one-shot sounds, each a short recipe. Steps are of the key (0 is D4, 5 is D5).

// On the board.
[[nodiscard]] Piece Tap(Studio& studio);
[[nodiscard]] Piece Drop(Studio& studio);
[[nodiscard]] Piece Pour(Studio& studio);
[[nodiscard]] Piece Refuse(Studio& studio);
[[nodiscard]] Piece Stuck(Studio& studio);
[[nodiscard]] Piece BottleFull(Studio& studio);
[[nodiscard]] Piece Hint(Studio& studio);
[[nodiscard]] Piece Undo(Studio& studio);
[[nodiscard]] Piece PowerUp(Studio& studio);

// Rewards.
[[nodiscard]] Piece Win(Studio& studio);
[[nodiscard]] Piece Coin(Studio& studio);
[[nodiscard]] Piece Coins(Studio& studio);
[[nodiscard]] Piece ChestOpen(Studio& studio);
[[nodiscard]] Piece Unlock(Studio& studio);
[[nodiscard]] Piece Purchase(Studio& studio);
[[nodiscard]] Piece Confetti(Studio& studio);

// The interface.
[[nodiscard]] Piece Button(Studio& studio);
[[nodiscard]] Piece PopupOpen(Studio& studio);
[[nodiscard]] Piece PopupClose(Studio& studio);
[[nodiscard]] Piece Toggle(Studio& studio);

}  // namespace tj::soundgen

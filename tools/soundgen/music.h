#pragma once

#include "tools/soundgen/recipe.h"

namespace tj::soundgen {

/// The calm loop under the home screen (72 s): pads, a walking bass, a soft arpeggio and a bell melody.
[[nodiscard]] Piece MusicHome(Studio& studio);
/// The quieter loop under play (80 s): slow pads, a low bass and a few glass drops that echo away.
[[nodiscard]] Piece MusicGame(Studio& studio);

}  // namespace tj::soundgen

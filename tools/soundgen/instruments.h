#pragma once

#include "tools/soundgen/timbre.h"

namespace tj::soundgen {

// The few instruments every sound is played on. Sharing them keeps the game's sounds one family.

/// A struck glass: the note with the faint, fast-dying overtones of a ringing bar. `ring` is how long it
/// rings.
[[nodiscard]] Timbre Glass(double ring);
/// A soft bell for chimes and fanfares: near-harmonic overtones that fade before the note does.
[[nodiscard]] Timbre Chime(double ring);
/// A rounded pluck on a triangle wave, for arpeggios and soft refusals.
[[nodiscard]] Timbre Pluck(double ring);
/// A slow pad of three detuned voices that swells in and fades out, for the music's chords.
[[nodiscard]] Timbre Pad();
/// A deep, soft bass note with a gentle attack.
[[nodiscard]] Timbre Bass();
/// A plain sine with a short ring, for clicks and glides.
[[nodiscard]] Timbre Tone(double ring);

}  // namespace tj::soundgen

#pragma once

#include <span>
#include <vector>

#include "tools/soundgen/mix.h"
#include "tools/soundgen/timbre.h"

namespace tj::soundgen {

/// One note to play: where, which step of the key, how long and how loud. A note may start off its pitch and
/// glide onto it (a ball settling, a popup swinging open); the glide eases out, so it lands softly.
struct Note {
    double at = 0.0;      // seconds from the start of the mix
    int step = 0;         // of the key
    double length = 0.1;  // seconds held before the release
    double gain = 1.0;
    double bendFrom = 1.0;  // ratio of the note's pitch at its start
    double bendTime = 0.0;  // seconds to reach the note's own pitch
};

/// The note's samples from its start to the end of its release, whatever its `at`.
[[nodiscard]] std::vector<double> RenderNote(const Timbre& timbre, const Note& note);

/// Adds rendered samples to the mix, starting `at` seconds in.
void AddAt(Mix& mix, std::span<const double> samples, double at);

/// Renders the note with the timbre and adds it to the mix.
void Play(Mix& mix, const Timbre& timbre, const Note& note);

}  // namespace tj::soundgen

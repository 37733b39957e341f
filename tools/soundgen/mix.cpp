/*
 * Creates one-shot and looping mixes and sums one mix into another.
 */
#include "tools/soundgen/mix.h"

#include "tools/soundgen/audio_format.h"

namespace tj::soundgen {

Mix Mix::OneShot(double seconds) {
    return Mix(SecondsToSamples(seconds), false);
}

Mix Mix::Loop(std::size_t samples) {
    return Mix(samples, true);
}

void Mix::AddMix(const Mix& other, double gain) {
    const auto source = other.Samples();
    for (std::size_t i = 0; i < source.size(); ++i) {
        // Add drops or wraps whatever a longer source holds past this mix's end.
        Add(i, source[i] * gain);
    }
}

}  // namespace tj::soundgen

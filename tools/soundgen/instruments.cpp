/*
 * Builds each instrument as a fresh Timbre of waveform, partials and envelope; where a ring is
 * taken, it becomes the envelope's decay unchanged.
 */
#include "tools/soundgen/instruments.h"

namespace tj::soundgen {

Timbre Glass(double ring) {
    // 2.76 and 5.40 are the overtones of a free bar; the octave gives the glass its body.
    return Timbre{.waveform = Waveform::Sine,
                  .partials = {{1.0, 1.0, 1.0}, {2.0, 0.10, 1.6}, {2.76, 0.22, 2.8}, {5.40, 0.07, 5.0}},
                  .envelope = {.attack = 0.0015, .decay = ring, .release = 0.03}};
}

Timbre Chime(double ring) {
    // The top partial sits slightly off the fourth harmonic: at D4, 293.66 Hz, that is about 3 Hz
    // sharp.
    return Timbre{.waveform = Waveform::Sine,
                  .partials = {{1.0, 1.0, 1.0}, {2.0, 0.35, 1.8}, {3.0, 0.12, 2.6}, {4.01, 0.05, 3.5}},
                  .envelope = {.attack = 0.003, .decay = ring, .release = 0.05}};
}

Timbre Pluck(double ring) {
    // One partial is enough, as a triangle wave already carries odd harmonics of its own.
    return Timbre{.waveform = Waveform::Triangle,
                  .partials = {{1.0, 1.0, 1.0}},
                  .envelope = {.attack = 0.004, .decay = ring, .release = 0.06}};
}

Timbre Pad() {
    return Timbre{.waveform = Waveform::Sine,
                  .partials = {{1.0, 1.0, 1.0}, {2.0, 0.22, 1.0}, {3.0, 0.06, 1.0}},
                  .envelope = {.attack = 0.9, .decay = 0.0, .release = 1.6},
                  .voices = 3,
                  .detuneCents = 5.0};
}

Timbre Bass() {
    // The decay is fixed here, so callers shape a bass note only through how they play it.
    return Timbre{.waveform = Waveform::Sine,
                  .partials = {{1.0, 1.0, 1.0}, {2.0, 0.25, 1.5}, {3.0, 0.05, 2.0}},
                  .envelope = {.attack = 0.06, .decay = 6.0, .release = 0.7}};
}

Timbre Tone(double ring) {
    return Timbre{.waveform = Waveform::Sine,
                  .partials = {{1.0, 1.0, 1.0}},
                  .envelope = {.attack = 0.002, .decay = ring, .release = 0.02}};
}

}  // namespace tj::soundgen

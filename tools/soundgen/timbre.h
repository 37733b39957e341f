#pragma once

#include <vector>

namespace tj::soundgen {

enum class Waveform { Sine, Triangle };

/// How a note's level moves: a raised-cosine rise from silence, an exponential fall while it is held, and a
/// raised-cosine fall to silence once its length is over. Both ends reach zero smoothly, so no note clicks.
struct Envelope {
    double attack = 0.004;  // seconds
    double decay = 0.0;     // seconds for the level to fall by 60 dB after the start; 0 holds it
    double release = 0.05;  // seconds
};

/// One overtone of a timbre. Glass and bells ring with partials that are not whole multiples of the note, and
/// their upper partials die away faster than the note itself, which is what makes a tap sound glassy.
struct Partial {
    double ratio = 1.0;      // of the note's frequency
    double gain = 1.0;       // of the note's level
    double decayRate = 1.0;  // how many times faster than the envelope's decay this partial fades
};

/// The colour of an instrument: its waveform, overtones and envelope. A few voices detuned against one
/// another give the pads their slow shimmer.
struct Timbre {
    Waveform waveform = Waveform::Sine;
    std::vector<Partial> partials = {Partial{}};
    Envelope envelope;
    int voices = 1;
    double detuneCents = 0.0;  // spread of the voices either side of the note
};

}  // namespace tj::soundgen

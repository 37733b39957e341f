/*
 * Turns a note and a timbre into samples by additive synthesis and adds them to a mix. Two curves
 * are computed once per note, one for level and one for pitch, and every partial of every voice
 * reads them while running its own phase and decay. Rendering starts at the note's own beginning;
 * its place in the mix is applied only when the finished tone is added.
 */
#include "tools/soundgen/voice.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <span>

#include "tools/soundgen/audio_format.h"
#include "tools/soundgen/key.h"
#include "tools/soundgen/sine_table.h"

namespace tj::soundgen {
namespace {

// Overtones above this are left out: they would fold back below the Nyquist frequency as harsh aliases.
constexpr double kHighestPartial = 18000.0;

// Expects a phase in [0, 1). Phases 0, 0.25, 0.5 and 0.75 give 0, 1, 0 and -1.
double Triangle(double phase) {
    // Shifted by a quarter cycle so that, like the sine, it starts at zero and rises.
    const double shifted = phase < 0.25 ? phase + 0.75 : phase - 0.25;
    return 4.0 * std::abs(shifted - 0.5) - 1.0;
}

// Adds one partial of one voice to the tone. The wave is a template argument so that the per-sample loop
// carries no branch on it.
template <double (*Wave)(double)>
void AddPartial(std::span<double> tone, std::span<const double> shape, std::span<const double> bend,
                double increment, double level, double fall, double phase) {
    for (std::size_t i = 0; i < tone.size(); ++i) {
        tone[i] += Wave(phase) * level * shape[i];
        level *= fall;
        phase += increment * bend[i];
        // One subtraction is enough: partials reaching 18000 Hz at their highest bend are skipped,
        // so a step stays below half a cycle.
        if (phase >= 1.0) {
            phase -= 1.0;
        }
    }
}

double RaisedCosine(double fraction) {
    return 0.5 - 0.5 * std::cos(std::numbers::pi * fraction);
}

// Holds only the attack and release; decay differs between partials, so AddPartial applies it. A
// zero attack never reaches the division and starts at full level.
std::vector<double> Shape(const Envelope& envelope, double length, std::size_t samples) {
    std::vector<double> shape(samples);
    for (std::size_t i = 0; i < samples; ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        double level = t < envelope.attack ? RaisedCosine(t / envelope.attack) : 1.0;
        if (t > length) {
            const double released = (t - length) / envelope.release;
            // Multiplying lets a note shorter than its attack fade from the level it had reached.
            level *= released < 1.0 ? 1.0 - RaisedCosine(released) : 0.0;
        }
        shape[i] = level;
    }
    return shape;
}

std::vector<double> Bend(const Note& note, std::size_t samples) {
    std::vector<double> bend(samples, 1.0);
    if (note.bendFrom == 1.0 || note.bendTime <= 0.0) {
        return bend;
    }
    for (std::size_t i = 0; i < samples; ++i) {
        const double progress = std::min(static_cast<double>(i) / kSampleRate / note.bendTime, 1.0);
        // The squared remainder slows the glide as it lands: from ratio 2, halfway through gives
        // 2^0.25, about 1.19, and the end gives exactly 1.
        bend[i] = std::pow(note.bendFrom, (1.0 - progress) * (1.0 - progress));
    }
    return bend;
}

}  // namespace

std::vector<double> RenderNote(const Timbre& timbre, const Note& note) {
    const Envelope& envelope = timbre.envelope;
    const std::size_t samples = SecondsToSamples(note.length + envelope.release);
    const std::vector<double> shape = Shape(envelope, note.length, samples);
    const std::vector<double> bend = Bend(note, samples);
    // A downward glide is highest at its start, an upward one at its end, where the ratio is 1.
    const double highestBend = std::max(note.bendFrom, 1.0);
    const double frequency = Key::Frequency(note.step);
    const int voices = std::max(timbre.voices, 1);

    std::vector<double> tone(samples, 0.0);
    for (int voice = 0; voice < voices; ++voice) {
        // Spaces voices evenly from -1 to 1, so three get -1, 0 and 1; a lone voice stays in tune
        // and avoids dividing by zero.
        const double spread = voices == 1 ? 0.0 : 2.0 * voice / (voices - 1) - 1.0;
        const double detune = std::exp2(spread * timbre.detuneCents / 1200.0);
        for (const Partial& partial : timbre.partials) {
            const double hertz = frequency * partial.ratio * detune;
            if (hertz * highestBend >= kHighestPartial) {
                continue;
            }
            const double increment = hertz / kSampleRate;
            // Per-sample factor reaching 10^-3, or -60 dB, after decay / decayRate seconds: a
            // decay of 0.5 at rate 2 takes 0.25 s.
            const double fall =
                envelope.decay > 0.0
                    ? std::pow(10.0, -3.0 * partial.decayRate / (envelope.decay * kSampleRate))
                    : 1.0;
            const double level = note.gain * partial.gain / voices;
            // Detuned voices start apart, so that they never cancel one another at the attack.
            const double phase = std::fmod(0.37 * voice, 1.0);
            if (timbre.waveform == Waveform::Sine) {
                AddPartial<SineTable::OfCycle>(tone, shape, bend, increment, level, fall, phase);
            } else {
                AddPartial<Triangle>(tone, shape, bend, increment, level, fall, phase);
            }
        }
    }

    return tone;
}

void AddAt(Mix& mix, std::span<const double> samples, double at) {
    const std::size_t start = SecondsToSamples(at);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        mix.Add(start + i, samples[i]);
    }
}

void Play(Mix& mix, const Timbre& timbre, const Note& note) {
    AddAt(mix, RenderNote(timbre, note), note.at);
}

}  // namespace tj::soundgen

#pragma once

#include <array>
#include <cmath>

namespace tj::soundgen {

/// The one key that every sound and both music loops are written in: D major pentatonic (D E F# A B). A note
/// is a step of the scale, never a frequency, so no recipe can stray from the key; step 0 is D4, 5 is D5 and
/// -5 is D3. Glides and inharmonic partials may leave the key for a moment, the notes themselves cannot.
class Key {
public:
    [[nodiscard]] static double Frequency(int step) {
        constexpr int kStepsPerOctave = static_cast<int>(kSemitones.size());
        const int octave =
            step >= 0 ? step / kStepsPerOctave : -((-step + kStepsPerOctave - 1) / kStepsPerOctave);
        const int inOctave = step - octave * kStepsPerOctave;
        const int semitones = octave * 12 + kSemitones[static_cast<std::size_t>(inOctave)];
        return kRoot * std::exp2(semitones / 12.0);
    }

private:
    static constexpr double kRoot = 293.6648;  // D4, with A4 at 440 Hz
    static constexpr std::array<int, 5> kSemitones = {0, 2, 4, 7, 9};
};

}  // namespace tj::soundgen

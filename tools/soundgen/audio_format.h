#pragma once

#include <cmath>
#include <cstddef>

namespace tj::soundgen {

/// Every file the generator writes is mono 16-bit PCM at this rate.
inline constexpr int kSampleRate = 44100;

[[nodiscard]] inline std::size_t SecondsToSamples(double seconds) {
    return seconds <= 0.0 ? 0 : static_cast<std::size_t>(std::llround(seconds * kSampleRate));
}

[[nodiscard]] inline double DecibelsToGain(double decibels) {
    return std::pow(10.0, decibels / 20.0);
}

[[nodiscard]] inline double GainToDecibels(double gain) {
    return gain <= 0.0 ? -200.0 : 20.0 * std::log10(gain);
}

}  // namespace tj::soundgen

/*
 * Computes the low-pass coefficient from its cutoff and advances the band-pass one sample at a
 * time.
 */
#include "tools/soundgen/filter.h"

#include <cmath>
#include <numbers>

#include "tools/soundgen/audio_format.h"

namespace tj::soundgen {

LowPass::LowPass(double cutoffHertz)
    : _coefficient(1.0 - std::exp(-2.0 * std::numbers::pi * cutoffHertz / kSampleRate)) {}

double BandPass::operator()(double input, double centreHertz) {
    // Recomputed on every call because the centre may move; it must stay below half of
    // kSampleRate, where the tangent runs off to infinity.
    const double g = std::tan(std::numbers::pi * centreHertz / kSampleRate);
    const double a1 = 1.0 / (1.0 + g * (g + _damping));
    const double a2 = g * a1;
    const double a3 = g * a2;
    const double v3 = input - _low;
    const double v1 = a1 * _band + a2 * v3;
    const double v2 = _low + a2 * _band + a3 * v3;
    _band = 2.0 * v1 - _band;
    _low = 2.0 * v2 - _low;
    return _damping * v1;
}

}  // namespace tj::soundgen

/*
 * Runs a recipe and masters its mix to 16-bit samples. The end fade works on the mix's own samples
 * and comes before the peak search, so the level is set from the sound as it will be heard.
 */
#include "tools/soundgen/render.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>

#include "tools/soundgen/audio_format.h"

namespace tj::soundgen {
namespace {

constexpr double kEndFadeSeconds = 0.01;

void FadeOutEnd(std::span<double> samples) {
    // A sound shorter than the fade is faded over its whole length; an empty one skips the loop
    // and its division.
    const std::size_t fade = std::min(SecondsToSamples(kEndFadeSeconds), samples.size());
    const std::size_t first = samples.size() - fade;
    for (std::size_t i = 0; i < fade; ++i) {
        // Reaches exactly zero on the last sample.
        const double progress = static_cast<double>(i + 1) / static_cast<double>(fade);
        samples[first + i] *= 0.5 + 0.5 * std::cos(std::numbers::pi * progress);
    }
}

}  // namespace

RenderedSound Render(const Recipe& recipe, const RenderOptions& options) {
    Studio studio{.noise = Noise::ForName(recipe.name), .bars = options.bars};
    Piece piece = recipe.compose(studio);
    const auto samples = piece.mix.Samples();
    if (!piece.mix.Loops()) {
        FadeOutEnd(samples);
    }

    double peak = 0.0;
    for (const double sample : samples) {
        peak = std::max(peak, std::abs(sample));
    }
    // Also keeps the division below from a zero peak, which an empty mix would give.
    if (peak <= 0.0) {
        throw std::runtime_error("the sound \"" + std::string(recipe.name) + "\" is silent");
    }
    const double scale = DecibelsToGain(recipe.peakDecibels) / peak * 32767.0;

    RenderedSound rendered{.loops = piece.mix.Loops(), .barSamples = piece.barSamples};
    rendered.samples.reserve(samples.size());
    for (const double sample : samples) {
        // A peak level above 0 dB flattens at the limits here instead of overflowing the 16-bit
        // cast.
        rendered.samples.push_back(
            static_cast<std::int16_t>(std::lround(std::clamp(sample * scale, -32767.0, 32767.0))));
    }
    return rendered;
}

}  // namespace tj::soundgen

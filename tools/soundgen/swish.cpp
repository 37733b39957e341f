#include "tools/soundgen/swish.h"

#include <cmath>
#include <numbers>

#include "tools/soundgen/audio_format.h"
#include "tools/soundgen/filter.h"

namespace tj::soundgen {

void AddSwish(Mix& mix, Noise& noise, const Swish& swish) {
    const std::size_t samples = SecondsToSamples(swish.length);
    const std::size_t start = SecondsToSamples(swish.at);
    BandPass band(swish.resonance);
    for (std::size_t i = 0; i < samples; ++i) {
        const double progress = static_cast<double>(i) / static_cast<double>(samples);
        const double centre = swish.fromHertz * std::pow(swish.toHertz / swish.fromHertz, progress);
        // Rises and falls as half cosines meeting at the peak: smooth at both ends and at the top.
        const double level =
            progress < swish.peak
                ? 0.5 - 0.5 * std::cos(std::numbers::pi * progress / swish.peak)
                : 0.5 + 0.5 * std::cos(std::numbers::pi * (progress - swish.peak) / (1.0 - swish.peak));
        mix.Add(start + i, band(noise.Sample(), centre) * level * swish.gain);
    }
}

}  // namespace tj::soundgen

/*
 * Measures a finished sound and prints the result as one line of text. One peak helper serves the
 * whole sound, its tail and each envelope column, and the tail and columns are shown relative to
 * the overall peak.
 */
#include "tools/soundgen/report.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <span>

#include "tools/soundgen/audio_format.h"

namespace tj::soundgen {
namespace {

constexpr int kColumns = 48;
constexpr double kFullScale = 32768.0;

double Peak(std::span<const std::int16_t> samples) {
    int peak = 0;
    for (const std::int16_t sample : samples) {
        peak = std::max(peak, std::abs(static_cast<int>(sample)));
    }
    return peak / kFullScale;
}

char Shade(double belowPeakDecibels) {
    constexpr std::string_view kShades = "#=-:..";
    // Takes a level at or below zero and drops one character per 6 dB: -7 gives index 1, "=",
    // while indexes 4 and 5 both draw ".". From -36 down the index passes the string and draws a
    // blank.
    const auto index = static_cast<std::size_t>(std::max(0.0, -belowPeakDecibels) / 6.0);
    return index < kShades.size() ? kShades[index] : ' ';
}

}  // namespace

std::string Describe(std::string_view name, const RenderedSound& sound) {
    const std::span<const std::int16_t> samples = sound.samples;
    const double peak = Peak(samples);
    double energy = 0.0;
    for (const std::int16_t sample : samples) {
        energy += static_cast<double>(sample) * sample;
    }
    // Counting at least one sample keeps an empty sound from dividing by zero.
    const double rms =
        std::sqrt(energy / static_cast<double>(std::max<std::size_t>(samples.size(), 1))) / kFullScale;
    const std::size_t tailLength = std::min(SecondsToSamples(0.02), samples.size());
    const double tail = Peak(samples.subspan(samples.size() - tailLength));

    std::string envelope;
    for (int column = 0; column < kColumns; ++column) {
        // Multiplying before dividing makes the slices meet without gaps or overlap: 100 samples
        // split as 0 to 2, 2 to 4, 4 to 6, 6 to 8, 8 to 10, 10 to 12 and so on.
        const std::size_t begin = samples.size() * static_cast<std::size_t>(column) / kColumns;
        const std::size_t end = samples.size() * static_cast<std::size_t>(column + 1) / kColumns;
        envelope += Shade(GainToDecibels(Peak(samples.subspan(begin, end - begin))) - GainToDecibels(peak));
    }

    char line[256];
    std::snprintf(line, sizeof line, "%-12.*s %6.2f s  peak %6.1f dBFS  rms %6.1f dBFS  end %6.1f dB  |%s|%s",
                  static_cast<int>(name.size()), name.data(),
                  static_cast<double>(samples.size()) / kSampleRate, GainToDecibels(peak),
                  GainToDecibels(rms), GainToDecibels(tail) - GainToDecibels(peak), envelope.c_str(),
                  sound.loops ? "  loop" : "");
    return line;
}

}  // namespace tj::soundgen

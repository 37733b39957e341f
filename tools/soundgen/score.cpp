#include "tools/soundgen/score.h"

#include <map>
#include <stdexcept>
#include <utility>
#include <vector>

#include "tools/soundgen/audio_format.h"
#include "tools/soundgen/pattern.h"
#include "tools/soundgen/voice.h"

namespace tj::soundgen {

Score::Score(int beatsPerMinute, int beatsPerBar, int bars)
    : _beatSamples(static_cast<std::size_t>(kSampleRate * 60 / beatsPerMinute)),
      _beatsPerBar(beatsPerBar),
      _bars(bars) {
    if (beatsPerMinute <= 0 || kSampleRate * 60 % beatsPerMinute != 0) {
        throw std::invalid_argument("a beat at this tempo is not a whole number of samples");
    }
    if (beatsPerBar < 1 || bars < 1) {
        throw std::invalid_argument("a loop needs at least one beat in at least one bar");
    }
}

void Score::Play(Mix& mix, const Timbre& timbre, const Line& line) const {
    const double beatSeconds = static_cast<double>(_beatSamples) / kSampleRate;
    const double stepSeconds = line.stepBeats * beatSeconds;
    const double loopSeconds = static_cast<double>(mix.Size()) / kSampleRate;
    const double patternSeconds = PatternLength(line.pattern) * stepSeconds;
    const auto notes = ParsePattern(line.pattern);
    if (notes.empty() || patternSeconds <= 0.0) {
        return;
    }
    // A loop repeats itself: the same note of the same length sounds the same wherever it falls, so each is
    // rendered once and added at every place it is played. That keeps the pads, the costliest voices, cheap.
    std::map<std::pair<int, int>, std::vector<double>> rendered;
    for (double offset = 0.0; offset < loopSeconds; offset += patternSeconds) {
        for (const PatternNote& written : notes) {
            const double at = offset + written.step * stepSeconds;
            if (at >= loopSeconds) {
                continue;  // past the end of a loop rendered shorter than the pattern
            }
            for (const int keyStep : written.keySteps) {
                auto [tone, added] = rendered.try_emplace({keyStep, written.length});
                if (added) {
                    tone->second = RenderNote(timbre, Note{.step = keyStep + line.transpose,
                                                           .length = written.length * stepSeconds * line.hold,
                                                           .gain = line.gain});
                }
                AddAt(mix, tone->second, at);
            }
        }
    }
}

}  // namespace tj::soundgen

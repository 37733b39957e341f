/*
 * Adds an echo to a mix through a circular delay line as long as one delay.
 */
#include "tools/soundgen/echo.h"

#include <vector>

#include "tools/soundgen/audio_format.h"
#include "tools/soundgen/filter.h"

namespace tj::soundgen {

void AddEcho(Mix& mix, const Echo& echo) {
    std::vector<double> line(SecondsToSamples(echo.delay), 0.0);
    if (line.empty()) {
        return;
    }
    LowPass darken(echo.darkenHertz);
    std::size_t index = 0;
    Process(mix, [&](double dry) {
        const double repeat = line[index];
        // The slot is read before being overwritten, so its sound returns one full delay later,
        // darkened once more.
        line[index] = dry + echo.feedback * darken(repeat);
        index = index + 1 == line.size() ? 0 : index + 1;
        return dry + echo.wet * repeat;
    });
}

}  // namespace tj::soundgen

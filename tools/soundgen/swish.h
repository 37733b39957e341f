#pragma once

#include "tools/soundgen/mix.h"
#include "tools/soundgen/noise.h"

namespace tj::soundgen {

/// A breath of air: seeded noise through a band that sweeps from one centre to another, swelling up to its
/// peak and fading away again. Pours, popups and chests move on these.
struct Swish {
    double at = 0.0;      // seconds from the start of the mix
    double length = 0.3;  // seconds
    double fromHertz = 500.0;
    double toHertz = 2000.0;
    double resonance = 1.5;  // higher is a narrower, more whistling band
    double gain = 1.0;
    double peak = 0.5;  // fraction of the length at which it is loudest
};

void AddSwish(Mix& mix, Noise& noise, const Swish& swish);

}  // namespace tj::soundgen

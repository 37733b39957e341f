#pragma once

#include "tools/soundgen/mix.h"

namespace tj::soundgen {

/// A repeating echo that grows darker with every repeat, as a far wall's would. The music's bells and the
/// hint's sparkle use it; on a loop the last repeats wrap into the start (see `Process`).
struct Echo {
    double delay = 0.3;  // seconds between repeats
    double feedback = 0.35;
    double wet = 0.3;
    double darkenHertz = 3000.0;  // the repeats lose what lies above this
};

void AddEcho(Mix& mix, const Echo& echo);

}  // namespace tj::soundgen

#pragma once

#include "tools/soundgen/mix.h"

namespace tj::soundgen {

/// How much room a sound is played in.
struct Room {
    double decay = 1.0;    // seconds for the tail to fall by 60 dB
    double damping = 0.4;  // 0 keeps the tail bright, near 1 makes it dark
    double wet = 0.2;      // level of the tail against the dry sound
};

/// A soft mono room: four damped feedback combs side by side, then two all-passes that smear their echoes
/// into a smooth tail. On a loop the tail of the loop's end rings on into its start (see `Process`).
void AddReverb(Mix& mix, const Room& room);

}  // namespace tj::soundgen

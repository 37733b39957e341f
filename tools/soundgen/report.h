#pragma once

#include <string>
#include <string_view>

#include "tools/soundgen/render.h"

namespace tj::soundgen {

/// One line about a rendered sound for whoever tunes the recipes without speakers at hand: its length, peak
/// and average level, how far its last 20 ms lie below its peak, and its envelope drawn in characters (each
/// column the loudest sample of its slice, "#" within 6 dB of the peak, then "=", "-", ":" and "." every 6 dB
/// lower, blank below -36 dB).
[[nodiscard]] std::string Describe(std::string_view name, const RenderedSound& sound);

}  // namespace tj::soundgen

#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "tools/soundgen/mix.h"
#include "tools/soundgen/noise.h"

namespace tj::soundgen {

/// What a recipe is handed: its own seeded noise and, for music, an optional shorter length.
struct Studio {
    Noise noise;
    std::optional<int> bars;  // render a loop of only this many bars (quick checks); the full loop when empty
};

/// What a recipe composes: the mix and, for a music loop, the length of its bar.
struct Piece {
    Mix mix;
    std::size_t barSamples = 0;
};

/// A named sound of the game and how it is made. The finished sound is scaled so that its loudest sample sits
/// at `peakDecibels`; the recipes only shape it.
struct Recipe {
    std::string_view name;
    double peakDecibels;
    Piece (*compose)(Studio& studio);
};

}  // namespace tj::soundgen

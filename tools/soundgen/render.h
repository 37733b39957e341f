#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "tools/soundgen/recipe.h"

namespace tj::soundgen {

struct RenderOptions {
    std::optional<int> bars;  // render music as a loop of only this many bars
};

/// A finished sound: 16-bit samples ready for a file.
struct RenderedSound {
    std::vector<std::int16_t> samples;
    bool loops = false;
    std::size_t barSamples = 0;  // for a music loop; 0 for a one-shot
};

/// Composes the recipe with noise seeded from its name and masters it: a one-shot fades out over its last
/// milliseconds so it never ends on a cut, and every sound is scaled so its loudest sample sits at the
/// recipe's peak level. A loop is left whole, because any fade would be heard at the join. Throws
/// `std::runtime_error` when a recipe composes silence.
[[nodiscard]] RenderedSound Render(const Recipe& recipe, const RenderOptions& options = {});

}  // namespace tj::soundgen

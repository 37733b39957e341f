#pragma once

#include <span>

namespace tj {

/// A colour as the palette and the bottle slots hold it: four channels from 0 to 1.
struct Rgba {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 0.0f;
};

/// Two colours are the same ball colour when every channel differs by less than 0.01, so that a colour read
/// back from a shader or a tween still finds its palette entry.
[[nodiscard]] bool IsIdentical(Rgba left, Rgba right);

/// The code of a colour: 1 + the index of the first palette entry identical to it, or 0 (empty) when none is.
/// The empty colour and the hidden-ball colour must match no entry, so both read as 0.
[[nodiscard]] int ColorCode(std::span<const Rgba> palette, Rgba color);

/// The colour of a code: the empty colour for 0 and for codes outside the palette.
[[nodiscard]] Rgba ColorOfCode(std::span<const Rgba> palette, int code);

}  // namespace tj

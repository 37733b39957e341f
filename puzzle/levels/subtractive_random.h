#pragma once

#include <array>
#include <cstdint>

namespace tj {

/// Knuth's subtractive pseudo-random generator in the exact form the reshuffle was made with. Boards of every
/// level, the tutorial levels among them, depend on its sequence, so each step keeps 32-bit wrapping
/// arithmetic.
class SubtractiveRandom {
public:
    explicit SubtractiveRandom(std::int32_t seed);

    /// One raw draw, 0 to 2^31 - 2.
    [[nodiscard]] std::int32_t Next();
    /// One draw scaled into 0..n-1 (truncated), as the reshuffle takes it.
    [[nodiscard]] std::int32_t Next(std::int32_t minimum, std::int32_t maximum);

private:
    std::array<std::int32_t, 56> _state{};
    int _next = 0;
    int _nextP = 21;
};

}  // namespace tj

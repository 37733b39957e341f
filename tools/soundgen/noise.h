#pragma once

#include <cstdint>
#include <string_view>

namespace tj::soundgen {

/// A small seeded random source (xorshift with a multiplying output step). Each sound seeds its own from its
/// name, so its noise and its scattered notes are the same on every run and do not change when another sound
/// is added or reordered.
class Noise {
public:
    explicit Noise(std::uint64_t seed) : _state(seed == 0 ? 0x9E3779B97F4A7C15ull : seed) {}
    [[nodiscard]] static Noise ForName(std::string_view name);

    /// Uniform in [0, 1).
    [[nodiscard]] double Unit();
    /// Uniform in [low, high).
    [[nodiscard]] double Between(double low, double high) { return low + (high - low) * Unit(); }
    /// White noise sample, uniform in [-1, 1).
    [[nodiscard]] double Sample() { return Between(-1.0, 1.0); }

private:
    std::uint64_t _state;
};

}  // namespace tj::soundgen

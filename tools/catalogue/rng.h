#pragma once

#include <cstdint>

namespace tj::catalogue {

/// The catalogue's own generator (splitmix64), with integer arithmetic only, so a seed gives the same levels
/// on every machine and compiler.
class Rng {
public:
    explicit Rng(std::uint64_t seed) : _state(seed) {}

    std::uint64_t Next() {
        std::uint64_t z = (_state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }

    /// Uniform in 0..bound-1.
    int Below(int bound) {
        return static_cast<int>(((Next() >> 32) * static_cast<std::uint64_t>(bound)) >> 32);
    }

private:
    std::uint64_t _state;
};

/// A seed for one purpose of one level, independent of every other draw.
[[nodiscard]] inline std::uint64_t SeedFor(std::uint64_t master, std::uint64_t level, std::uint64_t purpose) {
    Rng rng(master ^ (level * 0xD1B54A32D192ED03ull) ^ (purpose * 0x8CB92BA72F3D8DD7ull));
    return rng.Next();
}

}  // namespace tj::catalogue

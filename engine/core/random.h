#pragma once

#include <cstdint>
#include <random>

namespace tj {

/// The one source of chance of a game, seeded once, so a seeded run repeats exactly.
class Random {
public:
    explicit Random(std::uint64_t seed = 1) : _engine(seed) {}
    void Seed(std::uint64_t seed) { _engine.seed(seed); }
    /// A whole number in [low, high] (both ends included).
    int Range(int low, int high) { return std::uniform_int_distribution<int>(low, high)(_engine); }
    /// A number in [low, high).
    float Range(float low, float high) { return std::uniform_real_distribution<float>(low, high)(_engine); }
    float Unit() { return Range(0.0f, 1.0f); }
    bool Chance(float probability) { return Unit() < probability; }
    std::uint64_t Next() { return _engine(); }
    std::mt19937_64& Engine() { return _engine; }

private:
    std::mt19937_64 _engine;
};

}  // namespace tj

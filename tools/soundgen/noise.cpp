#include "tools/soundgen/noise.h"

namespace tj::soundgen {

Noise Noise::ForName(std::string_view name) {
    // FNV-1a: a stable hash, unlike std::hash, whose values may differ between standard libraries.
    std::uint64_t hash = 0xCBF29CE484222325ull;
    for (const char c : name) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 0x100000001B3ull;
    }
    return Noise(hash);
}

double Noise::Unit() {
    _state ^= _state >> 12;
    _state ^= _state << 25;
    _state ^= _state >> 27;
    const std::uint64_t output = _state * 0x2545F4914F6CDD1Dull;
    return static_cast<double>(output >> 11) * 0x1.0p-53;
}

}  // namespace tj::soundgen

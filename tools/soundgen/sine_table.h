#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>

namespace tj::soundgen {

/// A sine read from a table with linear interpolation. Its error is below -150 dB, far under 16-bit
/// resolution, and it is several times faster than the library sine, which keeps the music loops quick to
/// render at build time.
class SineTable {
public:
    static constexpr std::size_t kSize = 8192;

    /// The sine of a phase in cycles, already within [0, 1): the oscillators keep theirs there.
    [[nodiscard]] static double OfCycle(double phase) {
        const double position = phase * kSize;
        // A phase a hair below a whole cycle can round up to exactly one; that reads the table's last entry.
        const auto index = std::min(static_cast<std::size_t>(position), kSize - 1);
        const double fraction = position - static_cast<double>(index);
        const auto& table = Values();
        return table[index] + (table[index + 1] - table[index]) * fraction;
    }

private:
    static const std::array<double, kSize + 1>& Values();
};

}  // namespace tj::soundgen

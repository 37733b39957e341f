/*
 * Fills the table once, on first use; the extra entry at the end lets interpolation read one past
 * the last index.
 */
#include "tools/soundgen/sine_table.h"

#include <numbers>

namespace tj::soundgen {

const std::array<double, SineTable::kSize + 1>& SineTable::Values() {
    static const auto table = [] {
        std::array<double, kSize + 1> values{};
        for (std::size_t i = 0; i <= kSize; ++i) {
            values[i] = std::sin(2.0 * std::numbers::pi * static_cast<double>(i) / kSize);
        }
        return values;
    }();
    return table;
}

}  // namespace tj::soundgen

#pragma once

#include <map>
#include <string>

#include "puzzle/solver/grid.h"

namespace tj::solver {

/// Positions known to be winnable, keyed by a text that ignores completed and empty bottles, each with the
/// levels it was seen in ("-"-joined). The heuristic rewards moves into such a position on 14-bottle boards.
/// Filled by developer runs; in play it is only read.
class WonPositions {
public:
    static constexpr char SPLIT_LEVELS_SIGN = '-';

    /// The key: every bottle whose four slots are equal is dropped, then each remaining bottle becomes the
    /// decimal number v = v * 100 + 7 * code + 1 over its slots from the bottom, all written without
    /// separators, and the text ends with 7 times the count of remaining empty bottles (always 0).
    [[nodiscard]] static std::string Key(const Grid& grid);

    [[nodiscard]] bool HasPosition(const Grid& grid) const { return _positions.contains(Key(grid)); }
    void AddPosition(const Grid& grid, int level);
    [[nodiscard]] std::size_t CountObjects() const { return _positions.size(); }
    [[nodiscard]] bool Empty() const { return _positions.empty(); }
    void Clear() { _positions.clear(); }
    [[nodiscard]] const std::map<std::string, std::string>& Positions() const { return _positions; }

private:
    std::map<std::string, std::string> _positions;
};

}  // namespace tj::solver

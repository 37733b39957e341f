#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "puzzle/solver/packed_bottle.h"

namespace tj::solver {

/// A position up to bottle order: its bottle words sorted, unused entries zero.
using PositionKey = std::array<packed::Word, 16>;

/// The visited positions of one search: an open-addressing hash set of position keys, probed by the
/// order-free board hash. Clearing is a new epoch, so a reused set costs nothing to empty and a search
/// allocates only when it outgrows every search before it.
class PositionSet {
public:
    void Clear();
    [[nodiscard]] std::size_t Size() const { return _size; }

    /// Whether the position is in the set; `makeKey` builds its key, only when a stored hash matches.
    template <typename MakeKey>
    [[nodiscard]] bool Contains(std::uint64_t hash, MakeKey&& makeKey) const {
        if (_capacity == 0) {
            return false;
        }
        for (std::size_t i = hash & (_capacity - 1);; i = (i + 1) & (_capacity - 1)) {
            if (_stamps[i] != _epoch) {
                return false;
            }
            if (_hashes[i] == hash && _keys[i] == makeKey()) {
                return true;
            }
        }
    }

    /// Adds the position unless it is there already.
    void Insert(std::uint64_t hash, const PositionKey& key);

private:
    void Grow();

    std::vector<std::uint64_t> _hashes;
    std::vector<PositionKey> _keys;
    std::vector<std::uint32_t> _stamps;
    std::uint32_t _epoch = 1;
    std::size_t _capacity = 0;
    std::size_t _size = 0;
};

}  // namespace tj::solver

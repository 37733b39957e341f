/*
 * Stores visited positions in three parallel arrays, where a slot is in use only if its stamp
 * equals the current epoch. `Clear` can therefore leave old entries in place, and `Insert`
 * overwrites them.
 */
#include "puzzle/solver/position_set.h"

#include <algorithm>

namespace tj::solver {

namespace {
constexpr std::size_t kInitialCapacity = 1024;
}

void PositionSet::Clear() {
    _size = 0;
    if (++_epoch == 0) {  // after four billion searches the stamps start again
        std::fill(_stamps.begin(), _stamps.end(), 0u);
        _epoch = 1;
    }
}

void PositionSet::Insert(std::uint64_t hash, const PositionKey& key) {
    // Keeping the table at most half full guarantees a free slot, which is what ends the probing
    // loops here and in `Contains`.
    if ((_size + 1) * 2 > _capacity) {
        Grow();
    }
    for (std::size_t i = hash & (_capacity - 1);; i = (i + 1) & (_capacity - 1)) {
        if (_stamps[i] != _epoch) {
            _stamps[i] = _epoch;
            _hashes[i] = hash;
            _keys[i] = key;
            ++_size;
            return;
        }
        if (_hashes[i] == hash && _keys[i] == key) {
            return;
        }
    }
}

// Capacity starts at 1024 and doubles, staying a power of two as the index mask requires. Only
// entries of the current epoch are moved.
void PositionSet::Grow() {
    const std::size_t capacity = _capacity == 0 ? kInitialCapacity : _capacity * 2;
    std::vector<std::uint64_t> hashes(capacity);
    std::vector<PositionKey> keys(capacity);
    std::vector<std::uint32_t> stamps(capacity, 0u);
    for (std::size_t i = 0; i < _capacity; ++i) {
        if (_stamps[i] != _epoch) {
            continue;
        }
        std::size_t j = _hashes[i] & (capacity - 1);
        while (stamps[j] != 0u) {
            j = (j + 1) & (capacity - 1);
        }
        stamps[j] = 1u;
        hashes[j] = _hashes[i];
        keys[j] = _keys[i];
    }
    _hashes = std::move(hashes);
    _keys = std::move(keys);
    _stamps = std::move(stamps);
    _capacity = capacity;
    _epoch = 1;
}

}  // namespace tj::solver

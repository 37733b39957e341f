#pragma once

#include <optional>

#include "puzzle/levels/level_records.h"

namespace tj {

/// The reshuffle: a new bottle order and a swap of colours among themselves, both drawn from the subtractive
/// generator seeded with the level number times a factor. Only positions and names change, so every solution
/// of the looked-up level maps onto the reshuffled board, and one level number gives one board on every
/// device (a restart compares the board with a fresh reshuffle, and the tutorial points at bottles by
/// position). Hidden marks move with their bottles.
class LevelRandomizer {
public:
    static constexpr int DEFAULT_SEED_FACTOR = 100;

    explicit LevelRandomizer(std::optional<int> seedFactor = std::nullopt) : _seedFactor(seedFactor) {}

    void RandomizeLevel(DeserializedLevelData& levelData) const;

    [[nodiscard]] int SeedFactor() const { return _seedFactor.value_or(DEFAULT_SEED_FACTOR); }

private:
    std::optional<int> _seedFactor;
};

}  // namespace tj

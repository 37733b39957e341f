/*
 * Maps colour codes to ball pictures and gives out the set in a repeatable shuffled order.
 */
#include "board/views/ball_model_set.h"

#include "engine/scene/fields.h"

namespace tj {

namespace {
constexpr int kShuffleSeedFactor = 100;
constexpr int kHiddenCode = -1;
}  // namespace

void BallModelSet::Describe(Fields& fields) {
    fields("sprites", _sprites);
    fields("hiddenColorSprite", _hiddenColorSprite);
}

const Sprite* BallModelSet::SpriteFor(int code) const {
    if (code == kHiddenCode) {
        return _hiddenColorSprite.Get();
    }
    // Codes count from 1: in a set of 12, code 12 reads entry 11 and code 13 gives null.
    if (code < 1 || code > ModelCount()) {
        return nullptr;
    }
    return _sprites[static_cast<std::size_t>(code - 1)].Get();
}

std::vector<SpriteRef> BallModelSet::GetShuffled(int seed) const {
    // Widened before multiplying, since a seed of 30,000,000 gives 3,000,000,000, too large for a
    // 32-bit int.
    return Shuffle(_sprites,
                   static_cast<std::uint64_t>(static_cast<std::int64_t>(seed) * kShuffleSeedFactor));
}

}  // namespace tj

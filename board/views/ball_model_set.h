#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/core/random.h"
#include "engine/render/sprites.h"
#include "engine/scene/asset.h"

namespace tj {

/// One ball set of the game (marbles, fruit, planets, gems): a picture for each palette colour, in palette
/// order (code k shows entry k - 1), and the picture of a hidden ball. Each colour's picture carries its own
/// mark, so the colours can be told apart without colour.
class BallModelSet final : public Asset {
public:
    void Describe(Fields& fields) override;

    /// The picture of a colour code: the hidden-ball picture for -1, none for 0 or a code the set lacks.
    [[nodiscard]] const Sprite* SpriteFor(int code) const;
    [[nodiscard]] const Sprite* HiddenColorSprite() const { return _hiddenColorSprite.Get(); }
    [[nodiscard]] int ModelCount() const { return static_cast<int>(_sprites.size()); }
    /// The colour pictures in an order drawn from `seed` times 100.
    [[nodiscard]] std::vector<SpriteRef> GetShuffled(int seed) const;

    /// A new list with the items of `list` in an order drawn from `seed`; the same seed gives the same order.
    template <typename T>
    [[nodiscard]] static std::vector<T> Shuffle(const std::vector<T>& list, std::uint64_t seed) {
        std::vector<T> shuffled = list;
        Random random(seed);
        for (auto n = shuffled.size(); n > 1;) {
            const auto k = static_cast<std::size_t>(random.Range(0, static_cast<int>(n) - 1));
            --n;
            std::swap(shuffled[k], shuffled[n]);
        }
        return shuffled;
    }

private:
    std::vector<SpriteRef> _sprites;
    SpriteRef _hiddenColorSprite;
};

}  // namespace tj

#pragma once

#include <gtest/gtest.h>

#include <cstdint>

#include "engine/core/trackable.h"
#include "engine/tween/tweens.h"

namespace tj::test {

/// Something that owns tweens, as a node or component would.
struct Owner : Trackable {};

/// A manager on a hand-stepped clock with a fixed, seeded random source.
class TweenTest : public ::testing::Test {
protected:
    /// Steps game and real time alike, `frames` times.
    void Step(float seconds, int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            tweens.Update(seconds, seconds);
        }
    }

    /// A linear float tween of `value` towards `end`.
    Tween Move(float& value, float end, float duration) {
        return tweens
            .To(
                owner, [&value] { return value; }, [&value](float v) { value = v; }, end, duration)
            .SetEase(Ease::Linear);
    }

    float NextRandom() {
        _seed = _seed * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<float>(_seed >> 40) / static_cast<float>(1ULL << 24);
    }

    std::uint64_t _seed = 12345;
    Tweens tweens{[this] { return NextRandom(); }};
    Owner owner;
};

}  // namespace tj::test

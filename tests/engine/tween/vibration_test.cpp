/*
 * Checks the punch and shake tweens, which swing a value around its start and bring it back. Exact
 * swings are hard to predict, so the tests collect extremes, crossings or whole paths in the
 * tween's callbacks and compare those with bounds. Shakes draw on the fixture's seeded random
 * source, which makes a run repeatable.
 */
#include <cmath>

#include <glm/common.hpp>

#include "engine/tween/vibration.h"
#include "tests/engine/tween/tween_fixture.h"

namespace tj::test {
namespace {

using Vibrating = TweenTest;

TEST_F(Vibrating, APunchSwingsOutFirstAndReturnsToItsStart) {
    glm::vec3 scale(1, 1, 1);
    float highest = 0;
    float lowest = 0;
    int frames = 0;
    tweens
        .Punch(
            owner, [&] { return scale; }, [&](glm::vec3 s) { scale = s; }, glm::vec3(0.5f, 0.5f, 0), 0.5f,
            {.vibrato = 10, .elasticity = 0.5f})
        .OnUpdate([&] {
            highest = std::max(highest, scale.x - 1);
            lowest = std::min(lowest, scale.x - 1);
            if (++frames == 2) {
                EXPECT_GT(scale.x, 1);  // the first swing goes the punch's way
            }
        });
    Step(0.01f);
    Step(0.01f, 49);
    // Compared exactly: the end has to restore the start itself, or repeated punches would drift.
    EXPECT_EQ(scale, glm::vec3(1, 1, 1));
    // The first peak stays below the full 0.5, since the swings die down from the start.
    EXPECT_GT(highest, 0.4f);
    EXPECT_LT(highest, 0.5f);
    EXPECT_LT(lowest, -0.15f);
    EXPECT_GT(lowest, -0.25f);  // swings back at half the elasticity of the swings out
}

TEST_F(Vibrating, PunchWaveVibratesAsOften) {
    for (const int vibrations : {1, 3, 5}) {
        int crossings = 0;
        float previous = 0;
        for (int i = 1; i < 1000; ++i) {
            const float wave = PunchWave(static_cast<float>(i) / 1000, vibrations, 1);
            crossings += (wave < 0) != (previous < 0) ? 1 : 0;
            previous = wave;
        }
        // Each vibration is one swing out and one back, so n of them make 2n half swings with 2n -
        // 1 sign changes between them: 1, 5 and 9 here.
        EXPECT_EQ(crossings, 2 * vibrations - 1) << vibrations;
        EXPECT_EQ(PunchWave(0, vibrations, 1), 0);
        EXPECT_NEAR(PunchWave(1, vibrations, 1), 0, 1e-6f);
    }
}

TEST_F(Vibrating, AShakeStaysWithinItsStrengthAndEndsWhereItBegan) {
    // A start away from zero shows that the shake is an offset from where the value was.
    const glm::vec2 start(100, 200);
    const glm::vec2 strength(10, 4);
    glm::vec2 position = start;
    glm::vec2 widest(0, 0);
    int moved = 0;
    tweens
        .Shake(
            owner, [&] { return position; }, [&](glm::vec2 p) { position = p; }, strength, 1,
            {.vibrato = 20, .randomness = 90, .fadeOut = false})
        .OnUpdate([&] {
            const glm::vec2 offset = glm::abs(position - start);
            widest = glm::max(widest, offset);
            moved += offset.x > 1 ? 1 : 0;
        });
    Step(0.01f, 100);
    EXPECT_EQ(position, start);
    // The small allowance covers rounding in coordinates of 100 and 200.
    EXPECT_LE(widest.x, strength.x + 1e-4f);
    EXPECT_LE(widest.y, strength.y + 1e-4f);
    EXPECT_GT(widest.x, strength.x / 2);
    EXPECT_GT(moved, 50);
}

TEST_F(Vibrating, ShakesFadeOutSnapAndRepeatWithTheSeed) {
    auto shake = [&](std::uint64_t seed) {
        // Reseeding comes before the tween is made, so that nothing it draws depends on the
        // previous shake.
        _seed = seed;
        glm::vec3 position(0, 0, 0);
        std::vector<glm::vec3> path;
        tweens
            .Shake(
                owner, [&] { return position; }, [&](glm::vec3 p) { position = p, path.push_back(p); },
                glm::vec3(8, 8, 0), 1, {.vibrato = 10, .snapping = true, .fadeOut = true})
            .SetEase(Ease::Linear);
        // Twenty steps cover the one second. A longer shake needs more, since its setter refers to
        // locals that end with this call.
        Step(0.05f, 20);
        return path;
    };
    const auto first = shake(7);
    EXPECT_EQ(first, shake(7));
    EXPECT_NE(first, shake(8));
    float early = 0;
    float late = 0;
    // Keeps the largest sideways offset of each half of the path; fading out must make the first
    // half's larger.
    for (size_t i = 0; i < first.size(); ++i) {
        EXPECT_EQ(first[i], glm::round(first[i]));
        EXPECT_EQ(first[i].z, 0);
        (i < first.size() / 2 ? early : late) =
            std::max(i < first.size() / 2 ? early : late, std::abs(first[i].x));
    }
    EXPECT_GT(early, late);
}

}  // namespace
}  // namespace tj::test

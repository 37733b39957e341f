#include <gtest/gtest.h>

#include <limits>

#include "engine/tween/curve.h"

namespace tj {
namespace {

TEST(AnimationCurve, StraightKeysGiveALine) {
    // Tangents equal to the slope make the Hermite segment a straight line.
    const AnimationCurve line({{0, 1, 2, 2}, {2, 5, 2, 2}});
    for (const float t : {0.0f, 0.5f, 1.0f, 1.5f, 2.0f}) {
        EXPECT_FLOAT_EQ(line.Evaluate(t), 1 + 2 * t);
    }
}

TEST(AnimationCurve, FlatTangentsGiveAnSCurveAndTheEndsHold) {
    // Keys given out of order are sorted by time.
    const AnimationCurve curve({{1, 10, 0, 0}, {0, 0, 0, 0}});
    EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), 5);
    EXPECT_FLOAT_EQ(curve.Evaluate(0.25f), 10 * (3 * 0.0625f - 2 * 0.015625f));
    EXPECT_FLOAT_EQ(curve.Evaluate(-1), 0);
    EXPECT_FLOAT_EQ(curve.Evaluate(3), 10);
}

TEST(AnimationCurve, TangentsBendTheSegment) {
    // Leaving the first key steeply upwards lifts the middle above the straight line.
    const AnimationCurve steep({{0, 0, 0, 4}, {1, 1, 0, 0}});
    // h00 * 0 + h10 * 4 + h01 * 1 + h11 * 0 at s = 0.5: 0.125 * 4 + 0.5.
    EXPECT_FLOAT_EQ(steep.Evaluate(0.5f), 1.0f);
}

TEST(AnimationCurve, SeveralSegmentsAndSteps) {
    constexpr float kStep = std::numeric_limits<float>::infinity();
    const AnimationCurve curve({{0, 0, 1, 1}, {1, 1, 1, kStep}, {2, 5, 0, 0}, {3, 3, -2, -2}});
    EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), 0.5f);
    EXPECT_FLOAT_EQ(curve.Evaluate(1.5f), 1);  // a stepped segment holds its first key
    EXPECT_FLOAT_EQ(curve.Evaluate(2), 5);
    EXPECT_FLOAT_EQ(curve.Evaluate(3), 3);
}

TEST(AnimationCurve, EmptyAndSingleKeyCurves) {
    EXPECT_EQ(AnimationCurve().Evaluate(0.5f), 0);
    EXPECT_TRUE(AnimationCurve().Empty());
    const AnimationCurve single({{0.5f, 7, 0, 0}});
    EXPECT_EQ(single.Evaluate(0), 7);
    EXPECT_EQ(single.Evaluate(1), 7);
}

}  // namespace
}  // namespace tj

/*
 * Tests the easing functions at their ends, at chosen points in between and where they overshoot,
 * then the Easing wrapper that holds either a named ease or a curve. Expected values follow from
 * the formulas, such as 1 - 0.5 * 0.5 = 0.75 for OutQuad at the middle.
 */
#include <gtest/gtest.h>

#include "engine/tween/ease.h"

namespace tj {
namespace {

// This holds only while InOutBounce is the last enumerator and the values run from 0 without gaps;
// an ease added after it would go untested.
constexpr int kEaseCount = static_cast<int>(Ease::InOutBounce) + 1;

TEST(Ease, EveryEaseStartsAtZeroEndsAtOneAndKeepsItsName) {
    for (int i = 0; i < kEaseCount; ++i) {
        const auto ease = static_cast<Ease>(i);
        SCOPED_TRACE(std::string(EaseName(ease)));
        EXPECT_EQ(EvaluateEase(ease, 0), 0);
        EXPECT_EQ(EvaluateEase(ease, 1), 1);
        // Progress outside 0 to 1 is clamped to the ends, even for eases that overshoot in
        // between.
        EXPECT_EQ(EvaluateEase(ease, -0.5f), 0);
        EXPECT_EQ(EvaluateEase(ease, 1.5f), 1);
        EXPECT_EQ(EaseFromName(EaseName(ease)), ease);
    }
    EXPECT_EQ(EaseFromName("Bouncy"), std::nullopt);
}

TEST(Ease, ShapesBetweenTheEnds) {
    struct Case {
        Ease ease;
        float progress;
        float expected;
    };
    const Case cases[] = {
        {Ease::Linear, 0.3f, 0.3f},         {Ease::InQuad, 0.5f, 0.25f},     {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f},   {Ease::InOutQuad, 0.5f, 0.5f},   {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},     {Ease::OutSine, 0.5f, 0.70711f}, {Ease::InOutSine, 0.5f, 0.5f},
        {Ease::OutBounce, 0.5f, 0.765625f}, {Ease::InOutBack, 0.5f, 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(EaseName(c.ease)));
        EXPECT_NEAR(EvaluateEase(c.ease, c.progress), c.expected, 1e-4f);
    }
}

TEST(Ease, BackAndElasticOvershoot) {
    float highestOutBack = 0;
    float lowestInBack = 0;
    float highestOutElastic = 0;
    for (int i = 1; i < 100; ++i) {
        const float t = static_cast<float>(i) / 100;
        highestOutBack = std::max(highestOutBack, EvaluateEase(Ease::OutBack, t));
        lowestInBack = std::min(lowestInBack, EvaluateEase(Ease::InBack, t));
        highestOutElastic = std::max(highestOutElastic, EvaluateEase(Ease::OutElastic, t));
    }
    EXPECT_NEAR(highestOutBack, 1.1f, 0.01f);
    EXPECT_NEAR(lowestInBack, -0.1f, 0.01f);
    EXPECT_GT(highestOutElastic, 1.3f);
}

TEST(Ease, EasingDefaultsToOutQuadAndTakesCurves) {
    EXPECT_FLOAT_EQ(Easing().Evaluate(0.5f), 0.75f);
    // A key lists time, value, incoming and outgoing tangent. At the middle the outgoing tangent
    // adds 0.125 * 2 and the end value 0.5 * 1, which makes 0.75.
    const Easing curve(AnimationCurve({{0, 0, 0, 2}, {1, 1, 0, 0}}));
    EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), 0.75f);
}

}  // namespace
}  // namespace tj

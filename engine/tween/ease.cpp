/*
 * Maps a tween's progress to eased progress. Easing::Evaluate sends a standard shape to
 * EvaluateEase and reads an authored curve directly. A table in enumerator order translates
 * between eases and their names in both directions. Everything works on constants and arguments,
 * so no call affects another.
 */
#include "engine/tween/ease.h"

#include <array>
#include <cmath>
#include <numbers>

namespace tj {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kBack = 1.70158f;
constexpr float kBackInOut = kBack * 1.525f;
// The sine advances by 10 per unit of progress, so one swing takes 0.3 of the tween.
constexpr float kElastic = 2 * kPi / 3;
// With the time factor doubled to 20, one swing takes 0.225 of the tween.
constexpr float kElasticInOut = 2 * kPi / 4.5f;

// Four parabolas, each meeting the next at height 1. n is d squared, so the first reaches exactly
// 1 at t = 1 / d. Each later one is centred by shifting t and lifted by its low point: the second
// bottoms out at 0.75 and climbs 7.5625 * (0.5 / 2.75)^2 = 0.25 to its edges.
float OutBounce(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1 / d) {
        return n * t * t;
    }
    if (t < 2 / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// In, out and in-out of t to the given power.
float InPower(float t, float power) {
    return std::pow(t, power);
}
// The in shape turned around both ways: 0.5 squared gives 0.25 going in and 0.75 going out.
float OutPower(float t, float power) {
    return 1 - std::pow(1 - t, power);
}
// The factor 2^(power - 1) makes the halves meet at 0.5: for power 3 at t = 0.5, 4 * 0.125 is 0.5.
float InOutPower(float t, float power) {
    return t < 0.5f ? std::pow(2.0f, power - 1) * std::pow(t, power) : 1 - std::pow(-2 * t + 2, power) / 2;
}

// Indexed by the enumerator's value, so the order must match the Ease enum.
constexpr std::array kNames{
    "Linear",    "InSine",     "OutSine",     "InOutSine", "InQuad",    "OutQuad",    "InOutQuad",
    "InCubic",   "OutCubic",   "InOutCubic",  "InQuart",   "OutQuart",  "InOutQuart", "InQuint",
    "OutQuint",  "InOutQuint", "InExpo",      "OutExpo",   "InOutExpo", "InCirc",     "OutCirc",
    "InOutCirc", "InBack",     "OutBack",     "InOutBack", "InElastic", "OutElastic", "InOutElastic",
    "InBounce",  "OutBounce",  "InOutBounce",
};
// Catches a missing or extra name, but not two in the wrong order, and relies on InOutBounce
// staying the last enumerator.
static_assert(kNames.size() == static_cast<size_t>(Ease::InOutBounce) + 1);

}  // namespace

float EvaluateEase(Ease ease, float t) {
    // Pinning the ends keeps a finished tween exactly on its end value whatever the formula's rounding.
    if (t <= 0) {
        return 0;
    }
    if (t >= 1) {
        return 1;
    }
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1 - std::cos(t * kPi / 2);
        case Ease::OutSine:
            return std::sin(t * kPi / 2);
        case Ease::InOutSine:
            return -(std::cos(kPi * t) - 1) / 2;
        case Ease::InQuad:
            return InPower(t, 2);
        case Ease::OutQuad:
            return OutPower(t, 2);
        case Ease::InOutQuad:
            return InOutPower(t, 2);
        case Ease::InCubic:
            return InPower(t, 3);
        case Ease::OutCubic:
            return OutPower(t, 3);
        case Ease::InOutCubic:
            return InOutPower(t, 3);
        case Ease::InQuart:
            return InPower(t, 4);
        case Ease::OutQuart:
            return OutPower(t, 4);
        case Ease::InOutQuart:
            return InOutPower(t, 4);
        case Ease::InQuint:
            return InPower(t, 5);
        case Ease::OutQuint:
            return OutPower(t, 5);
        case Ease::InOutQuint:
            return InOutPower(t, 5);
        // At 0 this formula would give 2^-10, about 0.001; the pinned ends above supply the exact
        // 0, and likewise the exact 1 for OutExpo.
        case Ease::InExpo:
            return std::pow(2.0f, 10 * t - 10);
        case Ease::OutExpo:
            return 1 - std::pow(2.0f, -10 * t);
        case Ease::InOutExpo:
            return t < 0.5f ? std::pow(2.0f, 20 * t - 10) / 2 : (2 - std::pow(2.0f, -20 * t + 10)) / 2;
        // The circle shapes need t within 0..1, which the checks above ensure; outside it the
        // square roots would get negative arguments.
        case Ease::InCirc:
            return 1 - std::sqrt(1 - t * t);
        case Ease::OutCirc:
            return std::sqrt(1 - (t - 1) * (t - 1));
        case Ease::InOutCirc:
            return t < 0.5f ? (1 - std::sqrt(1 - 4 * t * t)) / 2
                            : (std::sqrt(1 - (-2 * t + 2) * (-2 * t + 2)) + 1) / 2;
        // The subtracted square outweighs the cube early on, so the value first dips below 0:
        // about -0.088 at t = 0.5. OutBack mirrors this and reaches about 1.088 there.
        case Ease::InBack:
            return (kBack + 1) * t * t * t - kBack * t * t;
        case Ease::OutBack: {
            const float u = t - 1;
            return 1 + (kBack + 1) * u * u * u + kBack * u * u;
        }
        case Ease::InOutBack: {
            // Runs 0..2 over the tween; the first half uses u itself and the second u - 2, and
            // both give 0.5 at u = 1.
            const float u = 2 * t;
            return t < 0.5f ? u * u * ((kBackInOut + 1) * u - kBackInOut) / 2
                            : ((u - 2) * (u - 2) * ((kBackInOut + 1) * (u - 2) + kBackInOut) + 2) / 2;
        }
        case Ease::InElastic:
            return -std::pow(2.0f, 10 * t - 10) * std::sin((10 * t - 10.75f) * kElastic);
        case Ease::OutElastic:
            return std::pow(2.0f, -10 * t) * std::sin((10 * t - 0.75f) * kElastic) + 1;
        case Ease::InOutElastic:
            return t < 0.5f
                       ? -(std::pow(2.0f, 20 * t - 10) * std::sin((20 * t - 11.125f) * kElasticInOut)) / 2
                       : std::pow(2.0f, -20 * t + 10) * std::sin((20 * t - 11.125f) * kElasticInOut) / 2 + 1;
        case Ease::InBounce:
            return 1 - OutBounce(1 - t);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InOutBounce:
            // Each half plays a whole bounce at double speed and half height. At t = 0.25,
            // OutBounce(0.5) is about 0.766, which gives about 0.117.
            return t < 0.5f ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2;
    }
    // Reached only by a value that is no enumerator, such as one cast from a number; it is treated
    // as linear.
    return t;
}

// Expects a real enumerator, since the value is used as an index unchecked. The view refers to a
// string literal and stays valid for the whole run.
std::string_view EaseName(Ease ease) {
    return kNames[static_cast<size_t>(ease)];
}

// The match is exact and case-sensitive: "OutBack" is found, while "outback" gives nullopt.
std::optional<Ease> EaseFromName(std::string_view name) {
    for (size_t i = 0; i < kNames.size(); ++i) {
        if (name == kNames[i]) {
            return static_cast<Ease>(i);
        }
    }
    return std::nullopt;
}

float Easing::Evaluate(float progress) const {
    if (const auto* ease = std::get_if<Ease>(&_shape)) {
        return EvaluateEase(*ease, progress);
    }
    // A curve's result is passed on as it is, without the pinned ends of the standard eases.
    return std::get<AnimationCurve>(_shape).Evaluate(progress);
}

}  // namespace tj

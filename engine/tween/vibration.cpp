/*
 * Computes the offsets that punches and shakes add to a value. PunchWave is a pure function of
 * progress, while ShakePath draws its random points once on construction and Offset then only
 * interpolates between them, so asking twice for the same progress gives the same answer.
 */
#include "engine/tween/vibration.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <glm/common.hpp>
#include <glm/trigonometric.hpp>

namespace tj {

float PunchWave(float progress, int vibrations, float elasticity) {
    const float t = std::clamp(progress, 0.0f, 1.0f);
    const float swing =
        std::sin(2 * std::numbers::pi_v<float> * static_cast<float>(std::max(vibrations, 1)) * t);
    // Only the backward half of a swing is scaled. With one vibration and elasticity 0.5, progress
    // 0.25 gives 0.75, and progress 0.75 gives -1 * 0.5 * 0.25 = -0.125.
    const float shaped = swing < 0 ? swing * std::clamp(elasticity, 0.0f, 1.0f) : swing;
    return shaped * (1 - t);
}

ShakePath::ShakePath(glm::vec3 strength, int jolts, const ShakeSettings& settings,
                     const std::function<float()>& random) {
    constexpr float kTurn = 2 * std::numbers::pi_v<float>;
    const int count = std::max(jolts, 1);
    const float stray = glm::radians(std::clamp(settings.randomness, 0.0f, 180.0f));
    _points.reserve(static_cast<size_t>(count) + 1);
    _points.emplace_back(0.0f);
    // The order of draws is part of the result: one for the first angle, then depth and stray for
    // each jolt. Reordering them changes the shake a given seed produces.
    float angle = random() * kTurn;
    for (int i = 1; i < count; ++i) {
        // Four jolts with fade-out give three moving points, weighted 1, 0.75 and 0.5, before the
        // closing zero. A count of 1 leaves only the two zeros, so nothing moves.
        const float weight = settings.fadeOut ? 1 - static_cast<float>(i - 1) / static_cast<float>(count) : 1;
        const float depth = random() * 2 - 1;
        _points.emplace_back(std::cos(angle) * strength.x * weight, std::sin(angle) * strength.y * weight,
                             depth * strength.z * weight);
        // The next jolt heads roughly back across the start, which is what reads as shaking.
        angle += std::numbers::pi_v<float> + (random() * 2 - 1) * stray;
    }
    _points.emplace_back(0.0f);
}

glm::vec3 ShakePath::Offset(float progress) const {
    if (_points.size() < 2) {
        return glm::vec3(0.0f);
    }
    const float scaled = std::clamp(progress, 0.0f, 1.0f) * static_cast<float>(_points.size() - 1);
    // The cap keeps index + 1 valid at the very end. With five points, progress 0.6 scales to 2.4
    // and blends points 2 and 3 by 0.4; progress 1 uses index 3 with a blend of 1.
    const auto index = std::min(static_cast<size_t>(scaled), _points.size() - 2);
    return glm::mix(_points[index], _points[index + 1], scaled - static_cast<float>(index));
}

}  // namespace tj

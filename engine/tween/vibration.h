#pragma once

#include <functional>
#include <vector>

#include <glm/vec3.hpp>

namespace tj {

/// How a punch vibrates: `vibrato` swings per second, and how far each swing back past the start goes
/// compared with the swing out (0: it never crosses the start, 1: as far as it went out).
struct PunchSettings {
    int vibrato = 10;
    float elasticity = 1;
};

/// How a shake moves: `vibrato` jolts per second; `randomness` in degrees, how far each jolt's direction may
/// stray from straight back across the start (0 rattles on one line); whole units only when snapping; and,
/// with fade-out, jolts that weaken towards the end.
struct ShakeSettings {
    int vibrato = 10;
    float randomness = 90;
    bool snapping = false;
    bool fadeOut = true;
};

/// The offset of a punch over its life, as a fraction of the punch: it starts at 0, swings out towards the
/// punch first, dies away linearly and ends at exactly 0, so the punched value returns to where it was.
[[nodiscard]] float PunchWave(float progress, int vibrations, float elasticity);

/// The offsets of one shake, drawn once from the game's random source when the shake starts: a jolt after
/// jolt, each within `strength` on every axis, joined by straight lines and ending back at the start.
class ShakePath {
public:
    ShakePath() = default;
    ShakePath(glm::vec3 strength, int jolts, const ShakeSettings& settings,
              const std::function<float()>& random);

    [[nodiscard]] glm::vec3 Offset(float progress) const;

private:
    std::vector<glm::vec3> _points;
};

}  // namespace tj

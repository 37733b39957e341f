#pragma once

#include <span>
#include <vector>

namespace tj {

/// One point of an authored curve: where it is and how steeply the curve leaves and enters it.
/// An infinite tangent makes the segment it touches a step that holds the earlier key's value.
struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;
};

/// A curve drawn by an artist as keyframes, evaluated as cubic Hermite segments between neighbouring keys.
/// Used as an authored ease (time and value both run 0..1 then) and for any other shaped response in data.
/// Outside its keys the curve holds the first or last value, so a slightly short curve never jumps.
class AnimationCurve {
public:
    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> keys);

    [[nodiscard]] float Evaluate(float time) const;
    [[nodiscard]] std::span<const Keyframe> Keys() const { return _keys; }
    [[nodiscard]] bool Empty() const { return _keys.empty(); }

private:
    std::vector<Keyframe> _keys;
};

}  // namespace tj

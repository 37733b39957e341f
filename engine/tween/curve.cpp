/*
 * Keeps keyframes in time order and blends between the two around a given time. The sort in the
 * constructor is what lets Evaluate find them by binary search.
 */
#include "engine/tween/curve.h"

#include <algorithm>
#include <cmath>

namespace tj {

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : _keys(std::move(keys)) {
    std::stable_sort(_keys.begin(), _keys.end(),
                     [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

float AnimationCurve::Evaluate(float time) const {
    if (_keys.empty()) {
        return 0;
    }
    if (time <= _keys.front().time) {
        return _keys.front().value;
    }
    if (time >= _keys.back().time) {
        return _keys.back().value;
    }
    // The returns above leave a time strictly between the first and last keys, so both `next` and
    // the key before it exist.
    const auto next = std::upper_bound(_keys.begin(), _keys.end(), time,
                                       [](float t, const Keyframe& key) { return t < key.time; });
    const Keyframe& a = *(next - 1);
    const Keyframe& b = *next;
    const float span = b.time - a.time;
    if (span <= 0 || std::isinf(a.outTangent) || std::isinf(b.inTangent)) {
        return a.value;
    }
    // Tangents are slopes over time, so `span` scales them to s running 0..1. Halfway, h00 and h01
    // are both 0.5, so flat tangents give the mean of the two values.
    const float s = (time - a.time) / span;
    const float s2 = s * s;
    const float s3 = s2 * s;
    const float h00 = 2 * s3 - 3 * s2 + 1;
    const float h10 = s3 - 2 * s2 + s;
    const float h01 = -2 * s3 + 3 * s2;
    const float h11 = s3 - s2;
    return h00 * a.value + h10 * span * a.outTangent + h01 * b.value + h11 * span * b.inTangent;
}

}  // namespace tj

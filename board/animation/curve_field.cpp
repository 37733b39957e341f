/*
 * Turns a list of number lists into an animation curve, rejecting malformed data with an error
 * raised on the offending node.
 */
#include "board/animation/curve_field.h"

#include <vector>

namespace tj {

void FieldCodec<AnimationCurve>::Read(const DataNode& data, AnimationCurve& value, Fields&) {
    // Null resets the field to a default curve instead of keeping the old one.
    if (data.IsNull()) {
        value = AnimationCurve();
        return;
    }
    if (!data.IsList()) {
        throw data.Error("expected a list of curve keys");
    }
    std::vector<Keyframe> keys;
    for (const auto& item : data.Items()) {
        const auto& numbers = item.Items();
        if (numbers.size() != 2 && numbers.size() != 4) {
            throw item.Error("a curve key is [time, value] or [time, value, inTangent, outTangent]");
        }
        Keyframe key;
        key.time = static_cast<float>(numbers[0].Double());
        key.value = static_cast<float>(numbers[1].Double());
        // A key of two numbers keeps the tangents Keyframe starts with.
        if (numbers.size() == 4) {
            key.inTangent = static_cast<float>(numbers[2].Double());
            key.outTangent = static_cast<float>(numbers[3].Double());
        }
        keys.push_back(key);
    }
    // Assigned only once every key has been read, so a bad key leaves the previous curve
    // untouched.
    value = AnimationCurve(std::move(keys));
}

}  // namespace tj

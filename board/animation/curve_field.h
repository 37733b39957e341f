#pragma once

#include "engine/scene/fields.h"
#include "engine/tween/curve.h"

namespace tj {

/// An authored curve in data: a list of keys, each `[time, value]` or `[time, value, inTangent,
/// outTangent]`.
template <>
struct FieldCodec<AnimationCurve> {
    static void Read(const DataNode& data, AnimationCurve& value, Fields& fields);
};

}  // namespace tj

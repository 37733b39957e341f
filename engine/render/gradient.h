#pragma once

#include <vector>

#include "engine/core/color.h"
#include "engine/scene/fields.h"

namespace tj {

/// A number picked evenly between `min` and `max`; data writes one number (both ends) or `[min, max]`.
struct FloatRange {
    float min = 0;
    float max = 0;
    FloatRange() = default;
    FloatRange(float value) : min(value), max(value) {}
    FloatRange(float low, float high) : min(low), max(high) {}
    [[nodiscard]] float Lerp(float t) const { return min + (max - min) * t; }
};

/// Colours along 0..1 (a particle's life): keys `[time, "#RRGGBBAA"]`, blended linearly between keys and held
/// beyond the ends. Without keys it is white.
struct ColorGradient {
    struct Key {
        float time;
        Color color;
    };
    std::vector<Key> keys;
    [[nodiscard]] Color Evaluate(float t) const;
};

/// A number along 0..1: keys `[time, value]`, linear between keys, held beyond the ends; 1 without keys.
struct LinearCurve {
    struct Key {
        float time;
        float value;
    };
    std::vector<Key> keys;
    [[nodiscard]] float Evaluate(float t) const;
};

template <>
struct FieldCodec<FloatRange> {
    static void Read(const DataNode& data, FloatRange& value, Fields& fields);
};
template <>
struct FieldCodec<ColorGradient> {
    static void Read(const DataNode& data, ColorGradient& value, Fields& fields);
};
template <>
struct FieldCodec<LinearCurve> {
    static void Read(const DataNode& data, LinearCurve& value, Fields& fields);
};

}  // namespace tj

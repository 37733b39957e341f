#pragma once

#include "engine/scene/fields.h"

namespace tj {

/// Four distances, one per side of a rectangle: a layout's padding, a sliced image's border. In data a
/// single number sets all four; a map sets the sides it names (`{left: 20, top: 40}`), the rest are 0.
struct Edges {
    float left = 0;
    float right = 0;
    float top = 0;
    float bottom = 0;

    static constexpr Edges All(float value) { return {value, value, value, value}; }
    [[nodiscard]] float Horizontal() const { return left + right; }
    [[nodiscard]] float Vertical() const { return top + bottom; }
    [[nodiscard]] bool IsZero() const { return left == 0 && right == 0 && top == 0 && bottom == 0; }
    bool operator==(const Edges&) const = default;
};

template <>
struct FieldCodec<Edges> {
    static void Read(const DataNode& data, Edges& value, Fields& fields);
};

}  // namespace tj

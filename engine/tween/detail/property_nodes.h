#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "engine/core/trackable.h"
#include "engine/tween/detail/node.h"
#include "engine/tween/vibration.h"

namespace tj::tween_detail {

// Makers of the nodes that animate one property through its setter. Defined for the value types the
// handles allow: every maker for float, int, vec2, vec3 and vec4, except punch (float, vec2, vec3) and
// shake (vec2, vec3). Without a start value the node reads the getter when it first renders.
template <typename T>
std::shared_ptr<Node> MakeValueNode(const Trackable& owner, std::function<T()> get,
                                    std::function<void(T)> set, std::optional<T> from, T to, float duration);

template <typename T>
std::shared_ptr<Node> MakePunchNode(const Trackable& owner, std::function<T()> get,
                                    std::function<void(T)> set, T punch, float duration,
                                    PunchSettings settings);

template <typename T>
std::shared_ptr<Node> MakeShakeNode(const Trackable& owner, std::function<T()> get,
                                    std::function<void(T)> set, T strength, float duration,
                                    ShakeSettings settings, std::function<float()> random);

}  // namespace tj::tween_detail

#pragma once

#include <optional>
#include <string_view>
#include <variant>

#include "engine/tween/curve.h"

namespace tj {

/// The standard easing shapes. Each maps progress 0..1 to eased progress that starts at exactly 0 and ends at
/// exactly 1; Back and Elastic overshoot in between.
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

[[nodiscard]] float EvaluateEase(Ease ease, float progress);

/// The name data files use for an ease: the enumerator's own name ("OutBack").
[[nodiscard]] std::string_view EaseName(Ease ease);
[[nodiscard]] std::optional<Ease> EaseFromName(std::string_view name);

/// How a tween shapes its progress: one of the standard eases or an authored curve, which is read over
/// time 0..1 and may end anywhere it likes. Converts implicitly from both, so `SetEase(Ease::OutBack)` and
/// `SetEase(curve)` read alike. The default is the house ease, out-quad.
class Easing {
public:
    Easing(Ease ease = Ease::OutQuad) : _shape(ease) {}
    Easing(AnimationCurve curve) : _shape(std::move(curve)) {}

    [[nodiscard]] float Evaluate(float progress) const;

private:
    std::variant<Ease, AnimationCurve> _shape;
};

}  // namespace tj

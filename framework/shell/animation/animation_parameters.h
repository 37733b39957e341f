#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <optional>
#include <string>

#include "engine/core/color.h"
#include "engine/scene/asset.h"
#include "engine/scene/fields.h"
#include "engine/tween/curve.h"
#include "engine/tween/ease.h"

namespace tj {

/// An authored curve in data: a list of keys, each `[time, value]` or `[time, value, inTangent, outTangent]`.
template <>
struct FieldCodec<AnimationCurve> {
    static void Read(const DataNode& data, AnimationCurve& value, Fields& fields);
};

/// Timing and easing that several animation steps share, kept as a data asset so that a screen's moves can
/// be retuned in one place. `startValue` says where the animated property stands before each play: back at
/// the value it had on its first frame (`CachedAtStart`), wherever it is (`Current`), or at the kind's own
/// start field (`Override`). `speed` sets the speed of every tween of the game once a step using it begins.
///
/// Data: `easeMethod` (Ease or AnimationCurve), `duration`, `easeType` (an ease's name; none keeps the
/// default), `animationCurve`, `speed`, `startValue`.
class Param_Base : public Asset {
public:
    enum class TweenEaseMethod { Ease = 0, AnimationCurve = 1 };
    enum class TweenStartPosition { CachedAtStart = 0, Current = 1, Override = 2 };

    void Describe(Fields& fields) override;

    [[nodiscard]] float Duration() const { return _duration; }
    [[nodiscard]] float Speed() const { return _speed; }
    [[nodiscard]] TweenStartPosition StartValue() const { return _startValue; }
    /// The easing the steps apply, or none for the tween's default.
    [[nodiscard]] std::optional<Easing> GetEasing() const;

private:
    TweenEaseMethod _easeMethod = TweenEaseMethod::Ease;
    float _duration = 0.3f;
    std::optional<Ease> _easeType;
    AnimationCurve _animationCurve;
    float _speed = 1;
    TweenStartPosition _startValue = TweenStartPosition::CachedAtStart;
};

/// A move from `startPosition` to `endValue`; the two kinds below say what the position is measured in.
/// Data: `startPosition`, `endValue`.
class Param_Move : public Param_Base {
public:
    void Describe(Fields& fields) override;
    glm::vec2 startPosition{0, 0};
    glm::vec2 endValue{0, 0};
};

/// A move of the node's local position.
class Param_LocalMove final : public Param_Move {};

/// A move of the node's anchored position in its parent's rectangle.
class Param_AnchoredMove final : public Param_Move {};

/// A turn, in degrees counter-clockwise; `Fast` takes the shorter way round, `FastBeyond360` turns as far as
/// written. With `isRelative` the turn adds to the node's own rotation. Data: `startRotationInDegrees`,
/// `rotateMode`, `rotationVectorInDegrees`, `isRelative`.
class Param_LocalRotate final : public Param_Base {
public:
    enum class RotateMode { Fast, FastBeyond360 };
    void Describe(Fields& fields) override;
    float startRotationInDegrees = 0;
    RotateMode rotateMode = RotateMode::FastBeyond360;
    float rotationVectorInDegrees = 0;
    bool isRelative = false;
};

/// A change of scale. Data: `startScale`, `endValue`.
class Param_Scale final : public Param_Base {
public:
    void Describe(Fields& fields) override;
    glm::vec2 startScale{1, 1};
    glm::vec2 endValue{1, 1};
};

/// A swing of the scale out and back. Data: `punch`, `vibrato`, `elasticity`.
class Param_PunchScale final : public Param_Base {
public:
    void Describe(Fields& fields) override;
    glm::vec2 punch{0.1f, 0.1f};
    int vibrato = 10;
    float elasticity = 1;
};

/// A rattle of the position. Data: `strength`, `vibrato`, `randomness`, `snapping`, `fadeOut`.
class Param_Shake final : public Param_Base {
public:
    void Describe(Fields& fields) override;
    glm::vec2 strength{10, 10};
    int vibrato = 10;
    float randomness = 90;
    bool snapping = false;
    bool fadeOut = true;
};

/// A change of an image's colour. Data: `startColor`, `endColor`.
class Param_Fade final : public Param_Base {
public:
    void Describe(Fields& fields) override;
    Color startColor = Color::White();
    Color endColor = Color::White();
};

/// A fade of a canvas group. Data: `startAlpha`, `endAlpha`.
class Param_CanvasGroupAlpha final : public Param_Base {
public:
    void Describe(Fields& fields) override;
    float startAlpha = 0;
    float endAlpha = 1;
};

}  // namespace tj

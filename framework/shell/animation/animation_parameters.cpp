/*
 * Maps the parameter assets to their data fields and turns the easing settings into one `Easing`.
 * Each kind's `Describe` calls its parent's first, so timing and easing are handled the same way
 * everywhere and the kind adds only its own values. Malformed curve keys and unknown ease names
 * stop the read with an error.
 */
#include "framework/shell/animation/animation_parameters.h"

#include <vector>

namespace tj {

// Null data gives a curve without keys. The keys gather in a local list and `curve` is assigned
// last, so an error in a later key leaves the old curve untouched.
void FieldCodec<AnimationCurve>::Read(const DataNode& data, AnimationCurve& curve, Fields&) {
    std::vector<Keyframe> keys;
    if (!data.IsNull()) {
        for (const auto& item : data.Items()) {
            const auto& numbers = item.Items();
            if (numbers.size() != 2 && numbers.size() != 4) {
                throw item.Error("a key is [time, value] or [time, value, inTangent, outTangent]");
            }
            Keyframe key{static_cast<float>(numbers[0].Double()), static_cast<float>(numbers[1].Double())};
            // A key such as `[0.5, 1]` keeps the default tangents of `Keyframe`, while `[0.5, 1,
            // 0, 2]` sets the incoming one to 0 and the outgoing one to 2.
            if (numbers.size() == 4) {
                key.inTangent = static_cast<float>(numbers[2].Double());
                key.outTangent = static_cast<float>(numbers[3].Double());
            }
            keys.push_back(key);
        }
    }
    curve = AnimationCurve(std::move(keys));
}

void Param_Base::Describe(Fields& fields) {
    fields.Enum("easeMethod", _easeMethod,
                {{"Ease", TweenEaseMethod::Ease}, {"AnimationCurve", TweenEaseMethod::AnimationCurve}});
    fields("duration", _duration);
    fields.Enum("startValue", _startValue,
                {{"CachedAtStart", TweenStartPosition::CachedAtStart},
                 {"Current", TweenStartPosition::Current},
                 {"Override", TweenStartPosition::Override}});
    fields("speed", _speed);
    // The ease is a name in data but an optional `Ease` in memory, so it goes through a local
    // string, and only when reading. An empty name leaves `_easeType` as it was.
    if (fields.GetMode() == Fields::Mode::Read) {
        std::string ease;
        fields("easeType", ease);
        if (!ease.empty()) {
            _easeType = EaseFromName(ease);
            if (!_easeType) {
                throw fields.Error("no ease named '" + ease + "'");
            }
        }
    }
    fields("animationCurve", _animationCurve);
}

// `easeMethod` decides first: with `AnimationCurve` the curve is used even if an ease name was
// also read. With `Ease` and no name the result is empty, which callers must check before use.
std::optional<Easing> Param_Base::GetEasing() const {
    if (_easeMethod == TweenEaseMethod::AnimationCurve) {
        return Easing(_animationCurve);
    }
    if (_easeType) {
        return Easing(*_easeType);
    }
    return std::nullopt;
}

}  // namespace tj

namespace tj {

// Serves both move kinds, which add no fields of their own.
void Param_Move::Describe(Fields& fields) {
    Param_Base::Describe(fields);
    fields("startPosition", startPosition);
    fields("endValue", endValue);
}

void Param_LocalRotate::Describe(Fields& fields) {
    Param_Base::Describe(fields);
    fields("startRotationInDegrees", startRotationInDegrees);
    fields.Enum("rotateMode", rotateMode,
                {{"Fast", RotateMode::Fast}, {"FastBeyond360", RotateMode::FastBeyond360}});
    fields("rotationVectorInDegrees", rotationVectorInDegrees);
    fields("isRelative", isRelative);
}

void Param_Scale::Describe(Fields& fields) {
    Param_Base::Describe(fields);
    // `Anim_Scale` hands this out as its override value, so it is what a reset writes when
    // `startValue` is `Override`.
    fields("startScale", startScale);
    fields("endValue", endValue);
}

void Param_PunchScale::Describe(Fields& fields) {
    Param_Base::Describe(fields);
    // A swing returns to where it began, so there is neither a start nor an end field here.
    fields("punch", punch);
    fields("vibrato", vibrato);
    fields("elasticity", elasticity);
}

void Param_Shake::Describe(Fields& fields) {
    Param_Base::Describe(fields);
    fields("strength", strength);
    fields("vibrato", vibrato);
    fields("randomness", randomness);
    fields("snapping", snapping);
    fields("fadeOut", fadeOut);
}

void Param_Fade::Describe(Fields& fields) {
    Param_Base::Describe(fields);
    fields("startColor", startColor);
    fields("endColor", endColor);
}

void Param_CanvasGroupAlpha::Describe(Fields& fields) {
    Param_Base::Describe(fields);
    fields("startAlpha", startAlpha);
    fields("endAlpha", endAlpha);
}

}  // namespace tj

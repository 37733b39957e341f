#pragma once

#include "engine/core/color.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace tj {

class FloatVariable;
class Image;
class Label;
class Rect;
class SimpleEvent;

/// The band of light that sweeps across the screen as the win begins, with its "Level N" line: it grows to
/// the full width, glows from one colour to the other, holds, and then shrinks its text away and fades.
///
/// Data: `strip` (its Rect), `stripImage`, `stripText`, `startColor`, `endColor`, `colorDuration`,
/// `stripMoveDuration`, `stripWaitTime` and `stripDisappearDuration` (FloatVariables the win screen reads
/// too), `canvasWidth`, `onNextLevelButtonPressed`.
class StripAnimator final : public Component {
public:
    static constexpr float kExtraWidth = 125;
    static constexpr float kGrowthTail = 0.15f;

    void Describe(Fields& fields) override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    [[nodiscard]] Sequence CreateStripAnimation();
    void ResetAnimation();
    [[nodiscard]] float FullWidth() const { return _canvasWidth + kExtraWidth; }

private:
    Ref<Rect> _strip;
    Ref<Image> _stripImage;
    Ref<Label> _stripText;
    Color _startColor = Color::Rgb(0xFFE9A8);
    Color _endColor = Color::Rgb(0xFFB347);
    float _colorDuration = 0.6f;
    Ref<FloatVariable> _stripMoveDuration;
    Ref<FloatVariable> _stripWaitTime;
    Ref<FloatVariable> _stripDisappearDuration;
    float _canvasWidth = 1080;
    Ref<SimpleEvent> _onNextLevelButtonPressed;
    Sequence _sequence;
};

}  // namespace tj

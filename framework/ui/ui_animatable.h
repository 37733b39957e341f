#pragma once

#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/tween/tween.h"

namespace tj {

/// A part of a screen that pops in when its screen opens: its scale grows from `startValue` to `endValue`
/// over 0.2 s with an overshoot, the element at place `index` of its screen 0.025 s after the one before it
/// (and, with `addOpenTimeDelay`, only once the screen's own transition has run). Closing plays it back.
///
/// Data: `startValue`, `endValue`, `addOpenTimeDelay`.
class UIAnimatable final : public Component {
public:
    static constexpr float kDuration = 0.2f;
    static constexpr float kStagger = 0.025f;

    void Describe(Fields& fields) override;
    void Open(int index, float time);
    void Close(int index);

private:
    void SetScale(float value);

    float _startValue = 0;
    float _endValue = 1;
    bool _addOpenTimeDelay = false;
    Tween _currentTween;
};

}  // namespace tj

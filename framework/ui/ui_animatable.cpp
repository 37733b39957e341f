/*
 * Runs at most one scale tween per element. Both directions kill the running tween and set their
 * own start value before the new one begins, so an interrupted pop jumps to that value instead of
 * continuing from where it was.
 */
#include "framework/ui/ui_animatable.h"

#include "engine/scene/node.h"
#include "engine/scene/world.h"

namespace tj {

void UIAnimatable::Describe(Fields& fields) {
    fields("startValue", _startValue);
    fields("endValue", _endValue);
    fields("addOpenTimeDelay", _addOpenTimeDelay);
}

void UIAnimatable::SetScale(float value) {
    GetNode().SetLocalScale(value);
}

void UIAnimatable::Open(int index, float time) {
    _currentTween.Kill();
    SetScale(_startValue);
    // With index 2 and a `time` of 0.25 s the delay is 0.05 s, or 0.3 s when `_addOpenTimeDelay`
    // is set.
    const float delay = static_cast<float>(index) * kStagger + (_addOpenTimeDelay ? time : 0.0f);
    _currentTween = GetWorld()
                        .GetTweens()
                        .Value(*this, _startValue, _endValue, kDuration, [this](float v) { SetScale(v); })
                        .SetEase(Ease::OutBack)
                        .SetDelay(delay);
}

void UIAnimatable::Close(int) {
    _currentTween.Kill();
    SetScale(_endValue);
    _currentTween = GetWorld()
                        .GetTweens()
                        .Value(*this, _endValue, _startValue, kDuration, [this](float v) { SetScale(v); })
                        .SetEase(Ease::OutBack);
}

}  // namespace tj

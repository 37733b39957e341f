/*
 * Holds what target animations share: finding the node, taking its start value once, and passing a
 * parameter asset's easing and speed to a tween.
 */
#include "framework/shell/animation/anim_base.h"

#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "framework/logging/log.h"

namespace tj {

void Anim_BaseTarget::Describe(Fields& fields) {
    fields("target", _targetPath);
}

void Anim_BaseTarget::Awake() {
    _targetNode.Reset(_targetPath.empty() ? &GetNode() : GetNode().Find(_targetPath));
}

void Anim_BaseTarget::Start() {
    // A reset before the first frame may already have taken the value; taking it again could store
    // a half-played one.
    if (!_startValueSet) {
        SetStartValue();
    }
}

Tween& Anim_BaseTarget::ApplyTweenParams(Tween& tween, const Param_Base& parameters) {
    if (auto easing = parameters.GetEasing()) {
        tween.SetEase(*easing);
    }
    const float speed = parameters.Speed();
    // The speed is set when the tween starts, not when it is built.
    tween.OnStart([this, speed] { SetSpeed(speed); });
    return tween;
}

void Anim_BaseTarget::SetSpeed(float speed) {
    GetWorld().GetTweens().SetTimeScale(speed);
}

bool Anim_BaseTarget::CheckComponent(const void* component, const char* typeName) const {
    if (component != nullptr) {
        return true;
    }
    AnimationLogger.Log(
        std::string("Component of type: ") + typeName + " is not assigned on: " + GetNode().Name(),
        LogSeverity::Error);
    return false;
}

}  // namespace tj

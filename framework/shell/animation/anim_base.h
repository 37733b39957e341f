#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/tween/tween.h"
#include "framework/shell/animation/animation_parameters.h"

namespace tj {

/// Something an authored animation step can play: it makes a tween from a parameter asset, or none when the
/// asset is of another kind or what it animates is missing. Before a sequence is built, every step first
/// resets its animation, so a replay starts from the same place.
class Anim_Base : public Component {
public:
    [[nodiscard]] virtual bool CheckParameter(const Param_Base* parameters) const = 0;
    /// The tween, or an empty handle for none.
    virtual Tween Play(const Param_Base* parameters) = 0;
    virtual void ResetAnimation(const Param_Base* parameters) { (void)parameters; }
    virtual Tween SimplePlay(const Param_Base* parameters) { return Play(parameters); }
};

/// An animation of one property of a target node: by default its own node, or the node at `target` (a path
/// from it). It remembers the property's value on its first frame, or at its first reset when that comes
/// earlier, and keeps it as the start value for its whole life.
///
/// Data: `target`.
class Anim_BaseTarget : public Anim_Base {
public:
    void Describe(Fields& fields) override;
    void Awake() override;
    void Start() override;

    /// Applies the parameter asset's easing and speed.
    Tween& ApplyTweenParams(Tween& tween, const Param_Base& parameters);
    virtual void SetStartValue() { _startValueSet = true; }
    virtual void SetSpeed(float speed);
    /// Whether a component the animation needs is there; logs which one is missing when it is not.
    bool CheckComponent(const void* component, const char* typeName) const;

protected:
    [[nodiscard]] Node* Target() const { return _targetNode.Get(); }

    bool _startValueSet = false;

private:
    std::string _targetPath;
    Ref<Node> _targetNode;
};

}  // namespace tj

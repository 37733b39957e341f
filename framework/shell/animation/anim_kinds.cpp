/*
 * Builds tweens that animate a target's position, rotation, scale, colour or alpha, a material
 * colour, or a particle run. The simpler kinds supply small pieces (a component check, Read, Write
 * and MakeTween), while punch, shake, material and particle kinds implement Play themselves and
 * return an empty tween when something is missing. Tween callbacks hold a Ref to what they animate
 * and test it on each call, so a target destroyed in mid-tween is skipped and not dereferenced.
 */
#include "framework/shell/animation/anim_kinds.h"

#include <cmath>
#include <glm/vec4.hpp>

#include "engine/render/material_values.h"
#include "engine/render/particle_system.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect.h"

namespace tj {
namespace {

// Colours are tweened as four plain numbers in the order r, g, b, a; ToColor must keep the same
// order.
glm::vec4 ToVector(const Color& color) {
    return {color.r, color.g, color.b, color.a};
}

Color ToColor(const glm::vec4& value) {
    return {value.x, value.y, value.z, value.w};
}

}  // namespace

bool Anim_LocalMove::CheckComponents() const {
    return CheckComponent(Target(), "Node");
}

// Uses the target without a test, as Write and the other kinds' versions do, so the target must be
// known to exist before the call.
glm::vec2 Anim_LocalMove::Read() const {
    return Target()->LocalPosition();
}

void Anim_LocalMove::Write(const glm::vec2& value) {
    Target()->SetLocalPosition(value);
}

Tween Anim_LocalMove::MakeTween(const Param_LocalMove& parameters) {
    // The lambdas capture this Ref and not the raw pointer, because the node may go away before
    // the tween does. The getter then gives a neutral value and the setter does nothing.
    Ref<Node> node(Target());
    return GetWorld().GetTweens().To(
        *this, [node] { return node ? node->LocalPosition() : glm::vec2(0); },
        [node](glm::vec2 value) {
            if (node) {
                node->SetLocalPosition(value);
            }
        },
        parameters.endValue, parameters.Duration());
}

Rect* Anim_AnchoredMove::TargetRect() const {
    return Target() != nullptr ? Target()->GetComponent<Rect>() : nullptr;
}

// Answers silently, whereas CheckComponents logs an error for the same missing Rect.
bool Anim_AnchoredMove::Present() const {
    return TargetRect() != nullptr;
}

bool Anim_AnchoredMove::CheckComponents() const {
    return CheckComponent(TargetRect(), "Rect");
}

glm::vec2 Anim_AnchoredMove::Read() const {
    return TargetRect()->AnchoredPosition();
}

void Anim_AnchoredMove::Write(const glm::vec2& value) {
    TargetRect()->SetAnchoredPosition(value);
}

Tween Anim_AnchoredMove::MakeTween(const Param_AnchoredMove& parameters) {
    Ref<Rect> rect(TargetRect());
    return GetWorld().GetTweens().To(
        *this, [rect] { return rect ? rect->AnchoredPosition() : glm::vec2(0); },
        [rect](glm::vec2 value) {
            if (rect) {
                rect->SetAnchoredPosition(value);
            }
        },
        parameters.endValue, parameters.Duration());
}

bool Anim_LocalRotate::CheckComponents() const {
    return CheckComponent(Target(), "Node");
}

float Anim_LocalRotate::Read() const {
    return Target()->LocalRotation();
}

void Anim_LocalRotate::Write(const float& value) {
    Target()->SetLocalRotation(value);
}

Tween Anim_LocalRotate::MakeTween(const Param_LocalRotate& parameters) {
    Ref<Node> node(Target());
    float end = parameters.isRelative ? GetNode().LocalRotation() + parameters.rotationVectorInDegrees
                                      : parameters.rotationVectorInDegrees;
    if (parameters.rotateMode == Param_LocalRotate::RotateMode::Fast) {
        // The shorter way round: the same end angle, at most half a turn from where the target stands.
        const float from = node->LocalRotation();
        // std::remainder leaves a signed difference between -180 and 180. From 350 to 10, `end -
        // from` is -340, `delta` becomes 20 and the tween runs to 370 instead of turning back 340
        // degrees. In other modes the end angle is used as it is, so a relative 720 makes two full
        // turns.
        const float delta = std::remainder(end - from, 360.0f);
        end = from + delta;
    }
    return GetWorld().GetTweens().To(
        *this, [node] { return node ? node->LocalRotation() : 0.0f; },
        [node](float value) {
            if (node) {
                node->SetLocalRotation(value);
            }
        },
        end, parameters.Duration());
}

bool Anim_Scale::CheckComponents() const {
    return CheckComponent(Target(), "Node");
}

glm::vec2 Anim_Scale::Read() const {
    return Target()->LocalScale();
}

void Anim_Scale::Write(const glm::vec2& value) {
    Target()->SetLocalScale(value);
}

Tween Anim_Scale::MakeTween(const Param_Scale& parameters) {
    Ref<Node> node(Target());
    // A missing node reads as scale 1, the unscaled size, where the position kinds use 0.
    return GetWorld().GetTweens().To(
        *this, [node] { return node ? node->LocalScale() : glm::vec2(1); },
        [node](glm::vec2 value) {
            if (node) {
                node->SetLocalScale(value);
            }
        },
        parameters.endValue, parameters.Duration());
}

Image* Anim_Fade::TargetImage() const {
    return Target() != nullptr ? Target()->GetComponent<Image>() : nullptr;
}

bool Anim_Fade::Present() const {
    return TargetImage() != nullptr;
}

bool Anim_Fade::CheckComponents() const {
    return CheckComponent(TargetImage(), "Image");
}

Color Anim_Fade::Read() const {
    return TargetImage()->GetColor();
}

void Anim_Fade::Write(const Color& value) {
    TargetImage()->SetColor(value);
}

// All four channels move to `endColor`, not only alpha, so for a pure fade the asset's r, g and b
// must equal the image's own.
Tween Anim_Fade::MakeTween(const Param_Fade& parameters) {
    Ref<Image> image(TargetImage());
    return GetWorld().GetTweens().To(
        *this, [image] { return image ? ToVector(image->GetColor()) : glm::vec4(1); },
        [image](glm::vec4 value) {
            if (image) {
                image->SetColor(ToColor(value));
            }
        },
        ToVector(parameters.endColor), parameters.Duration());
}

CanvasGroup* Anim_CanvasGroupAlpha::TargetGroup() const {
    return Target() != nullptr ? Target()->GetComponent<CanvasGroup>() : nullptr;
}

bool Anim_CanvasGroupAlpha::Present() const {
    return TargetGroup() != nullptr;
}

bool Anim_CanvasGroupAlpha::CheckComponents() const {
    return CheckComponent(TargetGroup(), "CanvasGroup");
}

float Anim_CanvasGroupAlpha::Read() const {
    return TargetGroup()->Alpha();
}

void Anim_CanvasGroupAlpha::Write(const float& value) {
    TargetGroup()->SetAlpha(value);
}

Tween Anim_CanvasGroupAlpha::MakeTween(const Param_CanvasGroupAlpha& parameters) {
    Ref<CanvasGroup> group(TargetGroup());
    return GetWorld().GetTweens().To(
        *this, [group] { return group ? group->Alpha() : 1.0f; },
        [group](float value) {
            if (group) {
                group->SetAlpha(value);
            }
        },
        parameters.endAlpha, parameters.Duration());
}

Tween Anim_PunchScale::Play(const Param_Base* parameters) {
    const auto* typed = dynamic_cast<const Param_PunchScale*>(parameters);
    // The node is checked first, so a missing target is logged even when the asset is of another
    // kind. A wrong or null asset alone gives an empty tween without a log, since dynamic_cast
    // returns null for both.
    if (!CheckComponent(Target(), "Node") || typed == nullptr) {
        return {};
    }
    Ref<Node> node(Target());
    Tween tween = GetWorld().GetTweens().Punch(
        *this, [node] { return node ? node->LocalScale() : glm::vec2(1); },
        [node](glm::vec2 value) {
            if (node) {
                node->SetLocalScale(value);
            }
        },
        typed->punch, typed->Duration(), PunchSettings{typed->vibrato, typed->elasticity});
    return ApplyTweenParams(tween, *typed);
}

// Works on the local position, so a move tween on the same node at the same time would write the
// same value.
Tween Anim_Shake::Play(const Param_Base* parameters) {
    const auto* typed = dynamic_cast<const Param_Shake*>(parameters);
    if (!CheckComponent(Target(), "Node") || typed == nullptr) {
        return {};
    }
    Ref<Node> node(Target());
    Tween tween = GetWorld().GetTweens().Shake(
        *this, [node] { return node ? node->LocalPosition() : glm::vec2(0); },
        [node](glm::vec2 value) {
            if (node) {
                node->SetLocalPosition(value);
            }
        },
        typed->strength, typed->Duration(),
        ShakeSettings{typed->vibrato, typed->randomness, typed->snapping, typed->fadeOut});
    return ApplyTweenParams(tween, *typed);
}

void Anim_MaterialColorAnimation::Describe(Fields& fields) {
    Anim_BaseTarget::Describe(fields);
    fields("duration", _duration);
    fields("startColor", _startColor);
    fields("endColor", _endColor);
    fields("propertyName", _propertyName);
}

Tween Anim_MaterialColorAnimation::Play(const Param_Base*) {
    // The parameter asset is ignored: duration, colours and property name come from this
    // component's own fields, and no easing or speed is applied here.
    auto* values = Target() != nullptr ? Target()->GetComponent<MaterialValues>() : nullptr;
    if (!CheckComponent(values, "MaterialValues")) {
        return {};
    }
    Ref<MaterialValues> material(values);
    // Drives a 0 to 1 progress and mixes the colours itself. Colours and name are copied when Play
    // is called, so later field changes do not reach a running tween. The clamp matters for an
    // easing that overshoots: 1.1 becomes 1 and shows `endColor`.
    return GetWorld().GetTweens().Value(
        *this, 0.0f, 1.0f, _duration,
        [material, from = _startColor, to = _endColor, name = _propertyName](float v) {
            if (material) {
                material->SetColor(name, Lerp(from, to, std::clamp(v, 0.0f, 1.0f)));
            }
        });
}

Tween ParticleSystemAnimation::Play(const Param_Base*) {
    return PlayParticles();
}

Tween ParticleSystemAnimation::PlayParticles() {
    auto* particles = Target() != nullptr ? Target()->GetComponent<ParticleSystem>() : nullptr;
    if (!CheckComponent(particles, "ParticleSystem")) {
        return {};
    }
    Ref<ParticleSystem> system(particles);
    // The setter does nothing: the tween only takes up time, as long as the particles' Duration,
    // so a sequence can wait for the effect. The particles begin in OnStart, when the tween starts
    // and not when it is built.
    return GetWorld()
        .GetTweens()
        .Value(*this, 0.0f, 1.0f, particles->Duration(), [](float) {})
        .SetEase(Ease::Linear)
        .OnStart([system] {
            if (system) {
                system->Play();
            }
        });
}

}  // namespace tj

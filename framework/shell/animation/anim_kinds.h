/*
 * Turns a target node and, for most kinds, a parameter asset into a `Tween` that a sequence can
 * place. Six kinds share `Anim_Property`, which decides when to read, reset and tween, while the
 * subclass says how to reach its one value. A step calls `ResetAnimation` and then `Play`, so the
 * tween is made with the property already at its start. The remaining four derive straight from
 * `Anim_BaseTarget` because they have no recorded start value to go back to. Two of those take no
 * parameter asset at all.
 */
#pragma once

#include <glm/vec2.hpp>
#include <optional>
#include <string>

#include "engine/core/color.h"
#include "framework/shell/animation/anim_base.h"

namespace tj {

// Only pointers to these types appear below, so declarations are enough here. Code that uses their
// members has to include the full headers itself.
class CanvasGroup;
class Image;
class MaterialValues;
class ParticleSystem;
class Rect;

/// The shape that the animations moving one property between two values share: check the parameter kind
/// and the needed component, reset to the start the parameters ask for, and tween to the end value.
template <typename Param, typename Value>
class Anim_Property : public Anim_BaseTarget {
public:
    // A `dynamic_cast` of null gives null, so missing parameters are refused as well as those of
    // another kind. `Param_LocalMove` and `Param_AnchoredMove` have the same fields but are
    // separate types, so neither passes for the other.
    [[nodiscard]] bool CheckParameter(const Param_Base* parameters) const override {
        return dynamic_cast<const Param*>(parameters) != nullptr;
    }
    // Records the property as it stands now. The template reads `_startValueSet` but never sets
    // it, so the base call at the end must stay, also when nothing is there to read.
    void SetStartValue() override {
        if (Present()) {
            _startValue = Read();
        }
        Anim_BaseTarget::SetStartValue();
    }
    // For example, take a canvas group at alpha 0.4 on its first reset, with `startAlpha` 0 and
    // `endAlpha` 1. `CachedAtStart` writes 0.4 before every play, `Override` writes 0, and
    // `Current` leaves what the last play left, such as 1.
    void ResetAnimation(const Param_Base* parameters) override {
        // The recording has to come before any write below. Otherwise the value kept as the
        // original would be one that an animation had put there.
        if (!_startValueSet) {
            SetStartValue();
        }
        if (!Present()) {
            return;
        }
        const auto* typed = dynamic_cast<const Param*>(parameters);
        // With null parameters or those of another kind there is no start choice to follow, so the
        // property goes back to its recorded value.
        if (typed == nullptr) {
            Write(_startValue);
            return;
        }
        switch (typed->StartValue()) {
            case Param_Base::TweenStartPosition::CachedAtStart:
                Write(_startValue);
                break;
            case Param_Base::TweenStartPosition::Override:
                Write(OverrideValue(*typed));
                break;
            // Nothing is written, so a replay carries on from wherever the property was left.
            case Param_Base::TweenStartPosition::Current:
                break;
        }
    }
    // Returns an empty tween when a component is missing or the parameters don't fit, and
    // `AnimationStep::Play` then skips the step. `CheckComponents` is tested first, so a missing
    // component is logged even if the parameters are wrong too.
    Tween Play(const Param_Base* parameters) override {
        const auto* typed = dynamic_cast<const Param*>(parameters);
        if (!CheckComponents() || typed == nullptr) {
            return {};
        }
        // `MakeTween` supplies only the motion of its kind. The settings common to all parameter
        // assets are left to `ApplyTweenParams`, which gets the same asset.
        Tween tween = MakeTween(*typed);
        return ApplyTweenParams(tween, *typed);
    }
    [[nodiscard]] const Value& RecordedStartValue() const { return _startValue; }

protected:
    /// Whether what it animates is there (quietly).
    [[nodiscard]] virtual bool Present() const = 0;
    /// The same, logging what is missing.
    [[nodiscard]] virtual bool CheckComponents() const = 0;
    // Called only after `Present()` has returned true, as is `Write`, so an implementation may
    // rely on the component being there.
    [[nodiscard]] virtual Value Read() const = 0;
    virtual void Write(const Value& value) = 0;
    // The kind's own start field, asked for only when the parameters say `Override`.
    [[nodiscard]] virtual Value OverrideValue(const Param& parameters) const = 0;
    virtual Tween MakeTween(const Param& parameters) = 0;

private:
    // Value-initialised, so `Value` needs a default constructor. It holds zeros or the type's
    // default until `SetStartValue` finds something to read.
    Value _startValue{};
};

/// Moves the target's local position.
class Anim_LocalMove final : public Anim_Property<Param_LocalMove, glm::vec2> {
protected:
    [[nodiscard]] bool Present() const override { return Target() != nullptr; }
    [[nodiscard]] bool CheckComponents() const override;
    [[nodiscard]] glm::vec2 Read() const override;
    void Write(const glm::vec2& value) override;
    [[nodiscard]] glm::vec2 OverrideValue(const Param_LocalMove& parameters) const override {
        return parameters.startPosition;
    }
    Tween MakeTween(const Param_LocalMove& parameters) override;
};

/// Moves the target's anchored position in its parent's rectangle.
class Anim_AnchoredMove final : public Anim_Property<Param_AnchoredMove, glm::vec2> {
protected:
    // Needs more than a target node, as the property belongs to the node's `Rect`. The image and
    // canvas group kinds differ from the plain node kinds in the same way.
    [[nodiscard]] bool Present() const override;
    [[nodiscard]] bool CheckComponents() const override;
    [[nodiscard]] glm::vec2 Read() const override;
    void Write(const glm::vec2& value) override;
    [[nodiscard]] glm::vec2 OverrideValue(const Param_AnchoredMove& parameters) const override {
        return parameters.startPosition;
    }
    Tween MakeTween(const Param_AnchoredMove& parameters) override;

private:
    [[nodiscard]] Rect* TargetRect() const;
};

/// Turns the target.
class Anim_LocalRotate final : public Anim_Property<Param_LocalRotate, float> {
protected:
    [[nodiscard]] bool Present() const override { return Target() != nullptr; }
    [[nodiscard]] bool CheckComponents() const override;
    [[nodiscard]] float Read() const override;
    // Takes a reference even for a plain float, because the signature must match `Write(const
    // Value&)` in the template to override it.
    void Write(const float& value) override;
    [[nodiscard]] float OverrideValue(const Param_LocalRotate& parameters) const override {
        return parameters.startRotationInDegrees;
    }
    Tween MakeTween(const Param_LocalRotate& parameters) override;
};

/// Scales the target.
class Anim_Scale final : public Anim_Property<Param_Scale, glm::vec2> {
protected:
    [[nodiscard]] bool Present() const override { return Target() != nullptr; }
    [[nodiscard]] bool CheckComponents() const override;
    [[nodiscard]] glm::vec2 Read() const override;
    void Write(const glm::vec2& value) override;
    [[nodiscard]] glm::vec2 OverrideValue(const Param_Scale& parameters) const override {
        return parameters.startScale;
    }
    Tween MakeTween(const Param_Scale& parameters) override;
};

/// Changes the colour of the target's image.
class Anim_Fade final : public Anim_Property<Param_Fade, Color> {
protected:
    [[nodiscard]] bool Present() const override;
    [[nodiscard]] bool CheckComponents() const override;
    [[nodiscard]] Color Read() const override;
    void Write(const Color& value) override;
    [[nodiscard]] Color OverrideValue(const Param_Fade& parameters) const override {
        return parameters.startColor;
    }
    Tween MakeTween(const Param_Fade& parameters) override;

private:
    [[nodiscard]] Image* TargetImage() const;
};

/// Fades the target's canvas group.
class Anim_CanvasGroupAlpha final : public Anim_Property<Param_CanvasGroupAlpha, float> {
protected:
    [[nodiscard]] bool Present() const override;
    [[nodiscard]] bool CheckComponents() const override;
    [[nodiscard]] float Read() const override;
    void Write(const float& value) override;
    [[nodiscard]] float OverrideValue(const Param_CanvasGroupAlpha& parameters) const override {
        return parameters.startAlpha;
    }
    Tween MakeTween(const Param_CanvasGroupAlpha& parameters) override;

private:
    [[nodiscard]] CanvasGroup* TargetGroup() const;
};

/// Swings the target's scale out and back to where it was.
class Anim_PunchScale final : public Anim_BaseTarget {
public:
    [[nodiscard]] bool CheckParameter(const Param_Base* parameters) const override {
        return dynamic_cast<const Param_PunchScale*>(parameters) != nullptr;
    }
    Tween Play(const Param_Base* parameters) override;
};

/// Rattles the target about where it stands.
class Anim_Shake final : public Anim_BaseTarget {
public:
    [[nodiscard]] bool CheckParameter(const Param_Base* parameters) const override {
        return dynamic_cast<const Param_Shake*>(parameters) != nullptr;
    }
    Tween Play(const Param_Base* parameters) override;
};

/// Blends a colour of the target's look (its material values) from one colour to another.
///
/// Data: `duration`, `startColor`, `endColor`, `propertyName`, and `target`.
class Anim_MaterialColorAnimation final : public Anim_BaseTarget {
public:
    void Describe(Fields& fields) override;
    // Accepts only null, since the duration and colours come from the component's own fields and
    // not from a shared asset.
    [[nodiscard]] bool CheckParameter(const Param_Base* parameters) const override {
        return parameters == nullptr;
    }
    Tween Play(const Param_Base* parameters) override;

private:
    float _duration = 0.3f;
    // Both ends default to white, so the blend shows no change of colour until at least one of
    // them is authored.
    Color _startColor = Color::White();
    Color _endColor = Color::White();
    std::string _propertyName;
};

/// Starts the target's particles and takes their duration in the sequence.
class ParticleSystemAnimation final : public Anim_BaseTarget {
public:
    [[nodiscard]] bool CheckParameter(const Param_Base* parameters) const override {
        return parameters == nullptr;
    }
    Tween Play(const Param_Base* parameters) override;
    Tween PlayParticles();
};

}  // namespace tj

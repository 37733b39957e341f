#pragma once

#include <optional>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/tween/tween.h"

namespace tj {

class BoolVariable;
class Graphic;

/// Fades groups of interface graphics one group after another, so a screen's buttons appear in a cascade.
/// Each request kills the last sequence and builds a new one, paused, for the caller to play; a disabled
/// fader, or one asked not to interrupt a playing sequence, builds none, and then there is nothing to play.
/// An element is left out while its condition variable is true (false when inverted), keeping its group's
/// slot; an excluded single-element group gives its slot away, so later groups start a delay earlier. Each
/// element may stop or start catching taps before its fade or when it ends.
///
/// Data: `fadeDuration`, `buttonsDelay`, `objects` (groups: `{elements: [{element, ignoreCondition,
/// inverseCondition, disableRaycast, disableRaycastEvent, enableRaycast, enableRaycastEvent}]}`),
/// `exceptions` (`{object, animationType}`).
class SecventialFader final : public Component {
public:
    enum class AnimationType { In = 0, Out = 1 };
    enum class ToggleRaycastType { BeforeAnimation = 0, AfterAnimation = 1 };

    struct UiElement {
        Ref<Graphic> element;
        Ref<BoolVariable> ignoreCondition;
        bool inverseCondition = false;
        bool disableRaycast = false;
        ToggleRaycastType disableRaycastEvent = ToggleRaycastType::BeforeAnimation;
        bool enableRaycast = false;
        ToggleRaycastType enableRaycastEvent = ToggleRaycastType::BeforeAnimation;
        void Describe(Fields& fields);
    };
    struct Group {
        std::vector<UiElement> elements;
        void Describe(Fields& fields) { fields("elements", elements); }
    };
    struct Exclusion {
        Ref<Graphic> object;
        AnimationType animationType = AnimationType::In;
        void Describe(Fields& fields);
    };

    void Describe(Fields& fields) override;
    void OnEnable() override;

    [[nodiscard]] float FadeDuration() const { return _fadeDuration; }
    void SetFadeDuration(float seconds) { _fadeDuration = std::max(0.0f, seconds); }
    [[nodiscard]] float ButtonsDelay() const { return _buttonsDelay; }
    void SetButtonsDelay(float seconds) { _buttonsDelay = std::max(0.0f, seconds); }

    std::optional<Sequence> GetAnimationSequence(bool ignoreIfAlreadyPlaying, float fadeValue,
                                                 AnimationType type, float duration, float delay);
    std::optional<Sequence> CreateAnimationIn(bool ignoreIfAlreadyPlaying = false);
    std::optional<Sequence> CreateAnimationOut(bool ignoreIfAlreadyPlaying = false);
    std::optional<Sequence> CreateAnimationOutInstant(bool ignoreIfAlreadyPlaying = false);
    void PlayAnimationIn();
    void PlayAnimationOut();

private:
    static void ToggleRaycast(AnimationType type, const UiElement& element, ToggleRaycastType moment);

    float _fadeDuration = 0.2f;
    float _buttonsDelay = 0.08f;
    std::vector<Group> _objects;
    std::vector<Exclusion> _exceptions;
    Sequence _sequence;
};

}  // namespace tj

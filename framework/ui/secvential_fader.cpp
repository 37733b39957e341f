/*
 * Builds one sequence that fades groups of graphics in or out, each group starting a delay after
 * the one before. The public creators differ only in target alpha, direction and timing, and all
 * go through GetAnimationSequence, which hands the sequence back paused so that the caller decides
 * when to play it. A single stored sequence is shared, so building a new one kills the last. Each
 * element may also have its raycast target switched before or after its fade.
 */
#include "framework/ui/secvential_fader.h"

#include <fmt/format.h>

#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/graphic.h"
#include "framework/logging/log.h"
#include "framework/variables/variable_kinds.h"

namespace tj {
namespace {

void ReadToggle(Fields& fields, const char* name, SecventialFader::ToggleRaycastType& value) {
    fields.Enum(name, value,
                {{"BeforeAnimation", SecventialFader::ToggleRaycastType::BeforeAnimation},
                 {"AfterAnimation", SecventialFader::ToggleRaycastType::AfterAnimation}});
}

}  // namespace

void SecventialFader::UiElement::Describe(Fields& fields) {
    fields("element", element);
    fields("ignoreCondition", ignoreCondition);
    fields("inverseCondition", inverseCondition);
    fields("disableRaycast", disableRaycast);
    ReadToggle(fields, "disableRaycastEvent", disableRaycastEvent);
    fields("enableRaycast", enableRaycast);
    ReadToggle(fields, "enableRaycastEvent", enableRaycastEvent);
}

void SecventialFader::Exclusion::Describe(Fields& fields) {
    fields("object", object);
    fields.Enum("animationType", animationType, {{"In", AnimationType::In}, {"Out", AnimationType::Out}});
}

void SecventialFader::Describe(Fields& fields) {
    fields("fadeDuration", _fadeDuration);
    fields("buttonsDelay", _buttonsDelay);
    fields("objects", _objects);
    fields("exceptions", _exceptions);
}

void SecventialFader::OnEnable() {
    SetFadeDuration(_fadeDuration);
    SetButtonsDelay(_buttonsDelay);
}

void SecventialFader::ToggleRaycast(AnimationType type, const UiElement& element, ToggleRaycastType moment) {
    if (!element.element) {
        return;
    }
    // Fading out can only switch raycasts off and fading in can only switch them on, each if the
    // element asks for it and this is the moment it names.
    if (type == AnimationType::Out && element.disableRaycast && element.disableRaycastEvent == moment) {
        element.element->SetRaycastTarget(false);
    } else if (type == AnimationType::In && element.enableRaycast && element.enableRaycastEvent == moment) {
        element.element->SetRaycastTarget(true);
    }
}

std::optional<Sequence> SecventialFader::GetAnimationSequence(bool ignoreIfAlreadyPlaying, float fadeValue,
                                                              AnimationType type, float duration,
                                                              float delay) {
    // Returns before the kill below, so a refused request leaves the running sequence as it was.
    if (!IsActiveAndEnabled() || (ignoreIfAlreadyPlaying && _sequence.IsPlaying())) {
        return std::nullopt;
    }
    _sequence.Kill();
    auto& tweens = GetWorld().GetTweens();
    _sequence = tweens.NewSequence(*this).SetId("SecventialFader").Pause();
    // Counts the groups dropped by exceptions so far, so that later groups move up and leave no
    // pause. With a delay of 0.1 and group 1 excluded, group 2 starts at (2 - 1) * 0.1 = 0.1
    // instead of 0.2.
    int exceptionIndex = 0;
    for (std::size_t i = 0; i < _objects.size(); ++i) {
        const auto& elements = _objects[i].elements;
        for (std::size_t j = 0; j < elements.size(); ++j) {
            const UiElement& element = elements[j];
            // Skips the element while the variable is true or, when inverted, while it is false.
            // Such a skip doesn't move later groups up.
            if (element.ignoreCondition && element.ignoreCondition->Value() != element.inverseCondition) {
                continue;
            }
            const bool excluded =
                std::any_of(_exceptions.begin(), _exceptions.end(), [&](const Exclusion& e) {
                    // An exception without an object matches nothing, so an element with no
                    // graphic still reaches the error log below.
                    return e.object && e.object.Get() == element.element.Get() && e.animationType == type;
                });
            if (excluded) {
                // Only a group with a single element closes up. A larger one keeps its place in
                // time, even when all its elements are excluded.
                if (elements.size() <= 1) {
                    ++exceptionIndex;
                }
                continue;
            }
            // Takes effect while the sequence is being built, not when it is played, so a caller
            // that creates one and holds it back has already changed the raycast targets.
            ToggleRaycast(type, element, ToggleRaycastType::BeforeAnimation);
            Graphic* graphic = element.element.Get();
            if (graphic == nullptr) {
                UILogger.Log(fmt::format("Missing elements in {}.SecventialFader in Objects[{}][{}]",
                                         GetNode().Name(), i, j),
                             LogSeverity::Error);
                continue;
            }
            // Elements of one group share a start time and fade together.
            const float at = static_cast<float>(static_cast<int>(i) - exceptionIndex) * delay;
            auto fade = tweens
                            .To(
                                *graphic, [graphic] { return graphic->Alpha(); },
                                [graphic](float alpha) { graphic->SetAlpha(alpha); }, fadeValue, duration)
                            .OnComplete([type, element] {
                                ToggleRaycast(type, element, ToggleRaycastType::AfterAnimation);
                            });
            _sequence.Insert(at, fade);
        }
    }
    return _sequence;
}

std::optional<Sequence> SecventialFader::CreateAnimationIn(bool ignoreIfAlreadyPlaying) {
    return GetAnimationSequence(ignoreIfAlreadyPlaying, 1, AnimationType::In, _fadeDuration, _buttonsDelay);
}

std::optional<Sequence> SecventialFader::CreateAnimationOut(bool ignoreIfAlreadyPlaying) {
    return GetAnimationSequence(ignoreIfAlreadyPlaying, 0, AnimationType::Out, _fadeDuration, _buttonsDelay);
}

std::optional<Sequence> SecventialFader::CreateAnimationOutInstant(bool ignoreIfAlreadyPlaying) {
    // Zero duration and zero delay put every fade at time 0, but the sequence still comes back
    // paused and has to be played.
    return GetAnimationSequence(ignoreIfAlreadyPlaying, 0, AnimationType::Out, 0, 0);
}

void SecventialFader::PlayAnimationIn() {
    // Passing false replaces a fade that is still playing. Nothing happens when the component is
    // inactive or disabled, since no sequence comes back.
    if (auto sequence = CreateAnimationIn(false)) {
        sequence->Play();
    }
}

void SecventialFader::PlayAnimationOut() {
    if (auto sequence = CreateAnimationOut(false)) {
        sequence->Play();
    }
}

}  // namespace tj

/*
 * Builds one staggered fade over a list of canvas groups, or sets their alpha at once; a new fade
 * or an instant change kills the sequence kept before.
 */
#include "progression/win/sequential_fader.h"

#include "engine/scene/fields.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas_group.h"

namespace tj {

void SequentialFader::Describe(Fields& fields) {
    fields("groups", _groups);
    fields("fadeDuration", _fadeDuration);
    fields("buttonsDelay", _buttonsDelay);
}

std::optional<Sequence> SequentialFader::GetAnimationSequence(bool ignoreIfAlreadyPlaying, float alpha,
                                                              float duration, float delay) {
    if (!IsActiveAndEnabled() || (ignoreIfAlreadyPlaying && _sequence.IsPlaying())) {
        return std::nullopt;
    }
    _sequence.Kill();
    auto& tweens = GetWorld().GetTweens();
    _sequence = tweens.NewSequence(*this).Pause();
    for (std::size_t i = 0; i < _groups.size(); ++i) {
        Ref<CanvasGroup> group = _groups[i];
        if (!group) {
            continue;
        }
        auto fade = tweens.To(
            *this, [group] { return group ? group->Alpha() : 0.0f; },
            [group](float value) {
                if (group) {
                    group->SetAlpha(value);
                    // Going to 1, a group takes input only near the end; going to 0, it loses
                    // input once the value is no longer above 0.99.
                    group->SetInteractable(value > 0.99f);
                }
            },
            alpha, duration);
        // The place in the list sets the start: with a delay of 0.05 index 2 starts at 0.1, and an
        // empty slot keeps its gap.
        _sequence.Insert(delay * static_cast<float>(i), fade);
    }
    return _sequence;
}

void SequentialFader::SetInstant(float alpha) {
    _sequence.Kill();
    for (const auto& group : _groups) {
        if (group) {
            group->SetAlpha(alpha);
        }
    }
}

}  // namespace tj

#pragma once

#include <optional>
#include <vector>

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace tj {

class CanvasGroup;

/// Fades groups of interface one after another (the gameplay buttons leaving for the win screen and coming
/// back for the next level): group i starts `buttonsDelay` times i after the first.
///
/// Data: `groups`, `fadeDuration`, `buttonsDelay`.
class SequentialFader final : public Component {
public:
    void Describe(Fields& fields) override;

    /// A paused sequence fading every group to `alpha`; none when the fader is disabled, or asked to leave a
    /// running one alone.
    [[nodiscard]] std::optional<Sequence> GetAnimationSequence(bool ignoreIfAlreadyPlaying, float alpha,
                                                               float duration, float delay);
    [[nodiscard]] float FadeDuration() const { return _fadeDuration; }
    [[nodiscard]] float ButtonsDelay() const { return _buttonsDelay; }
    void SetInstant(float alpha);

private:
    std::vector<Ref<CanvasGroup>> _groups;
    float _fadeDuration = 0.25f;
    float _buttonsDelay = 0.05f;
    Sequence _sequence;
};

}  // namespace tj

#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace tj {

class CanvasGroup;
class Rect;
class SimpleEvent;

/// The "Well done!" ribbon: hidden above its place when a level starts, it drops in with a bounce and fades
/// in when the win screen plays it.
///
/// Data: `ribbon` (its Rect), `ribbonGroup` (its fade), `restY` (where it rests), `startY` (where it waits),
/// `fadeDuration`, `moveDuration`, `onLevelStarted`.
class TitleAnimator final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    [[nodiscard]] float AnimationDuration() const { return _moveDuration; }
    [[nodiscard]] Sequence CreateTitleSequence();
    Sequence TitleFadeSequence(float alpha);
    void Hide();

private:
    Ref<Rect> _ribbon;
    Ref<CanvasGroup> _ribbonGroup;
    float _restY = 560;
    float _startY = 1100;
    float _fadeDuration = 0.2f;
    float _moveDuration = 0.45f;
    Ref<SimpleEvent> _onLevelStarted;
    Sequence _titleSequence;
    Sequence _titleFadeSequence;
};

}  // namespace tj

#pragma once

#include "engine/core/color.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace tj {

class SpriteRenderer;
struct Sprite;

/// One ball on the board: its colour picture, a second picture above it that carries the old colour while
/// a new one fades in, and an optional rim. Balls belong to the balls controller of the bottle they rest in;
/// the lift and the move animation move their nodes. The second picture is switched off whenever it is
/// fully clear, so a resting board draws one sprite per ball.
class Ball final : public Component {
public:
    static constexpr float FADE_DURATION = 0.5f;
    static constexpr float DISPLAY_FADE_DURATION = 0.1f;

    void Describe(Fields& fields) override;
    void OnDestroy() override;

    void ToggleDisplay(bool isActive);
    void Show() { ToggleDisplay(true); }
    void Hide() { ToggleDisplay(false); }
    /// Shows `sprite` at once; an old colour still fading out is cleared.
    void SetContentInstant(const Sprite* sprite);
    /// Cross-fades from the current picture to `sprite`.
    void SetContent(const Sprite* sprite);
    /// Moves the ball's pictures `delta` places up or down the drawing order.
    void SetSortingLayer(int delta);
    /// Sets the drawing order of the content; the second picture goes one above it.
    void SetContentOrder(int order);
    [[nodiscard]] int ContentOrder() const;
    void Fade(float value, float duration);
    /// Clears the second picture at once.
    void ClearFakeContent();

    [[nodiscard]] SpriteRenderer* BallContent() const { return _ballContent.Get(); }
    [[nodiscard]] SpriteRenderer* BallContentFake() const { return _ballContentFake.Get(); }
    [[nodiscard]] const Sprite* ContentSprite() const;

private:
    void FadeRenderer(const Ref<SpriteRenderer>& renderer, Tween& tween, float value, float duration);
    void SetFakeAlpha(float alpha);

    Ref<SpriteRenderer> _ballContentFake;
    Ref<SpriteRenderer> _ballContent;
    Ref<SpriteRenderer> _ballMargin;
    Tween _ballContentFakeTween;
    Tween _ballContentTween;
    Tween _ballMarginTween;
};

}  // namespace tj

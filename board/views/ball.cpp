/*
 * Draws a ball through up to three sprite renderers and animates their alpha. To change colour,
 * the old picture is copied to the renderer on top and faded out there, while the new one already
 * stands beneath it. Each renderer has its own tween slot, and a new fade kills the one in its
 * slot first, so no two fades drive the same alpha.
 */
#include "board/views/ball.h"

#include "engine/render/sprite_renderer.h"
#include "engine/scene/fields.h"
#include "engine/scene/world.h"

namespace tj {

void Ball::Describe(Fields& fields) {
    fields("ballContentFake", _ballContentFake);
    fields("ballContent", _ballContent);
    fields("ballMargin", _ballMargin);
}

void Ball::OnDestroy() {
    _ballContentTween.Kill();
    _ballMarginTween.Kill();
    _ballContentFakeTween.Kill();
}

void Ball::FadeRenderer(const Ref<SpriteRenderer>& renderer, Tween& tween, float value, float duration) {
    tween.Kill();
    if (!renderer) {
        return;
    }
    Ref<SpriteRenderer> target = renderer;
    tween = GetWorld().GetTweens().To(
        *renderer, [target] { return target->GetColor().a; },
        [target](float alpha) { target->SetColor(target->GetColor().WithAlpha(alpha)); }, value, duration);
}

void Ball::ToggleDisplay(bool isActive) {
    Fade(isActive ? 1.0f : 0.0f, DISPLAY_FADE_DURATION);
}

void Ball::Fade(float value, float duration) {
    FadeRenderer(_ballContent, _ballContentTween, value, duration);
    FadeRenderer(_ballMargin, _ballMarginTween, value, duration);
}

void Ball::SetFakeAlpha(float alpha) {
    if (!_ballContentFake) {
        return;
    }
    _ballContentFake->SetColor(_ballContentFake->GetColor().WithAlpha(alpha));
    // Reaching exactly 0 at the end of a fade is what switches the second picture off.
    _ballContentFake->SetEnabled(alpha > 0);
}

void Ball::ClearFakeContent() {
    // A tween left running would call SetFakeAlpha at its next step and switch the picture on
    // again.
    _ballContentFakeTween.Kill();
    if (_ballContentFake) {
        _ballContentFake->SetColor(Color{0, 0, 0, 0});
        _ballContentFake->SetEnabled(false);
    }
}

void Ball::SetContentInstant(const Sprite* sprite) {
    if (_ballContent) {
        _ballContent->SetSprite(sprite);
    }
    ClearFakeContent();
}

void Ball::SetContent(const Sprite* sprite) {
    if (!_ballContent || !_ballContentFake) {
        SetContentInstant(sprite);
        return;
    }
    _ballContentFakeTween.Kill();
    // The old picture has to be copied before the content gets the new one, or both would show the
    // same sprite. The colour comes along with its alpha, so a ball at alpha 0.5 fades its old
    // picture from 0.5 to 0. If a change from A to B is cut short by C, A is dropped and B fades
    // out over C.
    _ballContentFake->SetSprite(_ballContent->GetSprite());
    _ballContentFake->SetColor(_ballContent->GetColor());
    _ballContentFake->SetEnabled(true);
    _ballContent->SetSprite(sprite);
    Ref<Ball> self(this);
    _ballContentFakeTween = GetWorld().GetTweens().To(
        *this, [self] { return self->_ballContentFake->GetColor().a; },
        [self](float alpha) { self->SetFakeAlpha(alpha); }, 0.0f, FADE_DURATION);
}

// The shift is relative and adds up over calls: content at 5 and second picture at 6 go to 15 and
// 16 for a delta of 10, and a delta of -10 brings them back.
void Ball::SetSortingLayer(int delta) {
    for (const auto* renderer : {&_ballContentFake, &_ballContent, &_ballMargin}) {
        if (*renderer) {
            (*renderer)->SetSortingOrder((*renderer)->SortingOrder() + delta);
        }
    }
}

// The rim keeps its order; for 7 the content is drawn at 7 and the second picture at 8.
void Ball::SetContentOrder(int order) {
    if (_ballContent) {
        _ballContent->SetSortingOrder(order);
    }
    if (_ballContentFake) {
        _ballContentFake->SetSortingOrder(order + 1);
    }
}

int Ball::ContentOrder() const {
    return _ballContent ? _ballContent->SortingOrder() : 0;
}

const Sprite* Ball::ContentSprite() const {
    return _ballContent ? _ballContent->GetSprite() : nullptr;
}

}  // namespace tj

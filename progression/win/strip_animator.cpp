/*
 * Builds the strip's sequence from a known starting state: CreateStripAnimation first calls
 * ResetAnimation, then lines up the growth with colour and text, a hold, and the exit. The
 * sequence is returned paused and also kept, so that pressing the next-level button can kill it
 * and restore the start. Parts that are not set are left out.
 */
#include "progression/win/strip_animator.h"

#include <algorithm>

#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect.h"
#include "framework/events/event_assets.h"
#include "framework/variables/variable_kinds.h"
#include "progression/win/ui_tweens.h"

namespace tj {

namespace {
// The fallback serves only a variable that is not set; a value of 0 is used as it is.
float Seconds(const Ref<FloatVariable>& variable, float fallback) {
    return variable ? variable->Value() : fallback;
}
}  // namespace

void StripAnimator::Describe(Fields& fields) {
    fields("strip", _strip);
    fields("stripImage", _stripImage);
    fields("stripText", _stripText);
    fields("startColor", _startColor);
    fields("endColor", _endColor);
    fields("colorDuration", _colorDuration);
    fields("stripMoveDuration", _stripMoveDuration);
    fields("stripWaitTime", _stripWaitTime);
    fields("stripDisappearDuration", _stripDisappearDuration);
    fields("canvasWidth", _canvasWidth);
    fields("onNextLevelButtonPressed", _onNextLevelButtonPressed);
}

void StripAnimator::Start() {
    ResetAnimation();
}

void StripAnimator::OnEnable() {
    if (_onNextLevelButtonPressed) {
        _onNextLevelButtonPressed->Subscribe(*this, [this] { ResetAnimation(); });
    }
}

void StripAnimator::OnDisable() {
    if (_onNextLevelButtonPressed) {
        _onNextLevelButtonPressed->Unsubscribe(*this);
    }
}

void StripAnimator::ResetAnimation() {
    // Killed first, or a running tween would go on writing over the values set below.
    _sequence.Kill();
    if (_strip) {
        _strip->SetWidth(0);
    }
    if (_stripImage) {
        _stripImage->SetAlpha(1);
        _stripImage->SetColor(_startColor);
    }
    if (_stripText) {
        _stripText->SetAlpha(0);
        _stripText->GetNode().SetLocalScale(1);
    }
}

Sequence StripAnimator::CreateStripAnimation() {
    ResetAnimation();
    auto& tweens = GetWorld().GetTweens();
    const float grow = Seconds(_stripMoveDuration, 0.5f) + kGrowthTail;
    const float disappear = Seconds(_stripDisappearDuration, 0.3f);
    // With the fallback times the growth takes 0.5 + 0.15 = 0.65, the hold 0.6 and the exit 0.3,
    // about 1.55 in all.
    _sequence = tweens.NewSequence(*this).Pause();
    if (_strip) {
        _sequence.Append(WidthTo(*_strip, FullWidth(), grow).SetEase(Ease::Linear));
    }
    if (_stripImage) {
        // The callback holds a Ref and tests it at each step, and the copied colours keep a
        // running glow on the values it began with.
        Ref<Image> image = _stripImage;
        const Color from = _startColor;
        const Color to = _endColor;
        _sequence.Join(tweens
                           .Value(*this, 0.0f, 1.0f, _colorDuration,
                                  [image, from, to](float x) {
                                      if (image) {
                                          image->SetColor(Lerp(from, to, std::clamp(x, 0.0f, 1.0f)));
                                      }
                                  })
                           .SetEase(Ease::Linear));
    }
    if (_stripText) {
        _sequence.Join(AlphaTo(*_stripText, 1, grow));
    }
    _sequence.AppendInterval(Seconds(_stripWaitTime, 0.6f));
    if (_stripText) {
        _sequence.Append(ScaleTo(_stripText->GetNode(), 0, disappear));
    }
    if (_stripImage) {
        // Joined to the shrinking of the text and given the same time, so both end together.
        _sequence.Join(AlphaTo(*_stripImage, 0, disappear));
    }
    return _sequence;
}

}  // namespace tj

/*
 * Drops a ribbon into place and fades it in, with the fade nested inside the move. Hide puts the
 * ribbon back at its start height, which the next run relies on, because CreateTitleSequence moves
 * it from wherever it stands.
 */
#include "progression/win/title_animator.h"

#include "engine/scene/world.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect.h"
#include "framework/events/event_assets.h"
#include "progression/win/ui_tweens.h"

namespace tj {

void TitleAnimator::Describe(Fields& fields) {
    fields("ribbon", _ribbon);
    fields("ribbonGroup", _ribbonGroup);
    fields("restY", _restY);
    fields("startY", _startY);
    fields("fadeDuration", _fadeDuration);
    fields("moveDuration", _moveDuration);
    fields("onLevelStarted", _onLevelStarted);
}

void TitleAnimator::OnEnable() {
    if (_onLevelStarted) {
        _onLevelStarted->Subscribe(*this, [this] { Hide(); });
    }
    Hide();
}

void TitleAnimator::OnDisable() {
    if (_onLevelStarted) {
        _onLevelStarted->Unsubscribe(*this);
    }
}

Sequence TitleAnimator::CreateTitleSequence() {
    _titleSequence.Kill();
    _titleSequence = GetWorld().GetTweens().NewSequence(*this).Pause();
    if (_ribbon) {
        _titleSequence.Append(AnchoredTo(*_ribbon, {0, _restY}, _moveDuration).SetEase(Ease::OutBack));
    }
    // Joined, so the fade runs beside the move: 0.2 within 0.45 by default, which lets
    // AnimationDuration give the time of the move alone.
    _titleSequence.Join(TitleFadeSequence(1));
    return _titleSequence;
}

Sequence TitleAnimator::TitleFadeSequence(float alpha) {
    _titleFadeSequence = GetWorld().GetTweens().NewSequence(*this);
    if (_ribbonGroup) {
        _titleFadeSequence.Append(AlphaTo(*_ribbonGroup, alpha, _fadeDuration));
    }
    return _titleFadeSequence;
}

void TitleAnimator::Hide() {
    // Both are killed before the resets, or they would go on moving and fading the ribbon.
    _titleSequence.Kill();
    _titleFadeSequence.Kill();
    if (_ribbonGroup) {
        _ribbonGroup->SetAlpha(0);
    }
    if (_ribbon) {
        _ribbon->SetAnchoredPosition({0, _startY});
    }
}

}  // namespace tj

/*
 * Shows an amount by shifting the fill child sideways, either at once or through a short tween.
 * With a width of 800, an amount of 0.25 puts the fill at -600.
 */
#include "framework/ui/progress_bar.h"

#include <algorithm>

#include "engine/scene/node.h"
#include "engine/scene/world.h"

namespace tj {

void ProgressBar::Describe(Fields& fields) {
    fields("fill", _fill);
    fields("width", _width);
}

Node* ProgressBar::Fill() const {
    return GetNode().Find(_fill);
}

void ProgressBar::Awake() {
    SetFillAmountInstant(_fillAmount);
}

void ProgressBar::SetFillAmount(float value) {
    _fillAmount = std::clamp(value, 0.0f, 1.0f);
    UpdateView();
}

void ProgressBar::SetFillAmountInstant(float value) {
    _fillAmount = value;
    // A slide still running would move the fill away again on its next step, so it is stopped
    // first.
    _tween.Kill();
    if (Node* fill = Fill()) {
        fill->SetLocalPosition({FillOffset(value), fill->LocalPosition().y});
    }
}

void ProgressBar::UpdateView() {
    // Without a fill child the amount is still stored, only nothing moves. The slide begins at the
    // fill's present position, so a change in the middle of a slide continues from there.
    Node* fill = Fill();
    if (fill == nullptr) {
        return;
    }
    _tween.Kill();
    _tween = GetWorld()
                 .GetTweens()
                 .To(
                     *fill, [fill] { return fill->LocalPosition().x; },
                     [fill](float x) {
                         fill->SetLocalPosition({x, fill->LocalPosition().y});
                     },
                     FillOffset(_fillAmount), kViewSeconds)
                 .SetEase(Ease::Linear);
}

}  // namespace tj

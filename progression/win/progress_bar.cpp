/*
 * Sizes a fill picture against the `Rect` on the bar's own node, once at start and again at each
 * new amount.
 */
#include "progression/win/progress_bar.h"

#include <algorithm>

#include "engine/scene/fields.h"

#include "engine/scene/node.h"
#include "engine/ui/rect.h"

namespace tj {

void ProgressBar::Describe(Fields& fields) {
    fields("fill", _fill);
    fields("fillAmount", _fillAmount);
    fields("minimumWidth", _minimumWidth);
}

void ProgressBar::Start() { Apply(); }

void ProgressBar::SetFillAmount(float amount) {
    _fillAmount = std::clamp(amount, 0.0f, 1.0f);
    Apply();
}

void ProgressBar::Apply() {
    auto* fill = _fill.Get();
    auto* track = GetNode().GetComponent<Rect>();
    if (fill == nullptr || track == nullptr) {
        return;
    }
    fill->GetNode().SetActive(_fillAmount > 0);
    // On a track 400 wide with the default minimum of 56, an amount of 0.5 gives 200, while 0.1
    // would give 40 and is widened to 56.
    fill->SetWidth(std::max(_minimumWidth, track->Width() * _fillAmount));
}

}  // namespace tj

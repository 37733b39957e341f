#pragma once

#include "engine/scene/component.h"

namespace tj {

class Rect;

/// A bar that fills from the left: the fill is a nine-sliced picture whose width follows the amount, so its
/// rounded ends stay round at every amount. Nothing of the fill shows at 0.
///
/// Data: `fill` (the fill's Rect), `fillAmount`, `minimumWidth` (the narrowest fill that still looks like
/// a bar end).
class ProgressBar final : public Component {
public:
    void Describe(Fields& fields) override;
    void Start() override;

    [[nodiscard]] float FillAmount() const { return _fillAmount; }
    /// Clamps to 0..1.
    void SetFillAmount(float amount);
    void SetFillAmountInstant(float amount) { SetFillAmount(amount); }

private:
    void Apply();

    Ref<Rect> _fill;
    float _fillAmount = 0;
    float _minimumWidth = 56;
};

}  // namespace tj

#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/tween/tween.h"

namespace tj {

/// A bar filled from the left: the fill child slides from fully left (-width) to in place (0) as the
/// amount goes from 0 to 1, over 0.33 s each time it changes.
///
/// Data: `fill` (the fill child's name), `width` (units the fill slides).
class ProgressBar : public Component {
public:
    static constexpr float kViewSeconds = 0.33f;

    void Describe(Fields& fields) override;
    void Awake() override;

    [[nodiscard]] float FillAmount() const { return _fillAmount; }
    /// Clamps to 0..1 and moves the fill there.
    void SetFillAmount(float value);
    /// Stores the value as it is and puts the fill there at once.
    virtual void SetFillAmountInstant(float value);

protected:
    virtual void UpdateView();
    [[nodiscard]] float FillOffset(float amount) const { return -_width * (1 - amount); }
    [[nodiscard]] Node* Fill() const;

private:
    std::string _fill = "Fill";
    float _width = 800;
    float _fillAmount = 0;
    Tween _tween;
};

}  // namespace tj

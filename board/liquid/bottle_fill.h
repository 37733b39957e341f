#pragma once

#include "engine/scene/component.h"

namespace tj {

class BottleController;
class FloatVariable;

/// The rising fill level of a bottle that liquid pours into: it grows the content's fill value by the
/// amount the new layers add, eased, so that fills that overlap add up.
class BottleFill final : public Component {
public:
    void Describe(Fields& fields) override;
    void RecalculateBottleFill(BottleController& target, float dropDuration, int numberOfColorsToTransfer);

    /// The layers the fill level stands for.
    int CurrentColorsInBottle = 0;

private:
    Ref<FloatVariable> _lineDropDuration;
};

}  // namespace tj

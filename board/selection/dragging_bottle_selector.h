#pragma once

#include "board/selection/selection_algorithm.h"

namespace tj {

/// A developer's policy for arranging boards by hand: a tap picks a bottle up, and while the pointer is held
/// the bottle follows it; letting go drops the selection. It never pours, and nothing switches to it: a
/// scene uses it only by naming it as the default policy.
class DraggingBottleSelector final : public SelectionAlgorithm {
public:
    void Select(BottleController& bottleController) override;
    void OnAlgorithmSelected() override;
    void OnAlgorithmDeselected() override;
    void Update(float deltaSeconds) override;
    void DisableDragging();

private:
    bool _isDragging = false;
};

}  // namespace tj

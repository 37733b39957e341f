/*
 * Moves the selected bottle with the pointer, frame by frame. Select only writes the shared
 * selection, with no lift and no selection event; Update reads it back, and entering or leaving
 * the policy clears it.
 */
#include "board/selection/dragging_bottle_selector.h"

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "framework/variables/variable_kinds.h"
#include "puzzle/bottle/bottle_controller.h"
#include "puzzle/bottle/bottle_events.h"

namespace tj {

void DraggingBottleSelector::Select(BottleController& bottleController) {
    if (_selectedBottleController) {
        _selectedBottleController->SetValue(Ref<BottleController>(bottleController));
    }
}

void DraggingBottleSelector::OnAlgorithmSelected() {
    SetEnabled(true);
    DisableDragging();
}

void DraggingBottleSelector::OnAlgorithmDeselected() {
    SetEnabled(false);
    DisableDragging();
}

void DraggingBottleSelector::DisableDragging() {
    _isDragging = false;
    if (_selectedBottleController) {
        _selectedBottleController->SetValue(Ref<BottleController>());
    }
}

void DraggingBottleSelector::Update(float) {
    BottleController* selected = SelectedBottleController();
    if (selected == nullptr) {
        return;
    }
    const Input* input = GetWorld().Find<Input>();
    // Release is checked before the move, so the bottle stays where the last held frame put it.
    if (input == nullptr || !input->PointerHeld()) {
        DisableDragging();
        return;
    }
    _isDragging = true;
    const Camera* camera = Camera::Main(GetWorld());
    const glm::vec2 point = input->PointerPosition();
    // Without a main camera the pointer's screen coordinates are used as world coordinates
    // unchanged.
    selected->GetNode().SetWorldPosition(camera != nullptr ? camera->ScreenToWorld(point) : point);
}

}  // namespace tj

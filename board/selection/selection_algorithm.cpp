/*
 * Keeps the selection in a shared variable and moves it through SelectBottle and DeselectBottle,
 * which policies call from their own Select. Both change the variable before raising their event,
 * so listeners already see the new state.
 */
#include "board/selection/selection_algorithm.h"

#include "board/animation/ball_highlighter.h"
#include "board/liquid/bottle_bubbles_handler.h"
#include "board/manager/bottle_manager.h"
#include "board/views/bottle_view.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "framework/variables/variable_kinds.h"
#include "puzzle/bottle/bottle_controller.h"
#include "puzzle/bottle/bottle_events.h"

namespace tj {

void SelectionAlgorithm::Describe(Fields& fields) {
    fields("canPause", _canPause);
    fields("canSelectBottle", _canSelectBottle);
    fields("isTransferring", _isTransferring);
    fields("transferringBottles", _transferringBottles);
    fields("selectedBottleController", _selectedBottleController);
    fields("onBottleDeselected", _onBottleDeselected);
    fields("onBottleSelected", _onBottleSelected);
    // The two required references are used without a null check, while the optional ones are
    // tested at each use.
    fields.Required("highlighter", _highlighter);
    fields.Required("bottleManager", _bottleManager);
}

// Null covers both an unset variable and an empty selection.
BottleController* SelectionAlgorithm::SelectedBottleController() const {
    return _selectedBottleController ? _selectedBottleController->Value().Get() : nullptr;
}

int SelectionAlgorithm::IndexInArray(const BottleController* bottleController) const {
    return _bottleManager->IndexOf(bottleController);
}

void SelectionAlgorithm::Deselect() {
    if ((!_isTransferring || !_isTransferring->Value()) && SelectedBottleController() != nullptr) {
        DeselectBottle();
    }
}

// Does not lower a run selected earlier; a caller replacing a selection calls DeselectBottle
// first.
void SelectionAlgorithm::SelectBottle(BottleController* bottleController) {
    if (bottleController == nullptr) {
        return;
    }
    if (auto* bubbles = bottleController->GetNode().GetComponentInChildren<BottleBubblesHandler>(true)) {
        bubbles->StopBubbles();
    }
    if (_selectedBottleController) {
        _selectedBottleController->SetValue(Ref<BottleController>(bottleController));
    }
    if (auto* balls = BallsOf(bottleController)) {
        _highlighter->Highlight(*balls);
    }
    if (_onBottleSelected) {
        _onBottleSelected->Invoke(bottleController);
    }
}

void SelectionAlgorithm::DeselectBottle() {
    // The bottle is read before the variable is cleared, since its run still has to be lowered.
    // With nothing selected no event is raised.
    BottleController* selected = SelectedBottleController();
    if (selected == nullptr) {
        return;
    }
    if (auto* balls = BallsOf(selected)) {
        _highlighter->UnHighlight(*balls);
    }
    // No check is needed here: a non-null selected bottle can only have come from this variable.
    _selectedBottleController->SetValue(Ref<BottleController>());
    if (_onBottleDeselected) {
        _onBottleDeselected->Invoke();
    }
}

}  // namespace tj

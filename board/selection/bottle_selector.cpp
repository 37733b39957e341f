/*
 * Filters bottle clicks and forwards the accepted ones to the policy held in _current. Awake
 * installs the default policy, and the click subscription lasts from OnEnable to OnDisable.
 * Policies are replaced through ChangeSelectionAlgorithm alone, so leaving one and entering the
 * next stay paired.
 */
#include "board/selection/bottle_selector.h"

#include <algorithm>

#include "board/manager/bottle_manager.h"
#include "board/selection/selection_algorithm.h"
#include "engine/scene/fields.h"
#include "puzzle/bottle/bottle_controller.h"
#include "puzzle/bottle/bottle_events.h"

namespace tj {

void BottleSelector::Describe(Fields& fields) {
    fields("onBottleClick", _onBottleClick);
    fields.Required("defaultSelectionAlgorithm", _defaultSelectionAlgorithm);
}

void BottleSelector::Awake() {
    ChangeSelectionAlgorithm(_defaultSelectionAlgorithm.Get());
}

void BottleSelector::OnEnable() {
    if (_onBottleClick) {
        _onBottleClick->Subscribe(*this, [this](BottleController* bottle) { OnBottleSelectClick(bottle); });
    }
}

void BottleSelector::OnDisable() {
    if (_onBottleClick) {
        _onBottleClick->Unsubscribe(*this);
    }
}

// Null keeps the present policy. Passing the policy that is already current still runs both of its
// hooks, so it restarts.
void BottleSelector::ChangeSelectionAlgorithm(SelectionAlgorithm* selectionAlgorithm) {
    if (selectionAlgorithm == nullptr) {
        return;
    }
    // The old policy closes before the new one opens, because they may share state: the dragging
    // policy, for one, clears the selection on leaving.
    if (SelectionAlgorithm* current = _current.Get()) {
        current->OnAlgorithmDeselected();
    }
    _current.Reset(selectionAlgorithm);
    selectionAlgorithm->OnAlgorithmSelected();
}

void BottleSelector::SetDefaultSelectionAlgorithm() {
    ChangeSelectionAlgorithm(_defaultSelectionAlgorithm.Get());
}

void BottleSelector::BlockBottle(BottleController* bottleController) {
    // Blocks are not counted. A bottle blocked twice is stored once, so a single UnblockBottle
    // frees it.
    if (bottleController != nullptr && !IsBottleBlocked(bottleController)) {
        _blockedBottles.emplace_back(bottleController);
    }
}

void BottleSelector::UnblockBottle(BottleController* bottleController) {
    std::erase_if(_blockedBottles,
                  [bottleController](const auto& blocked) { return blocked.Get() == bottleController; });
}

void BottleSelector::BlockAllBottles() {
    if (!_defaultSelectionAlgorithm) {
        return;
    }
    // Covers the manager's whole pool, not just the active bottles, and asks the default policy
    // even while another is current.
    for (const auto& bottle : _defaultSelectionAlgorithm->GetBottleManager().BottleControllers()) {
        BlockBottle(bottle.Get());
    }
}

void BottleSelector::UnblockAllBottles() {
    _blockedBottles.clear();
}

bool BottleSelector::IsBottleBlocked(const BottleController* bottleController) const {
    return std::any_of(_blockedBottles.begin(), _blockedBottles.end(),
                       [bottleController](const auto& blocked) { return blocked.Get() == bottleController; });
}

void BottleSelector::OnBottleSelectClick(BottleController* bottleController) {
    if (bottleController == nullptr || IsBottleBlocked(bottleController) || !_current) {
        return;
    }
    _current->Select(*bottleController);
}

}  // namespace tj

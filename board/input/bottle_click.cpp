/*
 * Filters the input manager's collider hits down to those on this bottle and passes them on as a
 * bottle-click event. OnEnable gathers the node's components before it connects, so OnClick has
 * them when the first hit arrives.
 */
#include "board/input/bottle_click.h"

#include "board/input/input_manager.h"
#include "engine/render/box_collider.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "framework/variables/variable_kinds.h"
#include "puzzle/bottle/bottle_controller.h"
#include "puzzle/bottle/bottle_events.h"

namespace tj {

void BottleClick::Describe(Fields& fields) {
    fields.Required("inputManager", _inputManager);
    fields("isGameOn", _isGameOn);
    fields("onBottleClick", _onBottleClick);
}

void BottleClick::OnEnable() {
    _bottleController.Reset(GetNode().GetComponent<BottleController>());
    _bottleCollider.Reset(GetNode().GetComponent<BoxCollider>());
    _hitSubscription =
        _inputManager->OnColliderHit.Connect(*this, [this](BoxCollider& hit) { OnClick(hit); });
}

void BottleClick::OnDisable() {
    if (_inputManager) {
        _inputManager->OnColliderHit.Disconnect(_hitSubscription);
    }
}

void BottleClick::OnClick(BoxCollider& collider) {
    // Colliders are compared by address. A node without a collider holds null here, which no hit
    // can equal, so it raises nothing. An unassigned play flag counts as play being off.
    if (!_isGameOn || !_isGameOn->Value() || &collider != _bottleCollider.Get() || !_onBottleClick) {
        return;
    }
    _onBottleClick->Invoke(_bottleController.Get());
}

}  // namespace tj

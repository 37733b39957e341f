/*
 * Ties one particle system to three outside signals and stops it when one of them fires. OnEnable
 * makes the connections and OnDisable takes them down again, so the two must stay in step.
 * Repositioning and screen changes apply to whichever bottle this is; an undo counts only for the
 * bottle it names.
 */
#include "board/liquid/bottle_bubbles_handler.h"

#include "board/manager/bottle_manager.h"
#include "engine/render/particle_system.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "framework/shell/ui_system_field.h"
#include "framework/ui/ui_state.h"
#include "framework/ui/ui_system.h"
#include "puzzle/bottle/bottle_controller.h"
#include "puzzle/bottle/bottle_events.h"

namespace tj {

void BottleBubblesHandler::Describe(Fields& fields) {
    fields("bubblesParticle", _bubblesParticle);
    fields.Required("bottleManager", _bottleManager);
    fields("onUndoLastCommandEvent", _onUndoLastCommandEvent);
    UISystemField(fields, _uiSystem);
}

void BottleBubblesHandler::OnEnable() {
    _bottleController.Reset(GetNode().GetComponentInParent<BottleController>());
    // This signal and the screen's are disconnected by the id that Connect returns, so both ids
    // are kept; the undo event is keyed by the subscriber instead.
    _repositionSubscription =
        _bottleManager->OnBottlesRepositioning.Connect(*this, [this](BottleList, int) { StopBubbles(); });
    if (_uiSystem) {
        _stateSubscription =
            _uiSystem->onStateChanged.Connect(*this, [this](UIStateBase*, bool) { StopBubbles(); });
    }
    if (_onUndoLastCommandEvent) {
        _onUndoLastCommandEvent->Subscribe(*this, [this](BottleController* bottle) {
            // The event reports the bottle whose move was undone, so the other bottles keep their
            // bubbles.
            if (bottle == _bottleController.Get()) {
                StopBubbles();
            }
        });
    }
}

void BottleBubblesHandler::OnDisable() {
    if (_bottleManager) {
        _bottleManager->OnBottlesRepositioning.Disconnect(_repositionSubscription);
    }
    if (_uiSystem) {
        _uiSystem->onStateChanged.Disconnect(_stateSubscription);
    }
    if (_onUndoLastCommandEvent) {
        _onUndoLastCommandEvent->Unsubscribe(*this);
    }
}

void BottleBubblesHandler::StopBubbles() {
    if (_bubblesParticle) {
        _bubblesParticle->Stop(true);
    }
}

}  // namespace tj

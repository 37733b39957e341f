/*
 * Shows and hides a blocker on request and turns a tap on it into one event. The blocking flag and
 * the blocker's visibility change together, and whatever ends the blocking goes through
 * ResetState.
 */
#include "board/hud/input_blocker_manager.h"

#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/ui/graphic.h"
#include "framework/events/event_assets.h"
#include "framework/remote/configurable.h"

namespace tj {

void InputBlockerManager::Describe(Fields& fields) {
    Selectable::Describe(fields);
    fields("hintsAutoMoveEnabled", _hintsAutoMoveEnabled);
    fields("onBlockInputsActiveEvent", _onBlockInputsActiveEvent);
    fields("onBlockerClickedEvent", _onBlockerClickedEvent);
    fields.Required("goBlocker", _goBlocker);
}

// A missing switch counts as off, which disables the whole component.
bool InputBlockerManager::AutoMoveOn() const {
    return _hintsAutoMoveEnabled && _hintsAutoMoveEnabled->Value();
}

void InputBlockerManager::OnEnable() {
    // Starts hidden whatever the scene had, before any request can come in.
    ResetState();
    if (_onBlockInputsActiveEvent) {
        _onBlockInputsActiveEvent->Subscribe(
            *this, [this](bool isEnabled) { OnBlockInputsActiveEventHandler(isEnabled); });
    }
}

void InputBlockerManager::OnDisable() {
    if (_onBlockInputsActiveEvent) {
        _onBlockInputsActiveEvent->Unsubscribe(*this);
    }
    ResetState();
    Selectable::OnDisable();
}

void InputBlockerManager::ShowBlocker(bool shown) {
    if (_goBlocker) {
        _goBlocker->GetNode().SetActive(shown);
    }
}

void InputBlockerManager::OnBlockInputsActiveEventHandler(bool isEnabled) {
    // With the switch off, even a request to block clears the blocker instead.
    if (!AutoMoveOn()) {
        ResetState();
        return;
    }
    _isBlocking = isEnabled;
    ShowBlocker(isEnabled);
}

void InputBlockerManager::OnTap() {
    if (!AutoMoveOn() || !_isBlocking) {
        return;
    }
    if (_onBlockerClickedEvent) {
        // The event goes out before the reset, so listeners still see IsBlocking as true, and a
        // block requested by one of them is cleared again by the reset.
        _onBlockerClickedEvent->Invoke();
    }
    ResetState();
}

void InputBlockerManager::ResetState() {
    _isBlocking = false;
    ShowBlocker(false);
}

}  // namespace tj

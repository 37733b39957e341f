/*
 * Lets events and UI state changes drive canvas groups: their alpha after a delay, or whether they
 * take input. The two event-driven components find the group on their own node in `Awake` and
 * share the `Listen` and `StopListening` helpers, subscribing on enable and unsubscribing on
 * disable. The third follows the UI system's state changes and acts on a group given in its data.
 */
#include "framework/shell/components/canvas_controls.h"

#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas_group.h"
#include "framework/events/event_assets.h"
#include "framework/shell/ui_system_field.h"
#include "framework/ui/ui_state.h"

namespace tj {
namespace {

// Subscribes one call to every event in the list under a single owner, which is what
// `StopListening` later uses to remove it. Empty entries in the data are skipped.
void Listen(const std::vector<Ref<SimpleEvent>>& events, const Trackable& owner,
            const std::function<void()>& call) {
    for (const auto& event : events) {
        if (event) {
            event->Subscribe(owner, call);
        }
    }
}

void StopListening(const std::vector<Ref<SimpleEvent>>& events, const Trackable& owner) {
    for (const auto& event : events) {
        if (event) {
            event->Unsubscribe(owner);
        }
    }
}

}  // namespace

void CanvasToggler::Describe(Fields& fields) {
    fields("showEvents", _showEvents);
    fields("hideEvents", _hideEvents);
    fields("enableDelay", _enableDelay);
    fields("disableDelay", _disableDelay);
}

void CanvasToggler::Awake() {
    _group.Reset(GetNode().GetComponent<CanvasGroup>());
}

void CanvasToggler::OnEnable() {
    Listen(_showEvents, *this, [this] { Show(); });
    Listen(_hideEvents, *this, [this] { Hide(); });
}

void CanvasToggler::OnDisable() {
    StopListening(_showEvents, *this);
    StopListening(_hideEvents, *this);
    // A change still waiting is dropped, so the group keeps the alpha it has.
    _pending.Stop();
}

void CanvasToggler::Show() {
    After(_enableDelay, 1);
}

void CanvasToggler::Hide() {
    After(_disableDelay, 0);
}

// Show and hide share one timer. With an enable delay of 0.5 and a disable delay of 1, a show at
// time 0 and a hide at 0.2 leave only the hide, which sets alpha 0 at 1.2.
void CanvasToggler::After(double delay, float alpha) {
    _pending.Stop();
    _pending = GetWorld().GetScheduler().After(*this, delay, [this, alpha] {
        // The node may have no canvas group; the events then have no effect.
        if (_group) {
            _group->SetAlpha(alpha);
        }
    });
}

void UI_CanvasGroupController::Describe(Fields& fields) {
    fields("enableEvents", _enableEvents);
    fields("disableEvents", _disableEvents);
}

void UI_CanvasGroupController::Awake() {
    _group.Reset(GetNode().GetComponent<CanvasGroup>());
}

void UI_CanvasGroupController::OnEnable() {
    Listen(_enableEvents, *this, [this] {
        if (_group) {
            _group->SetInteractable(true);
        }
    });
    Listen(_disableEvents, *this, [this] {
        if (_group) {
            _group->SetInteractable(false);
        }
    });
}

void UI_CanvasGroupController::OnDisable() {
    StopListening(_enableEvents, *this);
    StopListening(_disableEvents, *this);
}

void UI_ItemBlockOnState::Describe(Fields& fields) {
    fields.Required("itemToBlock", _itemToBlock);
    fields.Required("stateToBlockItem", _stateToBlockItem);
    UISystemField(fields, _uiSystem);
}

void UI_ItemBlockOnState::OnEnable() {
    if (_uiSystem) {
        _uiSystem->onStateChanged.Connect(*this, [this](UIStateBase* state, bool) { OnStateChanged(state); });
    }
}

void UI_ItemBlockOnState::OnDisable() {
    if (_uiSystem) {
        _uiSystem->onStateChanged.DisconnectOwner(*this);
    }
}

// `_blocked` limits the writes to entering and leaving the blocking state. Moving between two
// other states leaves the group's interactable flag alone, so a value set elsewhere is not
// overwritten.
void UI_ItemBlockOnState::OnStateChanged(UIStateBase* state) {
    const bool blocking = state == _stateToBlockItem.Get();
    if (blocking && !_blocked) {
        _blocked = true;
        _itemToBlock->SetInteractable(false);
    } else if (!blocking && _blocked) {
        _blocked = false;
        _itemToBlock->SetInteractable(true);
    }
}

}  // namespace tj

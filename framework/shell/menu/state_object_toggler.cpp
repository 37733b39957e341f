/*
 * Turns state changes into fade-in and fade-out runs of a sequential fader. Start hides the group
 * and applies the current state; after that OnStateChanged passes each new state to Apply, at once
 * or through a timer. Apply weighs the conditions and the two state lists against _isOn, and calls
 * Play only when the group has to change sides.
 */
#include "framework/shell/menu/state_object_toggler.h"

#include <algorithm>

#include "engine/scene/world.h"
#include "framework/shell/ui_system_field.h"
#include "framework/ui/secvential_fader.h"
#include "framework/ui/ui_state.h"
#include "framework/ui/ui_system.h"
#include "framework/variables/variable_kinds.h"

namespace tj {
namespace {

bool Contains(const std::vector<Ref<UIStateBase>>& states, const UIStateBase* state) {
    return std::any_of(states.begin(), states.end(),
                       [state](const Ref<UIStateBase>& entry) { return entry.Get() == state; });
}

}  // namespace

void UI_StateObjectToggler::Condition::Describe(Fields& fields) {
    fields("ignoreCondition", ignoreCondition);
    fields("inverseCondition", inverseCondition);
}

void UI_StateObjectToggler::Describe(Fields& fields) {
    UISystemField(fields, _uiSystem);
    fields("enableStates", _enableStates);
    fields("disableStates", _disableStates);
    fields.Required("secventialFader", _secventialFader);
    fields("conditions", _conditions);
    fields("callDelayed", _callDelayed);
    fields("delayTime", _delayTime);
}

void UI_StateObjectToggler::OnEnable() {
    if (_uiSystem) {
        _uiSystem->onStateChanged.Connect(*this, [this](UIStateBase* state, bool) { OnStateChanged(state); });
    }
}

void UI_StateObjectToggler::Awake() {
    // A script waiting for the game to settle waits for the cascade too.
    GetWorld().AddBusyProbe(*this, [this] { return _sequence.IsPlaying() || _delayed.IsRunning(); });
}

void UI_StateObjectToggler::Start() {
    // Completing the fade-out at once hides the group before the current state is applied, so a
    // listed state fades in from hidden. This first Apply does not wait for delayTime.
    if (auto hide = _secventialFader->CreateAnimationOutInstant(false)) {
        hide->Complete();
    }
    _isOn = false;
    if (_uiSystem && _uiSystem->CurrentState() != nullptr) {
        Apply(_uiSystem->CurrentState());
    }
}

void UI_StateObjectToggler::OnDisable() {
    if (_uiSystem) {
        _uiSystem->onStateChanged.DisconnectOwner(*this);
    }
    // Drops a pending delayed change, which would otherwise still call Apply after the component
    // was disabled.
    _delayed.Stop();
}

void UI_StateObjectToggler::OnStateChanged(UIStateBase* state) {
    if (!_callDelayed) {
        Apply(state);
        return;
    }
    Ref<UIStateBase> later(state);
    // The conditions are read when the timer fires, not when the state changed, so a condition
    // that turns during the delay counts with its new value.
    _delayed = GetWorld().GetScheduler().After(*this, _delayTime, [this, later] { Apply(later.Get()); });
}

void UI_StateObjectToggler::Apply(UIStateBase* state) {
    for (const auto& condition : _conditions) {
        // With inverseCondition off, a variable that is true blocks the change; with it on, a
        // variable that is false does. One blocking entry is enough, and an entry without a
        // variable is passed over.
        if (condition.ignoreCondition && condition.ignoreCondition->Value() != condition.inverseCondition) {
            return;
        }
    }
    if (Contains(_disableStates, state)) {
        if (_isOn) {
            Play(false);
        }
        return;
    }
    // Fading in is decided only below this point, so with no enable states the group is never
    // faded in.
    if (_enableStates.empty()) {
        return;
    }
    const bool listed = Contains(_enableStates, state);
    if (listed && !_isOn) {
        Play(true);
    } else if (!listed && _isOn) {
        Play(false);
    }
}

void UI_StateObjectToggler::Play(bool in) {
    _sequence.Kill();
    // Records the side the group is heading for, not what is visible yet. A state that arrives in
    // mid-fade is therefore compared with the target, and the flag holds even if the fader returns
    // no sequence.
    _isOn = in;
    auto sequence =
        in ? _secventialFader->CreateAnimationIn(false) : _secventialFader->CreateAnimationOut(false);
    if (sequence) {
        sequence->Play();
        _sequence = *sequence;
    }
}

}  // namespace tj

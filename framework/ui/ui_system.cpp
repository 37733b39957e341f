/*
 * Keeps a history of UI states and moves between them. `Activate` reaches `ChangeState`, the back
 * calls edit the history themselves, and both paths end in `HandleStateChange`, which sets the new
 * current state and tells the listeners. A forward move may add to or remove from the history
 * there; a move with `viaBack` leaves it as the caller prepared it, so trimming must come before
 * that call.
 */
#include "framework/ui/ui_system.h"

#include <algorithm>

#include "engine/scene/world.h"
#include "framework/bus/analytics.h"
#include "framework/logging/log.h"
#include "framework/ui/ui_state.h"

namespace tj {

UISystem* UISystem::TheOnly(const World& world) {
    auto all = const_cast<World&>(world).Assets().All<UISystem>();
    return all.size() == 1 ? all.front() : nullptr;
}

void UIStateBase::Describe(Fields& fields) {
    fields("system", _system);
    // The default is looked up only while binding, and only when the data named no system. With no
    // UI system in the world, or several, the reference stays empty and `Activate` does nothing.
    if (fields.GetMode() == Fields::Mode::Bind && !_system) {
        _system.Reset(UISystem::TheOnly(fields.GetWorld()));
    }
    fields.Call("Activate", [this] { Activate(); });
}

void UIStateBase::Activate() {
    if (_system) {
        _system->ChangeState(this);
    }
}

void UISystem::Describe(Fields& fields) {
    QuorvelSystem_Configurable::Describe(fields);
    fields("emptyPopup", _emptyPopup);
    fields.Call("OnBack", [this] { OnBack(); });
    fields.Call("OnBack_Screen", [this] { OnBack_Screen(); });
    fields.Call("OnBackAll", [this] { OnBackAll(); });
    fields.Call("ClearAllPopups", [this] { ClearAllPopups(); });
}

void UISystem::Initialize() {
    QuorvelSystem::Initialize();
    MarkInitialized(SystemInitializationStatus::Ok);
}

void UISystem::Reset() {
    QuorvelSystem::Reset();
    _currentState.Reset();
    _states.clear();
}

bool UISystem::IsPopup(const UIStateBase* state) const {
    return state != nullptr && state->IsPopup();
}

std::vector<UIStateBase*> UISystem::States() const {
    std::vector<UIStateBase*> states;
    for (const auto& state : _states) {
        states.push_back(state.Get());
    }
    return states;
}

void UISystem::ChangeState(UIStateBase* newState) {
    // Before initialization each call starts from nothing: the old state is null and the history
    // ends with at most the new state.
    if (!Initialized()) {
        _currentState.Reset();
        _states.clear();
    }
    // Clearing comes before the change, so [Home, Shop] followed by a listed Menu leaves [Menu].
    if (auto* config = Config()) {
        const auto& resets = config->resetHistoryForStates;
        if (std::find(resets.begin(), resets.end(), Ref<UIStateBase>(newState)) != resets.end()) {
            _states.clear();
        }
    }
    HandleStateChange(newState, false);
}

void UISystem::InsertState(UIStateBase* state) {
    if (state != nullptr) {
        _states.emplace_back(state);
    }
}

void UISystem::HandleStateChange(UIStateBase* newState, bool viaBack) {
    if (newState == nullptr) {
        return;
    }
    UIStateBase* oldState = _currentState.Get();
    // A forward move adds the state even if the history already holds it, so revisits leave
    // duplicates. The empty popup is not added; moving to it closes the current popup instead:
    // [Home, Gift] with Gift current becomes [Home].
    if (newState != _emptyPopup.Get() && !viaBack) {
        _states.emplace_back(newState);
    } else if (newState == _emptyPopup.Get() && IsPopup(oldState) && !viaBack) {
        RemoveStateIfExists(oldState);
    }
    CustomAnalyticsShortcuts::LogEvent(
        GetWorld(), "screen_change",
        {{"from", oldState != nullptr ? oldState->Name() : std::string()}, {"to", newState->Name()}});
    // Set before the signals, so a listener that asks for `CurrentState` already gets the new one.
    _currentState.Reset(newState);
    onStateChanged.Emit(newState, IsPopup(newState));
    onStatesWillTransition.Emit(oldState, newState);
    if (oldState != nullptr) {
        UILogger.Log("HandleStateChange - oldState: " + oldState->Name() + ", newState: " + newState->Name());
    }
}

void UISystem::OnBack() {
    if (auto* config = Config(); config != nullptr && config->removeStateLoops) {
        RemoveStateLoops();
    }
    // [Home, Gift] becomes [Home] and Home is current again. Without a popup in the history
    // nothing is removed, and the last entry is announced once more.
    RemoveLastPopupState();
    HandleStateChange(_states.empty() ? _emptyPopup.Get() : _states.back().Get(), true);
}

void UISystem::OnBack_Screen() {
    auto lastScreen = [this] {
        for (auto it = _states.rbegin(); it != _states.rend(); ++it) {
            if (*it && !(*it)->IsPopup()) {
                return std::prev(it.base());
            }
        }
        return _states.end();
    };
    auto found = lastScreen();
    if (found == _states.end()) {
        return;
    }
    // Erasing invalidates the iterator, so the search runs afresh: [Home, Shop] becomes [Home],
    // and Home is made current.
    _states.erase(found);
    if (auto previous = lastScreen(); previous != _states.end()) {
        HandleStateChange(previous->Get(), true);
    }
}

void UISystem::OnBackAll() {
    // Emptied references go too, so `back()` is a screen that still exists.
    std::erase_if(_states, [](const Ref<UIStateBase>& state) { return !state || state->IsPopup(); });
    HandleStateChange(_states.empty() ? _emptyPopup.Get() : _states.back().Get(), true);
}

void UISystem::ClearAllPopups() {
    // Going back to the screen, rather than to the empty popup, lets that screen take input again.
    OnBackAll();
}

UIStateBase* UISystem::GetLastPopup() const {
    for (auto it = _states.rbegin(); it != _states.rend(); ++it) {
        if (*it && (*it)->IsPopup()) {
            return it->Get();
        }
    }
    return _emptyPopup.Get();
}

bool UISystem::IsFocusedStatePopup() const {
    return _currentState.Get() != _emptyPopup.Get();
}

bool UISystem::ContainsState(const UIStateBase* state) const {
    return std::any_of(_states.begin(), _states.end(),
                       [state](const Ref<UIStateBase>& s) { return s.Get() == state; });
}

void UISystem::RemoveStateIfExists(const UIStateBase* state) {
    auto found = std::find_if(_states.begin(), _states.end(),
                              [state](const Ref<UIStateBase>& s) { return s.Get() == state; });
    if (found != _states.end()) {
        _states.erase(found);
    }
}

void UISystem::RemoveLastPopupState() {
    UIStateBase* last = GetLastPopup();
    if (last == _emptyPopup.Get()) {
        return;
    }
    for (auto it = _states.rbegin(); it != _states.rend(); ++it) {
        if (it->Get() == last) {
            _states.erase(std::prev(it.base()));
            return;
        }
    }
}

void UISystem::RemoveLastState() {
    if (!_states.empty()) {
        _states.pop_back();
    }
}

// Where a state recurs, cuts from its earlier entry up to just before the later one. [Home, Shop,
// Gift, Shop] becomes [Home, Shop]: at i = 1 and j = 2, entries 1 and 2 go and the later Shop
// stays. Erasing shifts the indexes, so the scan restarts; it ends because each cut shortens the
// history.
void UISystem::RemoveStateLoops() {
    for (bool changed = true; changed;) {
        changed = false;
        for (std::size_t i = 0; i < _states.size() && !changed; ++i) {
            for (std::size_t j = 1; i + j < _states.size(); ++j) {
                if (_states[i + j].Get() == _states[i].Get()) {
                    _states.erase(_states.begin() + static_cast<long>(i),
                                  _states.begin() + static_cast<long>(i + j));
                    changed = true;
                    break;
                }
            }
        }
    }
}

}  // namespace tj

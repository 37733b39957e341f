#pragma once

#include "engine/scene/component.h"
#include "engine/scene/fields.h"

namespace tj {

class BoolVariable;

/// Shows or hides its own node as a switch says: when it is created, at its first frame, or each time it is
/// enabled (`toggleEvent`: OnCreate, OnStart, OnEnable).
///
/// Data: `condition`, `toggleEvent`.
class ObjectToggler final : public Component {
public:
    enum class ToggleEvent { OnCreate = 0, OnStart = 1, OnEnable = 2 };

    void Describe(Fields& fields) override;
    void Awake() override;
    void Start() override;
    void OnEnable() override;

private:
    void Apply();

    Ref<BoolVariable> _condition;
    ToggleEvent _toggleEvent = ToggleEvent::OnStart;
};

/// Shows or hides a node once, when it is created, as a remotely tuned switch says: a feature the remote
/// configuration can take out of the game.
///
/// Data: `element` (a path from this node), `isEnabled`.
class UI_StateToggler final : public Component {
public:
    void Describe(Fields& fields) override;
    void Awake() override;

private:
    std::string _element;
    Ref<BoolVariable> _isEnabled;
};

/// Switches on, when it is created, a component that data left switched off (one that must not run before
/// the scene is whole).
///
/// Data: `componentToActivate` (a node path; its first component, or the one named after a colon).
class CreationComponentActivator final : public Component {
public:
    void Describe(Fields& fields) override;
    void Awake() override;

private:
    std::string _componentToActivate;
};

/// A list of calls a scene binds and runs from elsewhere (`SceneEventData.Execute`).
///
/// Data: `onExecute`.
class SceneEventData final : public Component {
public:
    void Describe(Fields& fields) override;
    void Execute() { _onExecute.Invoke(); }

private:
    Action _onExecute;
};

}  // namespace tj

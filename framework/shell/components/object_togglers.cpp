/*
 * Applies switches and calls set up in scene data: nodes are shown or hidden from a boolean
 * variable, a disabled component is enabled, and a bound action is run on request. Most of this
 * happens once in `Awake`; `ObjectToggler` picks its moment from its data.
 */
#include "framework/shell/components/object_togglers.h"

#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "framework/logging/log.h"
#include "framework/variables/variable_kinds.h"

namespace tj {

void ObjectToggler::Describe(Fields& fields) {
    fields.Required("condition", _condition);
    fields.Enum("toggleEvent", _toggleEvent,
                {{"OnCreate", ToggleEvent::OnCreate},
                 {"OnStart", ToggleEvent::OnStart},
                 {"OnEnable", ToggleEvent::OnEnable}});
}

// `Awake`, `Start` and `OnEnable` each compare the configured moment with their own, so just one
// of them applies the condition.
void ObjectToggler::Awake() {
    if (_toggleEvent == ToggleEvent::OnCreate) {
        Apply();
    }
}

void ObjectToggler::Start() {
    if (_toggleEvent == ToggleEvent::OnStart) {
        Apply();
    }
}

void ObjectToggler::OnEnable() {
    if (_toggleEvent == ToggleEvent::OnEnable) {
        Apply();
    }
}

void ObjectToggler::Apply() {
    GetNode().SetActive(_condition->Value());
}

void UI_StateToggler::Describe(Fields& fields) {
    fields("element", _element);
    fields.Required("isEnabled", _isEnabled);
}

void UI_StateToggler::Awake() {
    // A path that finds no node leaves everything as it is.
    if (Node* element = GetNode().Find(_element)) {
        element->SetActive(_isEnabled->Value());
    }
}

void CreationComponentActivator::Describe(Fields& fields) {
    fields("componentToActivate", _componentToActivate);
}

void CreationComponentActivator::Awake() {
    // "Panel/Body:Image" splits into the path "Panel/Body" and the type "Image". Without a colon,
    // `find` gives `npos`, so `substr` keeps the whole text as the path and the type stays empty.
    const auto colon = _componentToActivate.find(':');
    Node* node = GetNode().Find(_componentToActivate.substr(0, colon));
    if (node == nullptr) {
        CoreLogger.Log(GetNode().Path() + ": no node '" + _componentToActivate + "' to switch on",
                       LogSeverity::Error);
        return;
    }
    const std::string type = colon == std::string::npos ? "" : _componentToActivate.substr(colon + 1);
    for (const auto& component : node->Components()) {
        // The path may lead to this component's own node, so it passes over itself; otherwise an
        // empty type could match the activator.
        if (component.get() != this && (type.empty() || component->TypeName() == type)) {
            component->SetEnabled(true);
            return;
        }
    }
}

void SceneEventData::Describe(Fields& fields) {
    fields("onExecute", _onExecute);
    fields.Call("Execute", [this] { Execute(); });
}

}  // namespace tj

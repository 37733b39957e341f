/*
 * Keeps a label in step with a resource by subscribing while enabled and redrawing from the
 * current value on each notification.
 */
#include "progression/economy/ui_resource_text.h"

#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/ui/label.h"
#include "progression/economy/resource.h"

namespace tj {

void UI_ResourceText::Describe(Fields& fields) {
    fields("resource", _resource);
    fields("label", _label);
}

void UI_ResourceText::OnEnable() {
    if (!_label) {
        _label.Reset(GetNode().GetComponent<Label>());
    }
    if (_resource) {
        _resource->Subscribe(*this, [this] { Show(); });
    }
    // Subscribing covers later changes; this call shows the balance as it stands now.
    Show();
}

void UI_ResourceText::OnDisable() {
    if (_resource) {
        _resource->Unsubscribe(*this);
    }
}

void UI_ResourceText::Show() {
    if (_label && _resource) {
        _label->SetText(std::to_string(_resource->Value()));
    }
}

}  // namespace tj

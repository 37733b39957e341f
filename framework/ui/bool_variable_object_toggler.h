#pragma once

#include <string>

#include "framework/ui/ui_elements.h"
#include "framework/variables/variable_kinds.h"

namespace tj {

/// Shows a node while a bool variable is true (or, inverted, while it is false).
///
/// Data: `variable`, `invert`, `object` (the node's path from this one).
class BoolVariable_ObjectToggler final : public VariableBehaviour<BoolVariable> {
public:
    void Describe(Fields& fields) override {
        VariableBehaviour::Describe(fields);
        fields("invert", _invert);
        fields("object", _object);
    }

protected:
    void Behave() override {
        if (Node* target = GetNode().Find(_object)) {
            target->SetActive(_variable->Value() != _invert);
        }
    }

private:
    bool _invert = false;
    std::string _object;
};

}  // namespace tj

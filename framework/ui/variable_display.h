/*
 * Turns a variable's value into text and writes it to a label, with one template doing the work
 * for integer, float and string variables.
 */
#pragma once

#include <fmt/format.h>

#include <string>

#include "engine/scene/node.h"
#include "engine/ui/label.h"
#include "framework/ui/ui_elements.h"
#include "framework/variables/variable_kinds.h"

namespace tj {

/// Shows a variable's value in the Label on its node, as it is or through `context` ("{0} coins").
///
/// Data: `variable`, `context`.
template <typename V>
class UIText_VariableDisplay : public VariableBehaviour<V> {
public:
    void Describe(Fields& fields) override {
        VariableBehaviour<V>::Describe(fields);
        fields("context", _context);
    }

protected:
    void Behave() override {
        auto* label = this->GetNode().template GetComponent<Label>();
        if (label == nullptr) {
            return;
        }
        // Formatted to a string first, so `context` receives text whatever the variable's type: 5
        // with "{0} coins" gives "5 coins", while a numeric specifier such as "{0:d}" is a format
        // error.
        const auto value = fmt::format("{}", this->_variable->Value());
        if (_context.empty()) {
            label->SetText(value);
            return;
        }
        try {
            label->SetText(fmt::vformat(_context, fmt::make_format_args(value)));
        } catch (const fmt::format_error&) {
            // A `context` that cannot be formatted is shown as written, so a mistake in data does
            // not throw out of `Behave`.
            label->SetText(_context);
        }
    }

private:
    std::string _context;
};

class UIText_VariableDisplay_Int final : public UIText_VariableDisplay<IntVariable> {};
class UIText_VariableDisplay_Float final : public UIText_VariableDisplay<FloatVariable> {};
class UIText_VariableDisplay_String final : public UIText_VariableDisplay<StringVariable> {};

}  // namespace tj

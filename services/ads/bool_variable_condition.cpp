/*
 * Compares the variable's value with the inverse flag; a condition without a variable never holds,
 * inverted or not.
 */
#include "services/ads/bool_variable_condition.h"

#include "framework/variables/variable_kinds.h"

namespace tj {

void ReactiveCondition_BoolVariable::Describe(Fields& fields) {
    fields.Required("variable", _variable);
    fields("inverse", _inverse);
}

bool ReactiveCondition_BoolVariable::IsValid() const {
    return _variable && _variable->Value() != _inverse;
}

}  // namespace tj

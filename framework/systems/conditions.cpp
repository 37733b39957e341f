#include "framework/systems/conditions.h"

#include "framework/variables/variable_kinds.h"

namespace tj {

const Condition* Conditions::FirstViolated() const {
    for (const auto& condition : _items) {
        if (!condition || !condition->IsValid()) {
            return condition.Get();
        }
    }
    return nullptr;
}

bool Conditions::AnyConditionMet() const {
    for (const auto& condition : _items) {
        if (condition && condition->IsValid()) {
            return true;
        }
    }
    return false;
}

void ReactiveCondition_SimpleIntVariableComparison::Describe(Fields& fields) {
    fields("variableFirst", _variableFirst);
    fields("variableSecond", _variableSecond);
    fields.Enum("comparisonOperand", _comparisonOperand,
                {{"Equal", Operand::Equal},
                 {"LessThan", Operand::LessThan},
                 {"LessThanOrEqual", Operand::LessThanOrEqual},
                 {"GreaterThan", Operand::GreaterThan},
                 {"GreaterThanOrEqual", Operand::GreaterThanOrEqual}});
}

void ReactiveCondition_SimpleIntVariableComparison::OnEnable() {
    for (auto* variable : {_variableFirst.Get(), _variableSecond.Get()}) {
        if (variable != nullptr) {
            variable->Subscribe(*this, [this] { Recheck(); });
        }
    }
    _lastStatus = IsValid();
}

void ReactiveCondition_SimpleIntVariableComparison::OnDisable() {
    for (auto* variable : {_variableFirst.Get(), _variableSecond.Get()}) {
        if (variable != nullptr) {
            variable->Unsubscribe(*this);
        }
    }
}

bool ReactiveCondition_SimpleIntVariableComparison::IsValid() const {
    if (!_variableFirst || !_variableSecond) {
        return false;
    }
    const int a = _variableFirst->Value();
    const int b = _variableSecond->Value();
    switch (_comparisonOperand) {
        case Operand::Equal:
            return a == b;
        case Operand::LessThan:
            return a < b;
        case Operand::LessThanOrEqual:
            return a <= b;
        case Operand::GreaterThan:
            return a > b;
        case Operand::GreaterThanOrEqual:
            return a >= b;
    }
    return false;
}

void ReactiveCondition_SimpleIntVariableComparison::Recheck() {
    const bool status = IsValid();
    if (status != _lastStatus) {
        _lastStatus = status;
        _onStatusChanged.Emit();
    }
}

}  // namespace tj

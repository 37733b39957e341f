#pragma once

#include <functional>
#include <vector>

#include "engine/core/signal.h"
#include "engine/scene/asset.h"
#include "engine/scene/fields.h"

namespace tj {

class IntVariable;

/// A yes-or-no question kept as a data asset ("is this the first game?"). Refusal texts name the asset.
class Condition : public Asset {
public:
    [[nodiscard]] virtual bool IsValid() const = 0;
};

/// An ordered list of conditions (data: a list of condition names), tested in order and stopping at the
/// first answer.
class Conditions {
public:
    void Describe(Fields& fields, const char* name) { fields(name, _items); }

    [[nodiscard]] bool HasConditions() const { return !_items.empty(); }
    /// Some condition is not valid (false for an empty list).
    [[nodiscard]] bool ConditionsViolated() const { return FirstViolated() != nullptr; }
    [[nodiscard]] const Condition* FirstViolated() const;
    /// At least one condition is valid (false for an empty list).
    [[nodiscard]] bool AnyConditionMet() const;

private:
    std::vector<Ref<Condition>> _items;
};

/// Compares two int variables; subscribers hear when the answer changes.
class ReactiveCondition_SimpleIntVariableComparison final : public Condition {
public:
    enum class Operand {
        Equal = 0,
        LessThan = 1,
        LessThanOrEqual = 2,
        GreaterThan = 3,
        GreaterThanOrEqual = 4
    };

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;
    [[nodiscard]] bool IsValid() const override;

    int Subscribe(const Trackable& owner, std::function<void()> callback) {
        return _onStatusChanged.Connect(owner, std::move(callback));
    }
    void Unsubscribe(const Trackable& owner) { _onStatusChanged.DisconnectOwner(owner); }

private:
    void Recheck();

    Ref<IntVariable> _variableFirst;
    Ref<IntVariable> _variableSecond;
    Operand _comparisonOperand = Operand::Equal;
    bool _lastStatus = false;
    Signal<> _onStatusChanged;
};

}  // namespace tj

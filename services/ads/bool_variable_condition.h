#pragma once

#include "framework/systems/conditions.h"

namespace tj {

class BoolVariable;

/// Holds while a flag is set (or, inverted, while it is not): "the player bought the no-ads pack".
///
/// Data: `variable`, `inverse`.
class ReactiveCondition_BoolVariable final : public Condition {
public:
    void Describe(Fields& fields) override;
    [[nodiscard]] bool IsValid() const override;

private:
    Ref<BoolVariable> _variable;
    bool _inverse = false;
};

}  // namespace tj

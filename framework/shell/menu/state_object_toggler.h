#pragma once

#include <vector>

#include "engine/routine/scheduler.h"
#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/tween/tween.h"

namespace tj {

class BoolVariable;
class SecventialFader;
class UIStateBase;
class UISystem;

/// Fades a group of objects in, one after another through its sequential fader, when one of its enable
/// states becomes current, and out again on any other state; a disable state always fades them out, even
/// when it is also an enable state. While a blocking condition holds, state changes are ignored (and the
/// current state is not looked at again when the condition changes). The group starts hidden, so a game
/// that opens on a state it does not list never shows it.
///
/// Data: `uiSystem`, `enableStates`, `disableStates`, `secventialFader`, `conditions` (`{ignoreCondition,
/// inverseCondition}`), `callDelayed`, `delayTime`.
class UI_StateObjectToggler final : public Component {
public:
    struct Condition {
        Ref<BoolVariable> ignoreCondition;
        bool inverseCondition = false;
        void Describe(Fields& fields);
    };

    void Describe(Fields& fields) override;
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

    void OnStateChanged(UIStateBase* state);
    [[nodiscard]] bool IsOn() const { return _isOn; }

private:
    void Apply(UIStateBase* state);
    void Play(bool in);

    Ref<UISystem> _uiSystem;
    std::vector<Ref<UIStateBase>> _enableStates;
    std::vector<Ref<UIStateBase>> _disableStates;
    Ref<SecventialFader> _secventialFader;
    std::vector<Condition> _conditions;
    bool _callDelayed = false;
    float _delayTime = 0;
    bool _isOn = false;
    Tween _sequence;
    TimerHandle _delayed;
};

}  // namespace tj

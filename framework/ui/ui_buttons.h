#pragma once

#include "engine/scene/component.h"
#include "engine/scene/fields.h"

namespace tj {

class Button;
class UIStateBase;
class UISystem;

/// The base of the game's buttons: while enabled it hears the click of the Button at or below its node
/// (found once, inactive ones included) and runs `OnButtonClick`, which derived buttons extend.
class ButtonElement : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;
    [[nodiscard]] Button* ThisButton();

protected:
    virtual void OnButtonClick() {}

private:
    Ref<Button> _button;
};

/// Activates a screen state when clicked.
///
/// Data: `state`.
class UIStateButton final : public ButtonElement {
public:
    void Describe(Fields& fields) override { fields.Required("state", _state); }

protected:
    void OnButtonClick() override;

private:
    Ref<UIStateBase> _state;
};

/// Goes back when clicked: out of the last popup, or (`screen`) to the screen before.
///
/// Data: `uiSystem`, `screen`.
class UIButton_Back final : public ButtonElement {
public:
    void Describe(Fields& fields) override;

protected:
    void OnButtonClick() override;

private:
    Ref<UISystem> _uiSystem;
    bool _screen = false;
};

}  // namespace tj

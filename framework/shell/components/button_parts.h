#pragma once

#include <functional>
#include <optional>

#include "engine/render/sprites.h"
#include "engine/scene/fields.h"
#include "framework/ui/ui_behaviour.h"
// ui_buttons.h reads a state reference inline but only declares the state.
#include "framework/ui/ui_buttons.h"
#include "framework/ui/ui_state.h"

namespace tj {

class BoolVariable;
class Button;
class Image;
class Toggle;

/// Lets code put one action in place of everything a button does, and give the button back its own calls
/// later (a tutorial that routes the one button it allows).
class ButtonActionReplacer final : public Component {
public:
    void Awake() override;
    void ReplaceWithNewActions(std::function<void()> action);
    void ReplaceWithOldActions();

private:
    Ref<Button> _button;
    std::optional<Action> _remembered;
};

/// A button that flips a switch: its icon shows the switch's picture for on or off, and an "off" mark fades
/// out while the switch is on.
///
/// Data: `variable`, `iconImage`, `offIcon`, `onSprite`, `offSprite`.
class UI_ToggleButton final : public ButtonElement {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;
    void Refresh();

protected:
    void OnButtonClick() override;

private:
    Ref<BoolVariable> _variable;
    Ref<Image> _iconImage;
    Ref<Image> _offIcon;
    SpriteRef _onSprite;
    SpriteRef _offSprite;
};

/// A part of a screen that binds a toggle to a switch: opening the screen shows the switch, flipping the
/// toggle writes it.
///
/// Data: `toggle`, `settingVariable`.
class UIToggle_Setting final : public UIBehaviour_Component {
public:
    void Describe(Fields& fields) override;
    void Activated() override;
    void Deactivated() override;

private:
    Ref<Toggle> _toggle;
    Ref<BoolVariable> _settingVariable;
};

}  // namespace tj

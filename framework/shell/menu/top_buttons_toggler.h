#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/tween/tween.h"

namespace tj {

class BackButtonObject;
class BoolVariable;
class Button;
class Graphic;
class UIStateBase;
class UISystem;

/// A group of top buttons (the coin balance, the settings button) that fades in on the screens that show
/// it and out elsewhere; graphics marked `enableToggling` stop taking taps while hidden. While one of the
/// allowed popups is open, a second set of buttons takes the first set's place. States listed as ignored
/// leave the group as it is. The group starts hidden; the first state change brings it into line.
///
/// Data: `uiSystem`, `duration`, `fadingElements` (`{enableToggling, targetElement}`), `swapButtons`
/// (`{fromGraphics, toGraphics, fromButtons, toButtons}`), `allowedPopupStates`, `states`, `ignoreStates`,
/// `backButtonObject`.
class UI_TopButtonsToggler final : public Component {
public:
    struct FadingElement {
        bool enableToggling = false;
        Ref<Graphic> targetElement;
        void Describe(Fields& fields);
    };
    struct ButtonSwap {
        std::vector<Ref<Graphic>> fromGraphics;
        std::vector<Ref<Graphic>> toGraphics;
        std::vector<Ref<Button>> fromButtons;
        std::vector<Ref<Button>> toButtons;
        void Describe(Fields& fields);
    };

    void Describe(Fields& fields) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void CheckCurrentState(UIStateBase* state, bool isPopup);
    void ToggleTopButtons(bool isActive);
    void SwapButtons(bool isReversed);

    [[nodiscard]] bool ButtonsEnabled() const { return _buttonsEnabled; }
    [[nodiscard]] bool ButtonsSwapped() const { return _buttonsSwapped; }
    std::vector<Ref<UIStateBase>>& AllowedPopupStates() { return _allowedPopupStates; }
    std::vector<Ref<UIStateBase>>& IgnoreStates() { return _ignoreStates; }

private:
    [[nodiscard]] static bool Contains(const std::vector<Ref<UIStateBase>>& states, const UIStateBase* state);
    [[nodiscard]] bool IsFadingTarget(const Graphic* graphic) const;
    Tween Fade(Graphic& graphic, float alpha);

    Ref<UISystem> _uiSystem;
    float _duration = 0.2f;
    std::vector<FadingElement> _fadingElements;
    ButtonSwap _swapButtons;
    std::vector<Ref<UIStateBase>> _allowedPopupStates;
    std::vector<Ref<UIStateBase>> _states;
    std::vector<Ref<UIStateBase>> _ignoreStates;
    Ref<BackButtonObject> _backButtonObject;
    bool _buttonsEnabled = false;
    bool _buttonsSwapped = false;
    std::vector<Tween> _buttonSwappers;
    std::vector<Tween> _buttonFaders;
};

/// Decides, from a remote switch, what the top buttons do on some screens (the win screen): with rewards
/// shown there, those screens leave every group of top buttons alone; otherwise they swap the groups'
/// buttons.
///
/// Data: `showRewardsInWinScreen`, `togglers`, `states`.
class UI_ButtonsContextInitializer final : public Component {
public:
    void Describe(Fields& fields) override;
    void Awake() override;

private:
    Ref<BoolVariable> _showRewardsInWinScreen;
    std::vector<Ref<UI_TopButtonsToggler>> _togglers;
    std::vector<Ref<UIStateBase>> _states;
};

}  // namespace tj

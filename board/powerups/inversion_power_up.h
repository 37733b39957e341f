#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace tj {

class BoolVariable;
class BottleSelector;
class BuyResourceEvent;
class Button;
class CanvasGroup;
class IntVariable;
class LevelManager;
class PowerUp;
class InversionBottleSelection;
class SimpleEvent;

/// The inversion button: a press arms the inversion (the board dims and one tap turns a bottle over), a
/// second press disarms it without cost, and with none owned it offers to buy one. One inversion pays one
/// and disarms. The free use of its first-use tutorial cannot be cancelled and costs nothing.
///
/// Data: `inversionSelectionAlgorithm`, `inversionPowerUp`, `inversions` (the balance), `onBuyCurrency`,
/// `onBottleInverted`, `onInversionStarted`, `onInversionStopped`, `onPowerUpUsageAllowed`,
/// `onHideCurrentPowerUpTutorial`, `powerUpsTutorial`, `fader` (the dimming layer), `faderButton` (its tap
/// area, when it has one), `button`, `levelManager`, `bottleSelector`. Calls: `OnButtonClick`.
class InversionPowerUp final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    void OnButtonClick();
    void TriggerButtonClick() { OnButtonClick(); }
    void OnBottleInversionUsed();
    [[nodiscard]] bool IsActive() const { return _isActive; }
    [[nodiscard]] bool IsFree() const { return _isFree; }

private:
    void ActivateSelection();
    void DeactivateSelection();
    void SetCancellable(bool cancellable);
    [[nodiscard]] bool Initializing() const;

    Ref<InversionBottleSelection> _inversionSelectionAlgorithm;
    Ref<PowerUp> _inversionPowerUp;
    Ref<IntVariable> _inversionsOwned;
    Ref<BuyResourceEvent> _onBuyCurrency;
    Ref<SimpleEvent> _onBottleInverted;
    Ref<SimpleEvent> _onInversionStarted;
    Ref<SimpleEvent> _onInversionStopped;
    Ref<SimpleEvent> _onPowerUpUsageAllowed;
    Ref<SimpleEvent> _onHideCurrentPowerUpTutorial;
    Ref<BoolVariable> _powerUpsTutorial;
    Ref<CanvasGroup> _fader;
    Ref<Button> _faderButton;
    Ref<Button> _button;
    Ref<LevelManager> _levelManager;
    Ref<BottleSelector> _bottleSelector;
    float _fadeDuration = 0.2f;

    bool _isActive = false;
    bool _isFree = false;
    Tween _fade;
};

}  // namespace tj

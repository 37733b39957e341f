#pragma once

#include "engine/routine/scheduler.h"
#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "framework/ui/ui_behaviour.h"

namespace tj {

class IntVariable;
class Label;
class LocalizationSystem;
class NextLevelButtonAnimator;
class Rect;
class StarterPackHandler;
class StringEvent;
class IAP_StarterPack;
class UI_ParticlesProgress;
class UIStateBase;
class UISystem;
class WinScreenAnimator;

/// The starter pack's place in the shop: shown while the offer is open, folded away (taking no room in the
/// list) while it is not, and looked at again whenever the shop opens, the pack is bought or its
/// countdown runs out. The countdown shows only when the offer has a time limit.
///
/// Data: `starterPackHandler`, `purchasesCount`, `panel`, `countdown`, `checkPurchasesCount`.
class UI_StarterPackHandler final : public UIBehaviour_Component {
public:
    void Describe(Fields& fields) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Activated() override;

    void UpdateView();
    [[nodiscard]] bool Shown() const { return _isActive; }
    [[nodiscard]] StarterPackHandler* Handler() const { return _starterPackHandler.Get(); }

private:
    void SetState();

    Ref<StarterPackHandler> _starterPackHandler;
    Ref<IntVariable> _purchasesCount;
    Ref<Rect> _panel;
    Ref<Rect> _countdown;
    bool _checkPurchasesCount = true;
    bool _isActive = false;
    Ref<Rect> _rect;
    float _startHeight = 0;
};

/// The time left in the starter pack's window, at most three units ("1d 4h 12m"), once a second; when it
/// runs out the shop's panel looks again whether the offer is still open.
///
/// Data: `starterPackHandler`, `localizationSystem`, `countdownText`, `panel` (the shop's panel, if any).
class UI_StarterPackCountdownText final : public UIBehaviour_Component {
public:
    static constexpr double kInterval = 1.0;

    void Describe(Fields& fields) override;
    void Start() override;
    void Activated() override;
    void UpdateView();

private:
    Ref<StarterPackHandler> _starterPackHandler;
    Ref<LocalizationSystem> _localizationSystem;
    Ref<Label> _countdownText;
    Ref<UI_StarterPackHandler> _panel;
    TimerHandle _timer;
};

/// The starter pack offered on the win screen, over its Next button. Buying flies the coins in and then
/// moves on to the next level (at once for a pack without coins); declining moves on at once. Either way
/// both the offer and the win screen beneath it close, and the next level starts.
///
/// Data: `purchaseSucceededEvent`, `starterPack`, `particlesProgress` (the offer's coin flight),
/// `nextLevelButtonAnimator`, `winScreenAnimator`, `uiSystem`, `state` (the offer's); calls `ClosePopup`.
class IAP_BuyButtonStarterPackPopup final : public UIBehaviour_Component {
public:
    void Describe(Fields& fields) override;
    void Activated() override;
    void Deactivated() override;
    void ClosePopup();

private:
    Ref<StringEvent> _purchaseSucceededEvent;
    Ref<IAP_StarterPack> _starterPack;
    Ref<UI_ParticlesProgress> _particlesProgress;
    Ref<NextLevelButtonAnimator> _nextLevelButtonAnimator;
    Ref<WinScreenAnimator> _winScreenAnimator;
    Ref<UISystem> _uiSystem;
    Ref<UIStateBase> _state;
    bool _closed = false;
};

}  // namespace tj

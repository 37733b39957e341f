#pragma once

#include <vector>

#include "engine/routine/scheduler.h"
#include "engine/scene/component.h"
#include "engine/scene/fields.h"

namespace tj {

class CanvasGroup;
class SimpleEvent;
class UIStateBase;
class UISystem;

/// Shows and hides its node's canvas group on events, each after its own delay; a new request cancels the
/// one still waiting, so only the last takes effect.
///
/// Data: `showEvents`, `hideEvents`, `enableDelay`, `disableDelay`.
class CanvasToggler final : public Component {
public:
    void Describe(Fields& fields) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void Show();
    void Hide();

private:
    void After(double delay, float alpha);

    std::vector<Ref<SimpleEvent>> _showEvents;
    std::vector<Ref<SimpleEvent>> _hideEvents;
    float _enableDelay = 0;
    float _disableDelay = 0;
    Ref<CanvasGroup> _group;
    TimerHandle _pending;
};

/// Makes the canvas group on its node take taps or not, on events.
///
/// Data: `enableEvents`, `disableEvents`.
class UI_CanvasGroupController final : public Component {
public:
    void Describe(Fields& fields) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    std::vector<Ref<SimpleEvent>> _enableEvents;
    std::vector<Ref<SimpleEvent>> _disableEvents;
    Ref<CanvasGroup> _group;
};

/// Keeps a group of controls deaf while one screen state is current (the shop's buttons while a purchase
/// sheet shows), and lets them hear again on any other state.
///
/// Data: `itemToBlock` (a canvas group), `stateToBlockItem`, `uiSystem`.
class UI_ItemBlockOnState final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    void OnStateChanged(UIStateBase* state);
    [[nodiscard]] bool Blocked() const { return _blocked; }

private:
    Ref<CanvasGroup> _itemToBlock;
    Ref<UIStateBase> _stateToBlockItem;
    Ref<UISystem> _uiSystem;
    bool _blocked = false;
};

}  // namespace tj

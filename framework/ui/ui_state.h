#pragma once

#include "engine/scene/asset.h"
#include "engine/scene/fields.h"

namespace tj {

class UISystem;

/// A screen state as a data asset: a screen, a popup shown over the current screen, or a passive popup that
/// leaves the open popups open. `Activate` makes it current in its UI system (data: `[HomeState.Activate]`).
///
/// Data: `system` (the UI system; binds to the asset "UISystem" by default).
class UIStateBase : public Asset {
public:
    void Describe(Fields& fields) override;
    void Activate();
    [[nodiscard]] virtual bool IsPopup() const { return false; }
    [[nodiscard]] virtual bool IsPassivePopup() const { return false; }
    [[nodiscard]] UISystem* System() const { return _system.Get(); }

private:
    Ref<UISystem> _system;
};

class UIState final : public UIStateBase {};

class UIStatePopup : public UIStateBase {
public:
    [[nodiscard]] bool IsPopup() const override { return true; }
};

class UIStatePassivePopup final : public UIStatePopup {
public:
    [[nodiscard]] bool IsPassivePopup() const override { return true; }
};

}  // namespace tj

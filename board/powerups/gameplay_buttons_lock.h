#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace tj {

class CanvasGroup;
class SimpleEvent;

/// Locks the gameplay buttons while a power-up teaches itself (the taught button alone is let through by
/// the tutorial) and unlocks them when it is done or cancelled. The hint's free use locks them until its
/// move is made.
///
/// Data: `buttons` (their canvas groups), `onLockGameplayButtons`, `onUnlockGameplayButtons`.
class GameplayButtonsLock final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    void SetLocked(bool locked);

private:
    std::vector<Ref<CanvasGroup>> _buttons;
    Ref<SimpleEvent> _onLockGameplayButtons;
    Ref<SimpleEvent> _onUnlockGameplayButtons;
};

}  // namespace tj

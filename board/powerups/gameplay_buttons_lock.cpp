/*
 * Turns two events into one switch over a list of canvas groups: the lock event makes them refuse
 * input, the unlock event lets them take it again.
 */
#include "board/powerups/gameplay_buttons_lock.h"

#include "engine/scene/fields.h"
#include "engine/ui/canvas_group.h"
#include "framework/events/event_assets.h"

namespace tj {

void GameplayButtonsLock::Describe(Fields& fields) {
    fields("buttons", _buttons);
    fields.Required("onLockGameplayButtons", _onLockGameplayButtons);
    fields.Required("onUnlockGameplayButtons", _onUnlockGameplayButtons);
}

void GameplayButtonsLock::OnEnable() {
    _onLockGameplayButtons->Subscribe(*this, [this] { SetLocked(true); });
    _onUnlockGameplayButtons->Subscribe(*this, [this] { SetLocked(false); });
}

void GameplayButtonsLock::OnDisable() {
    for (auto* event : {_onLockGameplayButtons.Get(), _onUnlockGameplayButtons.Get()}) {
        if (event != nullptr) {
            event->Unsubscribe(*this);
        }
    }
    // Once unsubscribed, the unlock event can no longer reach the groups, so a lock still in force
    // is lifted here.
    SetLocked(false);
}

void GameplayButtonsLock::SetLocked(bool locked) {
    for (auto& group : _buttons) {
        if (group) {
            group->SetInteractable(!locked);
        }
    }
}

}  // namespace tj

/*
 * Reacts to the level-end event by searching the unlock tables for the level being played and
 * handing over at most one free item. Backgrounds and bottle themes are known by address and share
 * one search; ball sets are known by their index and have their own loop. A gift is first added to
 * the player's unlocked list and then announced through an event that carries a completion
 * callback. Whoever handles that event must run the callback, as it is what unpauses the game.
 */
#include "progression/cosmetics/items_setter.h"

#include <algorithm>

#include "framework/events/event_assets.h"
#include "framework/ui/pause_handler.h"
#include "framework/variables/variable_kinds.h"
#include "progression/cosmetics/backgrounds_unlocking_manager.h"
#include "progression/cosmetics/ball_set_unlocks.h"
#include "progression/cosmetics/themes_manager.h"
#include "progression/cosmetics/unlock_events.h"

namespace tj {

namespace {

// Walks the table in order and returns the first entry of this level whose address is not in the
// list, or null. With entries A and B at level 12 and A owned, it returns B. A null list counts as
// nothing owned. The pointer leads into the table and is no copy.
const UnlockEntry* FirstNotOwned(const UnlockTable& table, int level, const ListVariable_String* unlocked) {
    for (const auto& entry : table.Entries()) {
        if (entry.level != level) {
            continue;
        }
        const auto& list = unlocked != nullptr ? unlocked->Value() : std::vector<std::string>{};
        if (std::find(list.begin(), list.end(), entry.address) == list.end()) {
            return &entry;
        }
    }
    return nullptr;
}

}  // namespace

void ItemsSetter::Describe(Fields& fields) {
    fields("onLevelEnded", _onLevelEnded);
    fields("backgroundsUnlockingManager", _backgroundsUnlockingManager);
    fields("bottleUnlockingManager", _bottleUnlockingManager);
    fields("ballSets", _ballSets);
    fields("playingLevel", _playingLevel);
    fields("unlockedBackgrounds", _unlockedBackgrounds);
    fields("unlockedBottles", _unlockedBottles);
    fields("unlockedBalls", _unlockedBalls);
    fields("pauseHandler", _pauseHandler);
    fields("themesManager", _themesManager);
    fields("onBackgroundUnlock", _onBackgroundUnlock);
    fields("onBottleModelUnlock", _onBottleModelUnlock);
    fields("onBallModelUnlock", _onBallModelUnlock);
}

void ItemsSetter::OnEnable() {
    if (_onLevelEnded) {
        _onLevelEnded->Subscribe(*this, [this] { CheckIfAnyItemUnlocked(); });
    }
}

void ItemsSetter::OnDisable() {
    if (_onLevelEnded) {
        _onLevelEnded->Unsubscribe(*this);
    }
}

void ItemsSetter::CheckIfAnyItemUnlocked() {
    if (!_playingLevel) {
        return;
    }
    const int level = _playingLevel->Value();
    // The callback captures its own Ref to the handler, not `this`, because it runs later, when
    // the popup is finished.
    Ref<PauseHandler> pause = _pauseHandler;
    auto done = [pause] {
        if (pause) {
            pause->Unpause();
        }
    };
    if (_backgroundsUnlockingManager) {
        if (const auto* entry =
                FirstNotOwned(_backgroundsUnlockingManager->Table(), level, _unlockedBackgrounds.Get())) {
            if (entry->coins == 0 && _unlockedBackgrounds) {
                _unlockedBackgrounds->Add(entry->address);
                if (_onBackgroundUnlock) {
                    _onBackgroundUnlock->Invoke(entry->address, done);
                }
            }
            // Reached for a priced entry too, so a priced background also keeps the bottles and
            // balls of this level from being looked at.
            return;
        }
    }
    if (_bottleUnlockingManager) {
        if (const auto* entry =
                FirstNotOwned(_bottleUnlockingManager->Table(), level, _unlockedBottles.Get())) {
            if (entry->coins == 0 && _unlockedBottles) {
                _unlockedBottles->Add(entry->address);
                if (_onBottleModelUnlock) {
                    _onBottleModelUnlock->Invoke(entry->address, done);
                }
                if (_themesManager) {
                    // The new address is already in the unlocked list here, which matters when the
                    // themes manager is wired to that same list.
                    _themesManager->TryDownloadUnlockedThemes();
                }
            }
            return;
        }
    }
    if (_ballSets && _unlockedBalls) {
        const auto& sets = _ballSets->Sets();
        const auto& owned = _unlockedBalls->Value();
        // The position in `sets` is the identity that is stored and announced, so reordering the
        // sets would change what players own.
        for (int index = 0; index < static_cast<int>(sets.size()); ++index) {
            if (sets[index].unlock.level != level ||
                std::find(owned.begin(), owned.end(), index) != owned.end()) {
                continue;
            }
            if (sets[index].unlock.coins == 0) {
                // `owned` refers to the list's value, so it must not be read after this `Add`;
                // both ways out of here return.
                _unlockedBalls->Add(index);
                if (_onBallModelUnlock) {
                    _onBallModelUnlock->Invoke(index, done);
                }
            }
            return;
        }
    }
}

}  // namespace tj

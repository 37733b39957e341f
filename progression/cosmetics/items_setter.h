#pragma once

#include "engine/scene/asset.h"
#include "engine/scene/fields.h"

namespace tj {

class BackgroundsUnlockingManager;
class BallModelSetActionEvent;
class BallSetUnlocks;
class BottleUnlockingManager;
class IntVariable;
class ListVariable_Int;
class ListVariable_String;
class PauseHandler;
class SimpleEvent;
class StringActionEvent;
class ThemesManager;

/// Gives the cosmetic that the unlock tables tie to the level just won, when it is free, and asks for its
/// unlock popup. It looks at the backgrounds, then the bottle themes, then the ball sets, and stops at the
/// first item of the level that the player does not own yet, given or not: one item per win, and a priced
/// one is only ever bought on the collection screen. The popup's completion resumes play.
///
/// Data: `onLevelEnded`, `backgroundsUnlockingManager`, `bottleUnlockingManager`, `ballSets`,
/// `playingLevel`, `unlockedBackgrounds`, `unlockedBottles`, `unlockedBalls`, `pauseHandler`,
/// `themesManager`, `onBackgroundUnlock`, `onBottleModelUnlock`, `onBallModelUnlock`.
class ItemsSetter final : public Asset {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    void CheckIfAnyItemUnlocked();

private:
    Ref<SimpleEvent> _onLevelEnded;
    Ref<BackgroundsUnlockingManager> _backgroundsUnlockingManager;
    Ref<BottleUnlockingManager> _bottleUnlockingManager;
    Ref<BallSetUnlocks> _ballSets;
    Ref<IntVariable> _playingLevel;
    Ref<ListVariable_String> _unlockedBackgrounds;
    Ref<ListVariable_String> _unlockedBottles;
    Ref<ListVariable_Int> _unlockedBalls;
    Ref<PauseHandler> _pauseHandler;
    Ref<ThemesManager> _themesManager;
    Ref<StringActionEvent> _onBackgroundUnlock;
    Ref<StringActionEvent> _onBottleModelUnlock;
    Ref<BallModelSetActionEvent> _onBallModelUnlock;
};

}  // namespace tj

#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/routine/scheduler.h"
#include "engine/routine/task.h"
#include "engine/scene/component.h"

namespace tj {

class BoolVariable;
class BottleClickEvent;
class BottleController;
class BottleManager;
class BottleSelector;
class CanvasGroup;
class IntVariable;
class Label;
class LevelManager;
class LocalizationSystem;
class SpriteRenderer;
class TutorialManager;

/// Teaches the two-tap move by hand on levels 1 and 2: every bottle the player should not touch is
/// blocked, a bobbing hand points at the bottle to tap next, a short message says what to do, and each
/// accepted tap moves the script one phase on until the taught moves are made and the board is free.
///
/// The script hears taps after the selection has handled them (it subscribes when it starts, after the
/// selection and the tutorial manager), so a block it sets applies from the next tap. It runs only on a
/// board it was written for, and never leaves the player without a bottle to tap: a board built again in
/// the middle (a resume, a restart) starts it afresh from what that board shows, and the level's end drops
/// its handler, its blocks and its hands.
///
/// Data: `playingLevel`, `isTransferring`, `moveBallsOneByOne`, `bottleClickEvent`, `messageBody`,
/// `messagePanel`, `hands` (one per board place), `bottleSelector`, `bottleManager`, `tutorialManager`,
/// `levelManager`, `localizationSystem`.
class NewTutorial final : public Component {
public:
    static constexpr const char* LOCALIZATION_KEY_1_1 = "tutorial_1_1";
    static constexpr const char* LOCALIZATION_KEY_1_2 = "tutorial_1_2";
    static constexpr const char* LOCALIZATION_KEY_1_3 = "tutorial_1_3";
    static constexpr const char* LOCALIZATION_KEY_2_1 = "tutorial_2_1";

    /// Where the script stands; each phase is what the next accepted tap does.
    enum class Phase { None, OneA, OneB, OneC, OneD, TwoA, TwoB, TwoC, TwoD };

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    void SwitchTutorial();
    [[nodiscard]] Phase CurrentPhase() const { return _phase; }
    [[nodiscard]] bool IsRunning() const { return _phase != Phase::None || _starting.IsRunning(); }

private:
    Routine PlayTutorial();
    void PlayFirstTutorial();
    void PlaySecondTutorial(bool secondHalf);
    void OnTap(BottleController* tapped);
    void PlayPhaseTwo(BottleController& bottle);
    void RepeatFirstTutorial(BottleController& bottle);
    void RepeatPhaseTwo(BottleController& bottle);
    void EndFirstTutorial(BottleController& bottle);
    void PlayPhaseThree(BottleController& bottle);
    void PlayPhaseFour(BottleController& bottle);
    void RunToPhaseFour();
    void PlayPhaseFive(BottleController& bottle);
    void PlayPhaseSix(BottleController& bottle);
    void ShowArrowForFirstBottle();
    void StopWatchingTransfer();
    /// Ends the script: handler, blocks, hands, message and pending calls.
    void Drop();
    /// A last guard: with nothing in flight and every bottle in play blocked, the script lets go.
    void KeepPlayable();

    [[nodiscard]] std::vector<BottleController*> ActiveBottles() const;
    [[nodiscard]] BottleController* BottleAt(int index) const;
    [[nodiscard]] BottleController* GetOtherBottle(const BottleController& bottle) const;
    [[nodiscard]] int GetBottleIndex(const BottleController& bottle) const;
    [[nodiscard]] bool OneBall() const;
    [[nodiscard]] bool Transferring() const;
    void Block(BottleController* bottle);
    void Unblock(BottleController* bottle);
    void UnblockAll();
    void ShowHand(int index);
    void HideHand(int index);
    void HideAllHands();
    void UnlockOtherBottleAndShowHand(const BottleController& bottle, float delay);
    void ToggleMessagePanel(bool isActive, const std::string& message);
    void ShowMessage(const char* key);

    Ref<IntVariable> _playingLevel;
    Ref<BoolVariable> _isTransferring;
    Ref<BoolVariable> _moveBallsOneByOne;
    Ref<BottleClickEvent> _bottleClickEvent;
    Ref<CanvasGroup> _messageBody;
    Ref<Label> _messagePanel;
    std::vector<Ref<SpriteRenderer>> _hands;
    Ref<BottleSelector> _bottleSelector;
    Ref<BottleManager> _bottleManager;
    Ref<TutorialManager> _tutorialManager;
    Ref<LevelManager> _levelManager;
    Ref<LocalizationSystem> _localizationSystem;

    std::optional<int> _checkedLevel;  // the level whose tutorial has been started
    Phase _phase = Phase::None;
    bool _watchingTransfer = false;
    bool _tapSubscribed = false;
    Routine _starting;
    std::vector<TimerHandle> _pendingHands;
};

}  // namespace tj

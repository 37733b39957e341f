/*
 * Teaches the first two levels with scripts whose state is `_phase` and whose steps are taps.
 * SwitchTutorial decides whether to teach, and PlayTutorial waits for the board, reads it and
 * picks the script that fits. A script steers the player by blocking bottles in the selector and
 * pointing hands at open ones. OnTap runs the step of the current phase, then blocks the tapped
 * bottle where the phase asks for it, and lastly KeepPlayable ends a script that leaves nothing to
 * tap. Drop ends every script and takes back its blocks, hands, timers and subscriptions.
 */
#include "board/tutorial/new_tutorial.h"

#include <algorithm>

#include "board/manager/bottle_manager.h"
#include "board/selection/bottle_selector.h"
#include "board/tutorial/aid_texts.h"
#include "board/tutorial/tutorial_boards.h"
#include "board/tutorial/tutorial_manager.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/fields.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/label.h"
#include "framework/localization/localization_system.h"
#include "framework/variables/variable_kinds.h"
#include "puzzle/bottle/bottle.h"
#include "puzzle/bottle/bottle_controller.h"
#include "puzzle/bottle/bottle_events.h"
#include "puzzle/level/level_manager.h"

namespace tj {
namespace {

constexpr float kHandDelay = 0.1f;

// Takes only the filled slots: a count of 2 copies the first two codes, and an empty bottle gives
// an empty list. The clamp keeps the end of the range within four slots.
ScriptBottle RealBalls(const BottleController& bottle) {
    const SlotCodes codes = bottle.GetBottle().RealCodes();
    return ScriptBottle(codes.begin(), codes.begin() + std::clamp(bottle.NumberOfColorsInBottle(), 0, 4));
}

}  // namespace

void NewTutorial::Describe(Fields& fields) {
    fields("playingLevel", _playingLevel);
    fields("isTransferring", _isTransferring);
    fields("moveBallsOneByOne", _moveBallsOneByOne);
    fields("bottleClickEvent", _bottleClickEvent);
    fields("messageBody", _messageBody);
    fields("messagePanel", _messagePanel);
    fields("hands", _hands);
    fields.Required("bottleSelector", _bottleSelector);
    fields.Required("bottleManager", _bottleManager);
    fields.Required("tutorialManager", _tutorialManager);
    fields("levelManager", _levelManager);
    fields("localizationSystem", _localizationSystem);
}

void NewTutorial::OnEnable() {
    _bottleManager->OnBottlesInitialized.Connect(*this, [this] { SwitchTutorial(); });
    if (_levelManager) {
        _levelManager->OnLevelEnded.Connect(*this, [this] {
            // Drop leaves the checked level as it is, so it is cleared here to let the same level
            // be taught when it is next played.
            _checkedLevel.reset();
            Drop();
        });
    }
    ToggleMessagePanel(false, "");
    // The bottles may have been initialised before this was enabled, in which case the signal
    // above has already passed.
    SwitchTutorial();
}

void NewTutorial::OnDisable() {
    if (_bottleManager) {
        _bottleManager->OnBottlesInitialized.DisconnectOwner(*this);
    }
    if (_levelManager) {
        _levelManager->OnLevelEnded.DisconnectOwner(*this);
    }
    Drop();
}

void NewTutorial::SwitchTutorial() {
    // Without a level variable the level reads as 0, which PlayTutorial treats like level 1.
    const int level = _playingLevel ? _playingLevel->Value() : 0;
    if (!_tutorialManager->UseNewTutorial() || !_tutorialManager->IsTutorialLevel()) {
        // Another level was loaded, maybe over a script that had not finished: a later tutorial level is
        // taught anew.
        Drop();
        _checkedLevel.reset();
        return;
    }
    if (_checkedLevel == level && !IsRunning()) {
        return;  // taught already on this level; a restart does not teach again
    }
    // A board built again while the script runs (a resume, a restart) is taught afresh from what it shows.
    Drop();
    _checkedLevel = level;
    // Kept so that Drop can cancel a start that is still waiting for the board.
    _starting = PlayTutorial();
}

Routine NewTutorial::PlayTutorial() {
    auto built = Until([this] { return _bottleManager && _bottleManager->IsInitialized(); });
    co_await built;
    std::vector<ScriptBottle> board;
    for (auto* bottle : ActiveBottles()) {
        board.push_back(RealBalls(*bottle));
    }
    const int level = _playingLevel ? _playingLevel->Value() : 0;
    // A board that fits no script leaves the phase at None with nothing blocked, and the level
    // plays as usual.
    if (level <= 1 && FitsFirstTutorial(board)) {
        PlayFirstTutorial();
    } else if (level == 2) {
        // The fit also tells where to enter: a board that already stands at the second half skips
        // the opening steps.
        if (auto start = FitsSecondTutorial(board)) {
            PlaySecondTutorial(*start == SecondTutorialStart::SecondHalf);
        }
    }
}

// Null entries are left out. GetBottleIndex counts in this list and BottleAt in the manager's full
// one, so their indices agree as long as no active entry is null.
std::vector<BottleController*> NewTutorial::ActiveBottles() const {
    std::vector<BottleController*> active;
    const BottleList bottles = _bottleManager->BottleControllers();
    const int count = std::min(static_cast<int>(bottles.size()), _bottleManager->ActiveBottles());
    for (int i = 0; i < count; ++i) {
        if (auto* bottle = bottles[i].Get()) {
            active.push_back(bottle);
        }
    }
    return active;
}

BottleController* NewTutorial::BottleAt(int index) const {
    const BottleList bottles = _bottleManager->BottleControllers();
    return index >= 0 && index < static_cast<int>(bottles.size()) ? bottles[index].Get() : nullptr;
}

// Gives the first unfilled active bottle besides this one, in board order, or null when there is
// none; Block and Unblock accept that null.
BottleController* NewTutorial::GetOtherBottle(const BottleController& bottle) const {
    for (auto* other : ActiveBottles()) {
        if (other != &bottle && !other->IsFilled()) {
            return other;
        }
    }
    return nullptr;
}

int NewTutorial::GetBottleIndex(const BottleController& bottle) const {
    const auto active = ActiveBottles();
    const auto found = std::find(active.begin(), active.end(), &bottle);
    return found == active.end() ? -1 : static_cast<int>(found - active.begin());
}

bool NewTutorial::OneBall() const {
    return _moveBallsOneByOne && _moveBallsOneByOne->Value();
}

// Either source is enough, so a missing flag variable still leaves the manager's answer.
bool NewTutorial::Transferring() const {
    return (_isTransferring && _isTransferring->Value()) || _bottleManager->IsTransferring();
}

void NewTutorial::Block(BottleController* bottle) {
    if (bottle != nullptr) {
        _bottleSelector->BlockBottle(bottle);
    }
}

void NewTutorial::Unblock(BottleController* bottle) {
    if (bottle != nullptr) {
        _bottleSelector->UnblockBottle(bottle);
    }
}

void NewTutorial::UnblockAll() {
    _bottleSelector->UnblockAllBottles();
}

// Hands are matched to bottles by index. The -1 that GetBottleIndex gives for an unknown bottle
// makes BottleAt return null, so `_hands` is never read with it.
void NewTutorial::ShowHand(int index) {
    BottleController* bottle = BottleAt(index);
    if (bottle != nullptr && index < static_cast<int>(_hands.size()) && _hands[index]) {
        _tutorialManager->ShowGenericArrow(*bottle, ArrowPositioning::FromTop, _hands[index].Get());
    }
}

void NewTutorial::HideHand(int index) {
    if (index >= 0 && index < static_cast<int>(_hands.size()) && _hands[index]) {
        _tutorialManager->HideGenericArrow(_hands[index].Get());
    }
}

void NewTutorial::HideAllHands() {
    for (int i = 0; i < static_cast<int>(_hands.size()); ++i) {
        HideHand(i);
    }
}

// The bottles open at once and their hands follow after the delay. The timers are kept in
// `_pendingHands` so that Drop can stop a hand from appearing after the script has ended.
void NewTutorial::UnlockOtherBottleAndShowHand(const BottleController& bottle, float delay) {
    for (auto* other : ActiveBottles()) {
        if (other == &bottle) {
            continue;
        }
        Unblock(other);
        const int index = GetBottleIndex(*other);
        _pendingHands.push_back(
            GetWorld().GetScheduler().After(*this, delay, [this, index] { ShowHand(index); }));
    }
}

void NewTutorial::ToggleMessagePanel(bool isActive, const std::string& message) {
    // The text is written only when hiding. ShowMessage sets its own text first, and the empty
    // string it passes here is ignored.
    if (_messagePanel && !isActive) {
        _messagePanel->SetText(message);
    }
    if (_messageBody) {
        _messageBody->SetAlpha(isActive ? 1.0f : 0.0f);
    }
}

void NewTutorial::ShowMessage(const char* key) {
    if (_messagePanel) {
        ShowLocalized(*_messagePanel, _localizationSystem.Get(), key);
    }
    ToggleMessagePanel(true, "");
}

// Bottles with fewer than three balls get a hand, the others are blocked. Counts of 2 and 2 give
// two hands and the 1_1 message; 3 and 1 block the first, point at the second and show the 1_3
// message.
void NewTutorial::PlayFirstTutorial() {
    bool blockedAny = false;
    for (auto* bottle : ActiveBottles()) {
        if (bottle->NumberOfColorsInBottle() < 3) {
            ShowHand(GetBottleIndex(*bottle));
        } else {
            Block(bottle);
            blockedAny = true;
        }
    }
    ShowMessage(blockedAny ? LOCALIZATION_KEY_1_3 : LOCALIZATION_KEY_1_1);
    _phase = Phase::OneA;
    _bottleClickEvent->Subscribe(*this, [this](BottleController* tapped) { OnTap(tapped); });
    // Tells Drop that there is a tap subscription to remove.
    _tapSubscribed = true;
}

void NewTutorial::PlaySecondTutorial(bool secondHalf) {
    _bottleClickEvent->Subscribe(*this, [this](BottleController* tapped) { OnTap(tapped); });
    _tapSubscribed = true;
    if (secondHalf) {
        RunToPhaseFour();
        ShowArrowForFirstBottle();
        return;
    }
    // Bottles 1 and 2 are closed next, which leaves bottle 0 as the one that can move the script
    // on.
    ShowHand(0);
    Block(BottleAt(1));
    Block(BottleAt(2));
    _phase = Phase::TwoA;
}

void NewTutorial::OnTap(BottleController* tapped) {
    if (tapped == nullptr || _phase == Phase::None) {
        return;
    }
    // The handlers of the phase this tap found run to the end, even when the tap moves the script on.
    const Phase phase = _phase;
    // A tap on a blocked bottle does not advance the script.
    if (!_bottleSelector->IsBottleBlocked(tapped)) {
        switch (phase) {
            case Phase::OneA:
                PlayPhaseTwo(*tapped);
                break;
            case Phase::OneB:
                RepeatFirstTutorial(*tapped);
                break;
            case Phase::OneC:
                RepeatPhaseTwo(*tapped);
                break;
            case Phase::OneD:
                EndFirstTutorial(*tapped);
                break;
            case Phase::TwoA:
                PlayPhaseThree(*tapped);
                break;
            case Phase::TwoB:
                PlayPhaseFour(*tapped);
                break;
            case Phase::TwoC:
                PlayPhaseFive(*tapped);
                break;
            case Phase::TwoD:
                PlayPhaseSix(*tapped);
                break;
            case Phase::None:
                break;
        }
    }
    // Works from the phase the tap found. A tap in OneA that moved the script to OneD still closes
    // the tapped bottle, so the next step has to be made on another one.
    switch (phase) {
        case Phase::OneA:
        case Phase::OneC:
        case Phase::TwoA:
        case Phase::TwoB:
            Block(tapped);
            break;
        case Phase::TwoC:
            // PlayPhaseFive ignores a bottle still in a transfer and stays in TwoC, so blocking it
            // here would close a bottle the script still waits for.
            if (!tapped->IsTransferring()) {
                Block(tapped);
            }
            break;
        // OneB and TwoD block the tapped bottle in their own handlers, and OneD ends the script.
        default:
            break;
    }
    // Must come last, when the handler and the blocking above have settled which bottles are open.
    KeepPlayable();
}

void NewTutorial::PlayPhaseTwo(BottleController& bottle) {
    // With balls moving one by one, a bottle of 2 needs a second round and goes through OneB, OneC
    // and OneD. A bottle of 1, or a pour of the whole group, goes straight to OneD, where the next
    // accepted tap ends the script.
    if (OneBall() && bottle.NumberOfColorsInBottle() != 1) {
        _phase = Phase::OneB;
    } else {
        Unblock(GetOtherBottle(bottle));
        _phase = Phase::OneD;
    }
    ShowMessage(LOCALIZATION_KEY_1_2);
    HideHand(GetBottleIndex(bottle));
}

// Closes the bottle just tapped and opens the others, so the second round begins on the other
// side.
void NewTutorial::RepeatFirstTutorial(BottleController& bottle) {
    Block(&bottle);
    _phase = Phase::OneC;
    HideHand(GetBottleIndex(bottle));
    ShowMessage(LOCALIZATION_KEY_1_3);
    UnlockOtherBottleAndShowHand(bottle, kHandDelay);
}

void NewTutorial::RepeatPhaseTwo(BottleController& bottle) {
    _phase = Phase::OneD;
    ShowMessage(LOCALIZATION_KEY_1_2);
    HideHand(GetBottleIndex(bottle));
    UnlockOtherBottleAndShowHand(bottle, kHandDelay);
}

void NewTutorial::EndFirstTutorial(BottleController& bottle) {
    HideHand(GetBottleIndex(bottle));
    Drop();
}

// Bottle 0 is the one left open in TwoA, so the tapped bottle needs no look; OnTap closes it after
// this returns.
void NewTutorial::PlayPhaseThree(BottleController&) {
    _phase = Phase::TwoB;
    Unblock(BottleAt(1));
    HideHand(0);
    // Comes before ShowHand(1), as clearing afterwards could take the new hand's tweens as well.
    _tutorialManager->ClearArrowTweens();
    ShowMessage(LOCALIZATION_KEY_2_1);
    // The message says where the ball may go; the hand shows the one bottle that takes it.
    ShowHand(1);
}

void NewTutorial::PlayPhaseFour(BottleController&) {
    ToggleMessagePanel(false, "");
    HideHand(1);
    RunToPhaseFour();
}

// Enters TwoC, where bottles 0 and 2 are to be opened once the board is still. The watch on the
// transfer flag brings that about, and `_watchingTransfer` prevents a second subscription.
void NewTutorial::RunToPhaseFour() {
    _phase = Phase::TwoC;
    Block(BottleAt(1));
    if (_isTransferring && !_watchingTransfer) {
        _watchingTransfer = true;
        _isTransferring->Subscribe(*this, [this] { ShowArrowForFirstBottle(); });
    }
    // No pour set off by this tap means no change of the pour flag will come to free the board.
    if (!Transferring()) {
        ShowArrowForFirstBottle();
    }
}

// Runs on every change of the transfer flag while watched. During a transfer it may show hands but
// opens nothing; the first call that finds the board still ends the watch and unblocks both
// bottles.
void NewTutorial::ShowArrowForFirstBottle() {
    BottleController* first = BottleAt(0);
    BottleController* third = BottleAt(2);
    if (!Transferring()) {
        StopWatchingTransfer();
        Unblock(first);
        Unblock(third);
    }
    if (first == nullptr || third == nullptr) {
        return;
    }
    // One ball at a time, the bottle with fewer balls is the one to tap: with 1 in the first and 2
    // in the third, the hand goes to bottle 0 and bottle 2 is closed. With 2 and 2 both stay open
    // and both get a hand.
    if (OneBall() && first->NumberOfColorsInBottle() != third->NumberOfColorsInBottle()) {
        const bool firstHasFewer = first->NumberOfColorsInBottle() < third->NumberOfColorsInBottle();
        ShowHand(firstHasFewer ? 0 : 2);
        Block(firstHasFewer ? third : first);
        return;
    }
    ShowHand(0);
    ShowHand(2);
}

// May be called when nothing is watched; Drop relies on that.
void NewTutorial::StopWatchingTransfer() {
    if (_watchingTransfer && _isTransferring) {
        _isTransferring->Unsubscribe(*this);
    }
    _watchingTransfer = false;
}

void NewTutorial::PlayPhaseFive(BottleController& bottle) {
    if (bottle.IsTransferring()) {
        return;
    }
    // Opens the possible targets. The tapped bottle is closed by OnTap afterwards, so the next tap
    // has to be on another one.
    for (auto* other : ActiveBottles()) {
        if (other != &bottle && !other->IsFilled() && _bottleSelector->IsBottleBlocked(other)) {
            Unblock(other);
        }
    }
    _phase = Phase::TwoD;
    // Either bottle may have been the one tapped, so both hands go.
    HideHand(0);
    HideHand(2);
    _tutorialManager->ClearArrowTweens();
}

void NewTutorial::PlayPhaseSix(BottleController& bottle) {
    // Takes the pours under way off the count to get the balls held before them. In one-ball
    // moves, a count of 4 with one bottle pouring gives 3, so this ball is the last and the script
    // ends; 3 with one pouring gives 2, and another round follows.
    const int before = bottle.NumberOfColorsInBottle() - bottle.State().BottlesTransferringLiquid;
    BottleController* other = OneBall() && before != 3 ? GetOtherBottle(bottle) : nullptr;
    if (other == nullptr) {
        Drop();
        return;
    }
    // Back to TwoC with the tapped bottle closed and the other open, so TwoC and TwoD alternate
    // until the last ball is on its way.
    _phase = Phase::TwoC;
    Block(&bottle);
    Unblock(other);
    const int index = GetBottleIndex(*other);
    _pendingHands.push_back(
        GetWorld().GetScheduler().After(*this, kHandDelay, [this, index] { ShowHand(index); }));
}

// Ends a script whose blocks leave no unfilled bottle open, which would otherwise lock the board.
// Nothing is judged during a transfer or while one is watched, because ShowArrowForFirstBottle
// opens bottles when it ends.
void NewTutorial::KeepPlayable() {
    if (_phase == Phase::None || _watchingTransfer || Transferring()) {
        return;
    }
    const auto active = ActiveBottles();
    const bool anyFree = std::any_of(active.begin(), active.end(), [this](BottleController* bottle) {
        return !bottle->IsFilled() && !_bottleSelector->IsBottleBlocked(bottle);
    });
    if (!anyFree) {
        Drop();
    }
}

// Works in any state, also with no script running, and may be called repeatedly. The pending start
// and the timers stop first, so none of them can act on the cleared board.
void NewTutorial::Drop() {
    _starting.Stop();
    for (auto& pending : _pendingHands) {
        pending.Stop();
    }
    _pendingHands.clear();
    StopWatchingTransfer();
    if (_tapSubscribed && _bottleClickEvent) {
        _bottleClickEvent->Unsubscribe(*this);
    }
    _tapSubscribed = false;
    // UnblockAll lifts every block in the selector, whoever set it, so it runs only when a script
    // was in progress.
    if (_phase != Phase::None) {
        if (_bottleSelector) {
            UnblockAll();
        }
        HideAllHands();
        if (_tutorialManager) {
            _tutorialManager->ClearArrowTweens();
        }
    }
    _phase = Phase::None;
    ToggleMessagePanel(false, "");
}

}  // namespace tj

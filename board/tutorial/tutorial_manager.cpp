/*
 * Drives the pointer arrows and the good and bad bottle marks, and answers which levels teach.
 * Clicks and selection changes both lead to FollowSelection, which compares the selected bottle
 * with the remembered one and redraws the marks only on a change. A completed transfer redraws
 * them for the remembered bottle. Arrows are shown and hidden by direct calls, and each keeps its
 * bob in `_arrowTweens` so that it can be paused and resumed.
 */
#include "board/tutorial/tutorial_manager.h"

#include <algorithm>

#include "board/manager/bottle_manager.h"
#include "board/tutorial/tutorial_marks.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/fields.h"
#include "engine/scene/world.h"
#include "framework/events/event_assets.h"
#include "framework/variables/variable_kinds.h"
#include "puzzle/bottle/bottle_controller.h"
#include "puzzle/bottle/bottle_events.h"

namespace tj {

// There is no lower bound, so level 0, which the callers below use when their level variable is
// unset, counts as a tutorial level. Level 3 counts only with the extended tutorial.
bool IsTutorialLevelNumber(int level, bool extendedTutorial) {
    return level <= LAST_TUTORIAL_LEVEL || (level == EXTENDED_TUTORIAL_LEVEL && extendedTutorial);
}

void TutorialManager::Describe(Fields& fields) {
    fields.Required("arrow", _arrow);
    fields("arrowSizeForGenericLevels", _arrowSizeForGenericLevels);
    fields("arrowPositionOffsetForGenericLevelsFromTop", _arrowPositionOffsetForGenericLevelsFromTop);
    fields("arrowPositionOffsetForGenericLevelsFromBottom", _arrowPositionOffsetForGenericLevelsFromBottom);
    fields("arrowMoveDistance", _arrowMoveDistance);
    fields("arrowMoveDuration", _arrowMoveDuration);
    fields("extendedHint", _extendedHint);
    fields("useNewTutorial", _useNewTutorial);
    fields("hintPositionOffset", _hintPositionOffset);
    fields("goodBottleHints", _goodBottleHints);
    fields("badBottleHints", _badBottleHints);
    fields("onHideTutorial", _onHideTutorial);
    fields("onTransferCompleted", _onTransferCompleted);
    fields("highestUnlockedLevel", _highestUnlockedLevel);
    fields("playingLevel", _playingLevel);
    fields("bottleClickEvent", _bottleClickEvent);
    fields("selectedBottleController", _selectedBottleController);
    fields("bottleManager", _bottleManager);
}

void TutorialManager::Start() {
    if (_bottleManager) {
        // The check is a callback, so the unlocked level is read afresh at each call rather than
        // fixed here.
        _bottleManager->SetTutorialStepCheck([this] { return IsValidStep(); });
    }
}

void TutorialManager::OnEnable() {
    // Forgetting the last selection makes the next click or change compare against none, so a
    // bottle already picked gets its marks.
    _bottleControllerSelected.Reset();
    if (_bottleClickEvent) {
        _bottleClickEvent->Subscribe(*this, [this](BottleController*) { FollowSelection(); });
    }
    if (_selectedBottleController) {
        _selectedBottleController->Subscribe(*this, [this] { FollowSelection(); });
    }
    if (_onHideTutorial) {
        _onHideTutorial->Subscribe(*this, [this] { HideAllTutorialIcons(); });
    }
    if (_onTransferCompleted) {
        _onTransferCompleted->Subscribe(*this, [this] { RefreshHints(); });
    }
}

void TutorialManager::OnDisable() {
    HideArrow();
    HideHints();
    _bottleControllerSelected.Reset();
    if (_bottleClickEvent) {
        _bottleClickEvent->Unsubscribe(*this);
    }
    if (_selectedBottleController) {
        _selectedBottleController->Unsubscribe(*this);
    }
    if (_onHideTutorial) {
        _onHideTutorial->Unsubscribe(*this);
    }
    if (_onTransferCompleted) {
        _onTransferCompleted->Unsubscribe(*this);
    }
}

bool TutorialManager::IsTutorialLevel() const {
    return IsTutorialLevel(_playingLevel ? _playingLevel->Value() : 0);
}

bool TutorialManager::IsTutorialLevel(int level) const {
    return IsTutorialLevelNumber(level, ExtendedTutorial());
}

bool TutorialManager::IsValidStep() const {
    return IsTutorialLevel(_highestUnlockedLevel ? _highestUnlockedLevel->Value() : 0);
}

bool TutorialManager::UseNewTutorial() const {
    return _useNewTutorial && _useNewTutorial->Value();
}

bool TutorialManager::ExtendedTutorial() const {
    return _extendedHint && _extendedHint->Value();
}

// Narrower than IsTutorialLevel: level 1 teaches but shows no marks.
bool TutorialManager::IsHintLevel() const {
    const int level = _playingLevel ? _playingLevel->Value() : 0;
    return level == LAST_TUTORIAL_LEVEL || (level == EXTENDED_TUTORIAL_LEVEL && ExtendedTutorial());
}

void TutorialManager::ShowGenericArrow(const BottleController& bottle, ArrowPositioning positioning,
                                       SpriteRenderer* arrow) {
    if (arrow == nullptr) {
        arrow = _arrow.Get();
    }
    if (arrow == nullptr) {
        return;
    }
    // The side is not compared: an enabled arrow asked for the same bottle from the other side
    // stays where it is.
    if (arrow->Enabled() && _bottlePointedByHand == &bottle) {
        return;
    }
    Node& node = arrow->GetNode();
    node.SetLocalScale(_arrowSizeForGenericLevels);
    node.SetLocalRotation(positioning == ArrowPositioning::FromTop ? 180.0f : 0.0f);
    // Both offsets are distances away from the bottle, so one is added and the other subtracted.
    // For a bottle at y 200 and offsets of (0, 50), the arrow stands at 250 from the top or 150
    // from the bottom.
    const glm::vec2 at =
        positioning == ArrowPositioning::FromTop
            ? bottle.GetNode().WorldPosition() + _arrowPositionOffsetForGenericLevelsFromTop
            : bottle.GetNode().WorldPosition() - _arrowPositionOffsetForGenericLevelsFromBottom;
    node.SetWorldPosition(at);
    arrow->SetEnabled(true);
    _bottlePointedByHand.Reset(&bottle);

    auto found = std::find_if(_arrowTweens.begin(), _arrowTweens.end(),
                              [arrow](const ArrowBob& bob) { return bob.arrow == arrow; });
    // HideGenericArrow only pauses the bob, so showing the arrow at exactly the same point again
    // resumes it instead of stacking a second tween on the node.
    if (found != _arrowTweens.end() && found->tween.IsActive() && found->from == at) {
        found->tween.Play();
        return;
    }
    // A bob made at another place would keep pulling the arrow back there: start it afresh here.
    if (found != _arrowTweens.end()) {
        found->tween.Kill();
        _arrowTweens.erase(found);
    }
    Node* moved = &node;
    // The bob runs between the placed height and `_arrowMoveDistance.y` below it: from 250 with a
    // distance of 30, down to 220 and back, endlessly. Only y is driven; the x component of the
    // distance is not used.
    const float low = at.y - _arrowMoveDistance.y;
    auto tween = GetWorld()
                     .GetTweens()
                     .To(
                         *arrow, [moved] { return moved->WorldPosition().y; },
                         [moved](float y) {
                             moved->SetWorldPosition({moved->WorldPosition().x, y});
                         },
                         low, _arrowMoveDuration)
                     .SetLoops(kEndless, LoopType::Yoyo)
                     .SetEase(Ease::InOutSine);
    _arrowTweens.push_back({Ref<SpriteRenderer>(arrow), tween, at});
}

// Looks the arrow up by its bob, so an arrow without one is left untouched.
void TutorialManager::HideGenericArrow(SpriteRenderer* arrow) {
    auto found = std::find_if(_arrowTweens.begin(), _arrowTweens.end(),
                              [arrow](const ArrowBob& bob) { return bob.arrow == arrow; });
    if (found == _arrowTweens.end()) {
        return;
    }
    found->tween.Pause();
    arrow->SetEnabled(false);
}

void TutorialManager::HideArrow() {
    if (_arrow) {
        HideGenericArrow(_arrow.Get());
        // Needed for a main arrow that has no bob, such as one enabled from the start, because
        // HideGenericArrow returns early for it.
        _arrow->SetEnabled(false);
    }
}

void TutorialManager::ClearArrowTweens() {
    for (auto& bob : _arrowTweens) {
        bob.tween.Kill();
    }
    _arrowTweens.clear();
}

// A single tap can arrive both as a click and as a selection change; whichever comes second finds
// the selection already remembered and stops.
void TutorialManager::FollowSelection() {
    BottleController* selected =
        _selectedBottleController ? _selectedBottleController->Value().Get() : nullptr;
    if (selected == _bottleControllerSelected.Get()) {
        return;
    }
    // Stored before the level test, so PickedBottle stays current on levels without marks too.
    _bottleControllerSelected.Reset(selected);
    if (!IsHintLevel()) {
        return;
    }
    HideHints();
    if (selected != nullptr) {
        ShowHints(*selected);
    }
}

void TutorialManager::PlaceMark(std::vector<Ref<SpriteRenderer>>& marks, int& index,
                                const BottleController& bottle) {
    // More bottles than marks of a kind: the rest go unmarked rather than moving a mark already placed.
    if (index >= static_cast<int>(marks.size())) {
        return;
    }
    // The index advances even when the slot turns out to be empty, so the shown counts are slots
    // used, not marks visible.
    SpriteRenderer* mark = marks[index++].Get();
    if (mark == nullptr) {
        return;
    }
    Node& node = mark->GetNode();
    // As a child of the bottle the mark moves with it when the bottle moves.
    node.SetParent(bottle.GetNode(), false);
    node.SetLocalPosition({0, _hintPositionOffset});
    node.SetLocalRotation(0);
    mark->SetEnabled(true);
}

// Marks continue from the current indices, so callers run HideHints first; otherwise bottles
// already marked would use up further marks.
void TutorialManager::ShowHints(const BottleController& picked) {
    if (!_bottleManager) {
        return;
    }
    const BottleList bottles = _bottleManager->BottleControllers();
    // Bounded by both numbers, so bottles in the list beyond the active count get no mark and the
    // list is never overrun.
    const int count = std::min(static_cast<int>(bottles.size()), _bottleManager->ActiveBottles());
    for (int i = 0; i < count; ++i) {
        const BottleController* bottle = bottles[i].Get();
        if (bottle == nullptr || bottle == &picked || bottle->IsTransferring()) {
            continue;
        }
        // With picked colour 5, a bottle topped by 5 is good at a count of 3 but bad at 4, since
        // it is full; a count of 0 is good whatever its top.
        const bool good =
            TakesPickedColour(picked.TopColor(), bottle->TopColor(), bottle->NumberOfColorsInBottle());
        if (good) {
            PlaceMark(_goodBottleHints, _goodBottleHintIndex, *bottle);
        } else {
            PlaceMark(_badBottleHints, _badBottleHintIndex, *bottle);
        }
    }
}

void TutorialManager::HideHints() {
    for (auto* marks : {&_goodBottleHints, &_badBottleHints}) {
        for (auto& mark : *marks) {
            if (mark) {
                mark->SetEnabled(false);
            }
        }
    }
    // Resetting both indices lets the next ShowHints reuse the marks from the first slot. The
    // marks stay parented to their old bottles until then.
    _goodBottleHintIndex = 0;
    _badBottleHintIndex = 0;
}

// A pour changes top colours and counts, and ShowHints skips bottles in transfer, so the marks are
// worked out again once it completes.
void TutorialManager::RefreshHints() {
    if (const BottleController* picked = _bottleControllerSelected.Get();
        picked != nullptr && IsHintLevel()) {
        HideHints();
        ShowHints(*picked);
    }
}

void TutorialManager::HideAllTutorialIcons() {
    // With no remembered bottle, RefreshHints draws nothing until FollowSelection picks one up
    // again.
    _bottleControllerSelected.Reset();
    HideArrow();
    HideHints();
}

}  // namespace tj

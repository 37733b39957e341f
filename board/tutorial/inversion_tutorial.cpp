/*
 * Links three events to the lesson: arming the inversion shows it, ending it hides it, and each
 * inverted bottle raises the stored count that stops later showings. ShowTutorial searches for a
 * bottle within the call, then fades the panel in; the end of the fade starts ShowHand, which
 * waits and then shows the arrow. `_fadingTween` and `_showHandRoutine` hold the two stages of
 * that chain, and hiding has to break both.
 */
#include "board/tutorial/inversion_tutorial.h"

#include <algorithm>

#include "board/manager/bottle_manager.h"
#include "board/tutorial/aid_texts.h"
#include "board/tutorial/aid_tweens.h"
#include "board/tutorial/tutorial_manager.h"
#include "engine/routine/scheduler.h"
#include "engine/scene/fields.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/label.h"
#include "engine/ui/rect.h"
#include "framework/events/event_assets.h"
#include "framework/localization/localization_system.h"
#include "framework/variables/variable_kinds.h"
#include "puzzle/bottle/bottle_controller.h"
#include "puzzle/hints/level_solver.h"
#include "puzzle/model/inversion.h"

namespace tj {

void InversionTutorial::Describe(Fields& fields) {
    fields.Required("inversionsUsed", _inversionsUsed);
    fields("onInversionStarted", _onInversionStarted);
    fields("onInversionEnded", _onInversionEnded);
    fields("onBottleInverted", _onBottleInverted);
    fields("tutorialPanelPosition", _tutorialPanelPosition);
    fields.Required("tutorialPanel", _tutorialPanel);
    fields("tutorialText", _tutorialText);
    fields("tutorialMessageKey", _tutorialMessageKey);
    fields("localizationSystem", _localizationSystem);
    fields.Required("levelSolver", _levelSolver);
    fields.Required("tutorialManager", _tutorialManager);
    fields.Required("bottleManager", _bottleManager);
    fields("maxSolvingDuration", _maxSolvingDuration);
}

void InversionTutorial::Start() {
    _tutorialPanel->SetAlpha(0);
}

void InversionTutorial::OnEnable() {
    if (_onInversionStarted) {
        _onInversionStarted->Subscribe(*this, [this] { ShowTutorial(); });
    }
    if (_onInversionEnded) {
        _onInversionEnded->Subscribe(*this, [this] { HideTutorial(); });
    }
    if (_onBottleInverted) {
        _onBottleInverted->Subscribe(*this, [this] { IncrementCounter(); });
    }
}

void InversionTutorial::OnDisable() {
    for (auto* event : {_onInversionStarted.Get(), _onInversionEnded.Get(), _onBottleInverted.Get()}) {
        if (event != nullptr) {
            event->Unsubscribe(*this);
        }
    }
    _showHandRoutine.Stop();
}

std::optional<int> InversionTutorial::FindBottleToInvert() {
    const BottleList bottles = _bottleManager->BottleControllers();
    // Controllers beyond the active count are not in play, and the list may also be the shorter of
    // the two.
    const int active = std::min(static_cast<int>(bottles.size()), _bottleManager->ActiveBottles());
    for (int i = 0; i < active; ++i) {
        const BottleController* bottle = bottles[i].Get();
        if (!BottleController::CanInvert(bottle)) {
            continue;
        }
        // Taken afresh for each candidate, because InvertColors changes the column in place and
        // the next test must start from the real board.
        solver::Grid grid = _levelSolver->BoardGrid();
        if (i >= static_cast<int>(grid.size())) {
            break;
        }
        InvertColors(grid[i], bottle->NumberOfColorsInBottle());
        bool timeReached = false;
        // A search cut short by the time limit counts as a no. The tests run one after another
        // inside this call, so six candidates at 0.05 seconds can hold it up for about 0.3
        // seconds.
        if (_levelSolver->IsSolvableGrid(grid, _maxSolvingDuration, timeReached) && !timeReached) {
            return i;
        }
    }
    return std::nullopt;
}

void InversionTutorial::ShowTutorial() {
    // The count is of bottles inverted, not of showings: arming and cancelling leaves it at 0, so
    // the lesson shows again, while one inversion makes it 1 and ends it.
    if (_inversionsUsed->Value() >= SHOW_TUTORIAL_TIMES) {
        return;
    }
    const auto chosen = FindBottleToInvert();
    if (!chosen) {
        return;
    }
    _fadingTween.Kill(true);
    if (_tutorialText) {
        ShowLocalized(*_tutorialText, _localizationSystem.Get(), _tutorialMessageKey);
    }
    if (_tutorialPanelPosition) {
        _tutorialPanel->GetNode().SetWorldPosition(_tutorialPanelPosition->GetNode().WorldPosition());
    }
    const int bottle = *chosen;
    // Carries the index rather than the controller, since the arrow comes about 2.25 seconds later
    // (0.25 of fade, 2 of delay) and ShowHand looks the bottle up again.
    _fadingTween = FadeGroup(*_tutorialPanel, 1, PANEL_TRANSITION_DURATION).OnComplete([this, bottle] {
        _showHandRoutine.Stop();
        _showHandRoutine = ShowHand(bottle);
    });
}

Routine InversionTutorial::ShowHand(int bottleNumber) {
    auto delay = Seconds(SHOW_HAND_DELAY);
    co_await delay;
    const BottleList bottles = _bottleManager->BottleControllers();
    // The board may have changed during the wait, so the index is checked against the list as it
    // is now.
    if (bottleNumber < static_cast<int>(bottles.size()) && bottles[bottleNumber]) {
        _tutorialManager->ShowGenericArrow(*bottles[bottleNumber], ArrowPositioning::FromTop);
    }
}

void InversionTutorial::HideTutorial() {
    // A hand still waiting would appear after disarming. The fade-in must be killed too, or its
    // completion would start ShowHand again.
    _showHandRoutine.Stop();
    _fadingTween.Kill(false);
    _fadingTween = FadeGroup(*_tutorialPanel, 0, PANEL_TRANSITION_DURATION);
    _tutorialManager->HideArrow();
}

void InversionTutorial::IncrementCounter() {
    _inversionsUsed->SetValue(_inversionsUsed->Value() + 1);
}

}  // namespace tj

/*
 * Switches the HUD between tutorial and normal play each time a level starts. The connection lasts
 * only while the component is enabled. The event's data is ignored and the tutorial manager is
 * asked instead, so it must already know the new level when OnLevelStarted fires.
 */
#include "board/tutorial/tutorial_toggler.h"

#include "board/tutorial/tutorial_manager.h"
#include "engine/scene/fields.h"
#include "engine/ui/canvas_group.h"
#include "framework/variables/variable_kinds.h"
#include "puzzle/level/level_manager.h"

namespace tj {

void TutorialToggler::Describe(Fields& fields) {
    fields("tutorialStep", _tutorialStep);
    fields("bottomButtons", _bottomButtons);
    fields("topButtons", _topButtons);
    fields("shopButton", _shopButton);
    fields.Required("tutorialManager", _tutorialManager);
    fields("levelManager", _levelManager);
}

void TutorialToggler::OnEnable() {
    if (_levelManager) {
        _levelManager->OnLevelStarted.Connect(
            *this, [this](const LevelStartedData& data) { SetTutorialStatus(data); });
    }
}

void TutorialToggler::OnDisable() {
    if (_levelManager) {
        _levelManager->OnLevelStarted.DisconnectOwner(*this);
    }
}

void TutorialToggler::Apply(CanvasGroup* group, bool tutorial, bool fade) {
    if (group == nullptr) {
        return;
    }
    // Without `fade` the group keeps whatever alpha it has, which is how the shop button stays in
    // view while it ignores taps.
    if (fade) {
        group->SetAlpha(tutorial ? 0.0f : 1.0f);
    }
    group->SetInteractable(!tutorial);
    group->SetBlocksRaycasts(!tutorial);
}

void TutorialToggler::SetTutorialStatus(const LevelStartedData&) {
    const bool tutorial = _tutorialManager->IsTutorialLevel();
    _tutorialManager->SetEnabled(tutorial);
    Apply(_bottomButtons.Get(), tutorial, true);
    for (auto& group : _topButtons) {
        Apply(group.Get(), tutorial, true);
    }
    Apply(_shopButton.Get(), tutorial, false);
    // A level outside the tutorial leaves the step at its last value.
    if (tutorial && _tutorialStep) {
        _tutorialStep->SetValue(0);
    }
}

}  // namespace tj

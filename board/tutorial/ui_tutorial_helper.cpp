/*
 * Turns show and hide events into sequences that move the helper character and drive the text
 * panel. Both kinds of request leave their sequence in _sequence, so a show that arrives during a
 * hide also waits for the character to finish leaving. The subscriptions last only while the
 * component is enabled.
 */
#include "board/tutorial/ui_tutorial_helper.h"

#include "board/tutorial/tutorial_requests.h"
#include "board/tutorial/tutorial_text_panel.h"
#include "engine/routine/scheduler.h"
#include "engine/scene/fields.h"
#include "engine/scene/world.h"
#include "engine/ui/rect.h"

namespace tj {

void UI_TutorialHelper::Describe(Fields& fields) {
    fields("onShowHelper", _onShowHelper);
    fields("onHideHelper", _onHideHelper);
    fields.Required("tutorialTextPanel", _tutorialTextPanel);
    fields.Required("helper", _helper);
    fields.Required("helperDefaultPosition", _helperDefaultPosition);
}

void UI_TutorialHelper::OnEnable() {
    if (_onShowHelper) {
        _onShowHelper->Subscribe(*this, [this](const ShowTutorialHelperData& data) { ShowHelper(data); });
    }
    if (_onHideHelper) {
        _onHideHelper->Subscribe(*this, [this] { HideHelper(); });
    }
}

void UI_TutorialHelper::OnDisable() {
    if (_onShowHelper) {
        _onShowHelper->Unsubscribe(*this);
    }
    if (_onHideHelper) {
        _onHideHelper->Unsubscribe(*this);
    }
}

void UI_TutorialHelper::ShowHelper(const ShowTutorialHelperData& data) {
    if (!_tutorialTextPanel || !_helper) {
        return;
    }
    Node* helper = &_helper->GetNode();
    const glm::vec2 position = data.position;
    const float scale = data.scale;
    auto sequence = GetWorld().GetTweens().NewSequence(*this);
    // Placing the character is left to the start of the sequence, so a request that has to wait
    // does not move it while the earlier one plays. Position and scale are copied because `data`
    // may be gone by then.
    sequence.OnStart([helper, position, scale] {
        helper->SetWorldPosition(position);
        helper->SetLocalScale(scale);
    });
    sequence.Append(_tutorialTextPanel->SetStateHelper(true));
    if (data.text) {
        // Joined rather than appended, so the bubble grows while the character slides in.
        sequence.Join(_tutorialTextPanel->SetPanelText(*data.text));
    }
    if (_sequence.IsActive() && _sequence.IsPlaying()) {
        sequence.Pause();
        _waiting = PlayAfter(_sequence, sequence);
    }
    _sequence = sequence;
}

// Checks until `previous` is no longer active, whether it finished or was killed, then starts
// `next`. Both handles are taken by value: the coroutine outlives the call, and ShowHelper
// overwrites _sequence right after starting it.
Routine UI_TutorialHelper::PlayAfter(Sequence previous, Sequence next) {
    auto previousEnded = Until([previous] { return !previous.IsActive(); });
    co_await previousEnded;
    next.Play();
}

void UI_TutorialHelper::HideHelper() {
    if (!_tutorialTextPanel) {
        return;
    }
    _sequence.Kill();
    Node* helper = _helper ? &_helper->GetNode() : nullptr;
    Node* rest = _helperDefaultPosition ? &_helperDefaultPosition->GetNode() : nullptr;
    _sequence = GetWorld().GetTweens().NewSequence(*this);
    // The character goes back to its rest only once it has slid out, so the jump is not seen;
    // scale 1 undoes the scale of the last show.
    _sequence.Append(_tutorialTextPanel->HideBothTextPanelsSequence()).OnComplete([helper, rest] {
        if (helper != nullptr && rest != nullptr) {
            helper->SetWorldPosition(rest->WorldPosition());
            helper->SetLocalScale(1);
        }
    });
}

}  // namespace tj

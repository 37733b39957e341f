#pragma once

#include "engine/routine/task.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace tj {

class Rect;
class ShowTutorialHelperEvent;
class SimpleEvent;
class TutorialTextPanel;
struct ShowTutorialHelperData;

/// The screens' helper character: a show request places it, slides it in and lets it say its text; a
/// request that arrives while the last one still plays waits for it. A hide request cuts the running one
/// short, hides the bubbles, slides the character out and puts it back at its resting place.
///
/// Data: `onShowHelper`, `onHideHelper`, `tutorialTextPanel`, `helper` (the character's rectangle),
/// `helperDefaultPosition` (a rectangle marking its rest).
class UI_TutorialHelper final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    void ShowHelper(const ShowTutorialHelperData& data);
    void HideHelper();

private:
    Routine PlayAfter(Sequence previous, Sequence next);

    Ref<ShowTutorialHelperEvent> _onShowHelper;
    Ref<SimpleEvent> _onHideHelper;
    Ref<TutorialTextPanel> _tutorialTextPanel;
    Ref<Rect> _helper;
    Ref<Rect> _helperDefaultPosition;

    Sequence _sequence;
    Routine _waiting;
};

}  // namespace tj

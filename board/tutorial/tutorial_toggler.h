#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace tj {

class CanvasGroup;
class IntVariable;
class LevelManager;
class TutorialManager;
struct LevelStartedData;

/// Keeps the first levels about the board alone: at every level start it hides and deafens the HUD's
/// button rows on tutorial levels (the shop button only stops answering) and shows them again elsewhere,
/// switches the tutorial manager on exactly on those levels, and starts the tutorial step count afresh.
///
/// Data: `tutorialStep`, `bottomButtons`, `topButtons`, `shopButton`, `tutorialManager`, `levelManager`.
class TutorialToggler final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    void SetTutorialStatus(const LevelStartedData& levelStartedData);

private:
    void Apply(CanvasGroup* group, bool tutorial, bool fade);

    Ref<IntVariable> _tutorialStep;
    Ref<CanvasGroup> _bottomButtons;
    std::vector<Ref<CanvasGroup>> _topButtons;
    Ref<CanvasGroup> _shopButton;
    Ref<TutorialManager> _tutorialManager;
    Ref<LevelManager> _levelManager;
};

}  // namespace tj

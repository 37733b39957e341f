#pragma once

#include <optional>
#include <string>

#include "engine/routine/task.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace tj {

class BottleManager;
class CanvasGroup;
class IntVariable;
class Label;
class LocalizationSystem;
class LevelSolver;
class Rect;
class SimpleEvent;
class TutorialManager;

/// Helps with the first inversion ever: when the power-up is armed and the player has never inverted, it
/// looks for a bottle whose inversion keeps the level solvable, fades in a short explanation and, two
/// seconds later, points at that bottle. Disarming hides both. Each test is a short solve on the solver's
/// own main-thread search, never the hint's.
///
/// Data: `inversionsUsed`, `onInversionStarted`, `onInversionEnded`, `onBottleInverted`,
/// `tutorialPanelPosition`, `tutorialPanel`, `tutorialText`, `tutorialMessageKey`, `localizationSystem`,
/// `levelSolver`, `tutorialManager`, `bottleManager`, `maxSolvingDuration` (seconds per test).
class InversionTutorial final : public Component {
public:
    static constexpr int SHOW_TUTORIAL_TIMES = 1;
    static constexpr float PANEL_TRANSITION_DURATION = 0.25f;
    static constexpr float SHOW_HAND_DELAY = 2.0f;
    static constexpr float MAX_SOLVING_DURATION = 0.05f;

    void Describe(Fields& fields) override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    void ShowTutorial();
    void HideTutorial();
    void IncrementCounter();
    /// The first bottle in play whose inversion leaves the board solvable within the time allowed.
    [[nodiscard]] std::optional<int> FindBottleToInvert();

private:
    Routine ShowHand(int bottleNumber);

    Ref<IntVariable> _inversionsUsed;
    Ref<SimpleEvent> _onInversionStarted;
    Ref<SimpleEvent> _onInversionEnded;
    Ref<SimpleEvent> _onBottleInverted;
    Ref<Rect> _tutorialPanelPosition;
    Ref<CanvasGroup> _tutorialPanel;
    Ref<Label> _tutorialText;
    std::string _tutorialMessageKey = "inversion_tutorial";
    Ref<LocalizationSystem> _localizationSystem;
    Ref<LevelSolver> _levelSolver;
    Ref<TutorialManager> _tutorialManager;
    Ref<BottleManager> _bottleManager;
    float _maxSolvingDuration = MAX_SOLVING_DURATION;

    Routine _showHandRoutine;
    Tween _fadingTween;
};

}  // namespace tj

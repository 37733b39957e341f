#pragma once

#include <map>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace tj {

class BoolVariable;
class BottleClickEvent;
class BottleController;
class BottleControllerVariable;
class BottleManager;
class IntVariable;
class SimpleEvent;
class SpriteRenderer;

/// Where a pointer stands relative to the bottle it points at.
enum class ArrowPositioning { FromBottom = 0, FromTop = 1 };

/// The first levels teach playing: level 1 and 2 always, level 3 too with the extended tutorial.
inline constexpr int LAST_TUTORIAL_LEVEL = 2;
inline constexpr int EXTENDED_TUTORIAL_LEVEL = 3;
[[nodiscard]] bool IsTutorialLevelNumber(int level, bool extendedTutorial);

/// The board's shared tutorial aid. It says which levels teach, owns the bobbing pointers that the scripted
/// tutorial, the idle suggestion and the inversion tutorial put over bottles, and on the hint levels marks,
/// while the player holds a picked bottle, every other bottle as one that takes the picked colour or one
/// that does not. The marks follow the selection itself, so whatever picked or dropped the bottle (a tap, a
/// pour, a hint), they never disagree with what is lifted.
///
/// Data: `arrow`, `arrowSizeForGenericLevels`, `arrowPositionOffsetForGenericLevelsFromTop`,
/// `arrowPositionOffsetForGenericLevelsFromBottom`, `arrowMoveDistance`, `arrowMoveDuration`,
/// `extendedHint`, `useNewTutorial`, `hintPositionOffset`, `goodBottleHints`, `badBottleHints`,
/// `onHideTutorial`, `onTransferCompleted`, `highestUnlockedLevel`, `playingLevel`, `bottleClickEvent`,
/// `selectedBottleController`, `bottleManager`.
class TutorialManager final : public Component {
public:
    void Describe(Fields& fields) override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    [[nodiscard]] bool IsTutorialLevel() const;
    [[nodiscard]] bool IsTutorialLevel(int level) const;
    /// The furthest level reached is a tutorial level (the board counts tutorial steps then).
    [[nodiscard]] bool IsValidStep() const;
    [[nodiscard]] bool UseNewTutorial() const;
    [[nodiscard]] bool ExtendedTutorial() const;
    /// Level 2, or 3 with the extended tutorial: picking a bottle marks the others.
    [[nodiscard]] bool IsHintLevel() const;

    /// Shows `arrow` (the main one when none) over the bottle, bobbing. Nothing changes when it already
    /// points there.
    void ShowGenericArrow(const BottleController& bottle, ArrowPositioning positioning,
                          SpriteRenderer* arrow = nullptr);
    /// Hides an arrow that has been shown; one never shown stays as it is.
    void HideGenericArrow(SpriteRenderer* arrow);
    void HideArrow();
    /// Forgets the arrows' bobs (stopping them), so the next showing bobs from where it stands.
    void ClearArrowTweens();

    void ShowHints(const BottleController& picked);
    void HideHints();
    void RefreshHints();
    void HideAllTutorialIcons();

    [[nodiscard]] const BottleController* PickedBottle() const { return _bottleControllerSelected.Get(); }
    [[nodiscard]] int GoodMarksShown() const { return _goodBottleHintIndex; }
    [[nodiscard]] int BadMarksShown() const { return _badBottleHintIndex; }

private:
    void FollowSelection();
    void PlaceMark(std::vector<Ref<SpriteRenderer>>& marks, int& index, const BottleController& bottle);

    Ref<SpriteRenderer> _arrow;
    glm::vec2 _arrowSizeForGenericLevels{1, 1};
    glm::vec2 _arrowPositionOffsetForGenericLevelsFromTop{0, 0};
    glm::vec2 _arrowPositionOffsetForGenericLevelsFromBottom{0, 0};
    glm::vec2 _arrowMoveDistance{0, 30};
    float _arrowMoveDuration = 0.5f;
    Ref<BoolVariable> _extendedHint;
    Ref<BoolVariable> _useNewTutorial;
    float _hintPositionOffset = 0;
    std::vector<Ref<SpriteRenderer>> _goodBottleHints;
    std::vector<Ref<SpriteRenderer>> _badBottleHints;
    Ref<SimpleEvent> _onHideTutorial;
    Ref<SimpleEvent> _onTransferCompleted;
    Ref<IntVariable> _highestUnlockedLevel;
    Ref<IntVariable> _playingLevel;
    Ref<BottleClickEvent> _bottleClickEvent;
    Ref<BottleControllerVariable> _selectedBottleController;
    Ref<BottleManager> _bottleManager;

    int _goodBottleHintIndex = 0;
    int _badBottleHintIndex = 0;
    Ref<const BottleController> _bottlePointedByHand;
    Ref<BottleController> _bottleControllerSelected;
    struct ArrowBob {
        Ref<SpriteRenderer> arrow;
        Tween tween;
        glm::vec2 from{0, 0};
    };
    std::vector<ArrowBob> _arrowTweens;
};

}  // namespace tj

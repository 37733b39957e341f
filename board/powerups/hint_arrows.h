#pragma once

#include <optional>

#include <glm/vec2.hpp>

#include "engine/tween/tween.h"
#include "puzzle/hints/hint_view.h"

namespace tj {

class BottleManager;
class BottleModelChangedEvent;
class BottleSelectedEvent;
class Rect;
class SimpleEvent;
class SpriteRenderer;

/// The hint on the board: an arrow bobbing over the bottle to take from and, once that bottle is picked,
/// one over the bottle to pour into; or, when the board has no solution, an arrow at the undo button. The
/// arrows follow the selection by themselves: picking the hinted source swaps them, dropping it swaps
/// them back.
///
/// Data: `arrowDown`, `arrowUp`, `arrowMoveDuration`, `arrowMoveDistance`, `arrowPositionOffset`,
/// `arrowPositionOffsetUndo`, `undoButton`, `bottleManager`, `onBottleSelected`, `onBottleDeselected`,
/// `onBottleModelChanged`.
class HintArrows final : public IHintView {
public:
    void Describe(Fields& fields) override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    void ShowMove(const solver::Move& move) override;
    void ShowUndo() override;
    void HideHint() override;

    [[nodiscard]] bool DownArrowShown() const;
    [[nodiscard]] bool UpArrowShown() const;
    [[nodiscard]] bool PointsAtUndo() const { return _undo; }

private:
    void Place(SpriteRenderer& arrow, glm::vec2 world, Tween& bob);
    void Toggle(SpriteRenderer* arrow, Tween& bob, bool shown);
    void CheckHideDownArrow(int selectedIndex);
    void CheckShowDownArrow();

    Ref<SpriteRenderer> _arrowDown;
    Ref<SpriteRenderer> _arrowUp;
    float _arrowMoveDuration = 0.45f;
    glm::vec2 _arrowMoveDistance{0, 30};
    glm::vec2 _arrowPositionOffset{0, 330};
    glm::vec2 _arrowPositionOffsetUndo{0, 150};
    Ref<Rect> _undoButton;
    Ref<BottleManager> _bottleManager;
    Ref<BottleSelectedEvent> _onBottleSelected;
    Ref<SimpleEvent> _onBottleDeselected;
    Ref<BottleModelChangedEvent> _onBottleModelChanged;

    std::optional<solver::Move> _move;
    bool _undo = false;
    Tween _tweenDown;
    Tween _tweenUp;
};

}  // namespace tj

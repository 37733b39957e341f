#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "puzzle/solver/move.h"

namespace tj {

/// What the hint button shows, as the board draws it: the next move (an arrow over the bottle to take from,
/// and once that bottle is selected one over the bottle to pour into), or the undo button when the board has
/// no solution. The board's hint arrows implement it and follow the selection themselves.
class IHintView : public Component {
public:
    virtual void ShowMove(const solver::Move& move) = 0;
    virtual void ShowUndo() = 0;
    virtual void HideHint() = 0;
};

/// The hint button's progress indicator: it turns while a press waits for the solver, and a press is taken
/// only while it is not turning.
class IHintIndicator : public Component {
public:
    [[nodiscard]] virtual bool IsOn() const = 0;
    virtual void OnHintPressed() = 0;
};

}  // namespace tj

#pragma once

#include "engine/core/signal.h"
#include "engine/scene/component.h"
#include "puzzle/bottle/bottle_events.h"

namespace tj {

/// What the puzzle asks of the board on screen. The board's manager implements it; the level life cycle,
/// undo, the modes and the hints reach the bottles in play through it. A reference to it binds to the only
/// board of the scene.
class ILevelBoard : public Component {
public:
    /// Every bottle of the board in board order; the first `ActiveBottles()` are in play.
    [[nodiscard]] virtual BottleList BottleControllers() const = 0;
    [[nodiscard]] virtual int ActiveBottles() const = 0;
    /// Whether a pour is in flight anywhere on the board.
    [[nodiscard]] virtual bool IsTransferring() const = 0;

    /// The board index of the selected source bottle, or -1.
    [[nodiscard]] virtual int GetSelectedBottleIndex() const = 0;
    /// Drops the selection (its lifted balls fall back), as a tap on the selected bottle would.
    virtual void Deselect() = 0;
    /// Taps on a blocked bottle are ignored; tutorials and the hint's free use block and unblock bottles.
    virtual void BlockBottle(int index) = 0;
    virtual void UnblockBottle(int index) = 0;

    /// Raised once the bottles of a started level are built.
    Signal<> OnBottlesInitialized;
};

}  // namespace tj

#pragma once

#include "engine/scene/component.h"
#include "puzzle/level/power_up_state.h"

namespace tj {

/// What the board asks of a power-up button before it lets the power-up work: whether the button is in
/// play, and whether its first-use tutorial is running (then the use is free). It is the puzzle's view of a
/// power-up button, so one button serves both; the board holds them as optional references.
using IPowerUpButton = IPowerUpState;

/// The milestones of the companion rewards app that the board reports: how many bottles are complete
/// after a pour, and a won level. The live events implement it.
class IBoardMilestones : public Component {
public:
    virtual void OnBottleFilled(int numberOfBottlesFilled) = 0;
    virtual void OnLevelEnded(bool hiddenColors) = 0;
};

}  // namespace tj

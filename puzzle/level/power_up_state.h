#pragma once

#include "engine/scene/component.h"

namespace tj {

/// A power-up button as the power-up effects see it. While the first-use tutorials are switched on, an
/// effect acts only when its button is active or runs its first-use tutorial, and the use made during that
/// tutorial is free. The HUD's power-up button implements it; an effect without a button acts as if it were
/// active.
class IPowerUpState : public Component {
public:
    [[nodiscard]] virtual bool IsActive() const = 0;
    /// The button's first-use tutorial runs: the use is free.
    [[nodiscard]] virtual bool IsInitializing() const = 0;
};

}  // namespace tj

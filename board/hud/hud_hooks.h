#pragma once

#include "engine/core/signal.h"
#include "engine/scene/component.h"

namespace tj {

/// What the gameplay HUD hears of the win screen: the moment its celebration starts, when the HUD's
/// buttons stop answering. The win screen implements it.
class IWinScreenAnimator : public Component {
public:
    Signal<> OnWinScreenAnimationStarted;
};

}  // namespace tj

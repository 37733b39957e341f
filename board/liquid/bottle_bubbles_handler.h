#pragma once

#include "engine/scene/component.h"

namespace tj {

class BottleController;
class BottleManager;
class ParticleSystem;
class UISystem;
class UIStateBase;
class UndoLastCommandEvent;

/// Keeps a bottle's bubbles from outliving what made them: they stop and clear when the board is laid
/// out again, when the screen changes, when a move of this bottle is undone and when the bottle is
/// selected.
class BottleBubblesHandler final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    void StopBubbles();

private:
    Ref<ParticleSystem> _bubblesParticle;
    Ref<BottleController> _bottleController;
    Ref<BottleManager> _bottleManager;
    Ref<UndoLastCommandEvent> _onUndoLastCommandEvent;
    Ref<UISystem> _uiSystem;
    int _repositionSubscription = 0;
    int _stateSubscription = 0;
};

}  // namespace tj

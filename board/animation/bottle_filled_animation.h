#pragma once

#include <vector>

#include "engine/audio/audio.h"
#include "engine/scene/component.h"

namespace tj {

class BottleController;
class BottleFilledEvent;
class ParticleSystem;
class UISystem;
class UIStateBase;

/// The burst of confetti over a bottle that has just become complete, with its chime: every particle system
/// at and below this node plays, one per colour. Each bottle carries its own; a change of screen clears the
/// confetti at once, so it never flies over a popup.
class BottleFilledAnimation final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    void PlayConfetti(BottleController* bottleController);
    void StopConfetti(UIStateBase* newState, bool isPopup);

private:
    /// Every burst of the celebration: the confetti node may hold one per colour.
    [[nodiscard]] std::vector<ParticleSystem*> Bursts() const;

    float _offset = 1.5f;
    Ref<ParticleSystem> _bottleFilledConfetti;
    Ref<BottleController> _currentBottle;
    Ref<BottleFilledEvent> _onBottleFilled;
    Ref<UISystem> _uiSystem;
    SoundRef _fireworks;
    int _stateSubscription = 0;
};

}  // namespace tj

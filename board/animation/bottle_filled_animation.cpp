/*
 * Celebrates a completed bottle. The filled event reaches this component with the bottle
 * concerned, and it answers only for the bottle found among its own parents, by moving above it,
 * starting the particle systems and playing the chime. A change of UI state takes the opposite
 * path and stops whatever still has particles.
 */
#include "board/animation/bottle_filled_animation.h"

#include "engine/render/particle_system.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "framework/shell/ui_system_field.h"
#include "framework/ui/ui_state.h"
#include "framework/ui/ui_system.h"
#include "puzzle/bottle/bottle_controller.h"
#include "puzzle/bottle/bottle_events.h"

namespace tj {

void BottleFilledAnimation::Describe(Fields& fields) {
    fields("offset", _offset);
    fields("bottleFilledConfetti", _bottleFilledConfetti);
    fields("onBottleFilled", _onBottleFilled);
    UISystemField(fields, _uiSystem);
    fields("fireworks", _fireworks);
}

void BottleFilledAnimation::OnEnable() {
    _currentBottle.Reset(GetNode().GetComponentInParent<BottleController>());
    if (_uiSystem) {
        _stateSubscription = _uiSystem->onStateChanged.Connect(
            *this, [this](UIStateBase* state, bool isPopup) { StopConfetti(state, isPopup); });
    }
    if (_onBottleFilled) {
        _onBottleFilled->Subscribe(*this, [this](BottleController* bottle) { PlayConfetti(bottle); });
    }
}

void BottleFilledAnimation::OnDisable() {
    if (_uiSystem) {
        _uiSystem->onStateChanged.Disconnect(_stateSubscription);
    }
    if (_onBottleFilled) {
        _onBottleFilled->Unsubscribe(*this);
    }
}

// The single configured system is used only when the search of the node finds none, so it never
// adds to the bursts found there.
std::vector<ParticleSystem*> BottleFilledAnimation::Bursts() const {
    auto bursts = GetNode().GetComponentsInChildren<ParticleSystem>(true);
    if (bursts.empty() && _bottleFilledConfetti) {
        bursts.push_back(_bottleFilledConfetti.Get());
    }
    return bursts;
}

void BottleFilledAnimation::PlayConfetti(BottleController* bottleController) {
    // The null check matters even with the comparison: with no bottle among the parents, a null
    // argument would otherwise match.
    if (bottleController == nullptr || bottleController != _currentBottle.Get()) {
        return;
    }
    // The offset is in world units above the bottle: at the default 1.5, a bottle at (2, 1) puts
    // the burst at (2, 2.5).
    GetNode().SetWorldPosition(bottleController->GetNode().WorldPosition() + glm::vec2(0, _offset));
    for (ParticleSystem* system : Bursts()) {
        system->Play();
    }
    if (auto* audio = GetWorld().Find<Audio>(); audio != nullptr && _fireworks) {
        audio->Play(*_fireworks.Get());
    }
}

// Both arguments are ignored, so opening a popup and changing screen have the same effect.
void BottleFilledAnimation::StopConfetti(UIStateBase*, bool) {
    for (ParticleSystem* system : Bursts()) {
        if (system->ParticleCount() > 0) {
            system->Stop(true);
        }
    }
}

}  // namespace tj

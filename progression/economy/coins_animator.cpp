/*
 * Runs a coin flight from request to completion. Awake ties the start event, the level start and
 * the tracker's finished signal to their handlers. A flight then records its completion event,
 * places target and emitter, sizes the burst and plays it; the particle system and the tracker
 * carry on from there, and completion comes back through the finished signal. The recorded event
 * is shared state, held until the next request replaces it.
 */
#include "progression/economy/coins_animator.h"

#include "engine/render/box_collider.h"
#include "engine/render/particle_system.h"
#include "engine/scene/node.h"
#include "engine/ui/rect.h"
#include "framework/events/event_assets.h"
#include "progression/economy/coin_events.h"
#include "progression/economy/particles_progress.h"

namespace tj {

void CoinsAnimator::Describe(Fields& fields) {
    fields("coinsPosition", _coinsPosition);
    fields("coinsParticle", _coinsParticle);
    fields("particlesProgress", _particlesProgress);
    fields("onCoinsAnimationEnded", _onCoinsAnimationEnded);
    fields("startCoinsAnimation", _startCoinsAnimation);
    fields("coinsTopIcon", _coinsTopIcon);
    fields("coinsCollider", _coinsCollider);
    fields("onLevelStarted", _onLevelStarted);
}

void CoinsAnimator::Awake() {
    if (_startCoinsAnimation) {
        _startCoinsAnimation->Subscribe(*this, [this](glm::vec2 position, int amount, SimpleEvent* ended) {
            PlayCoinsAnimation(position, amount, ended);
        });
    }
    if (_onLevelStarted) {
        _onLevelStarted->Subscribe(*this, [this] { HideUIElements(); });
    }
    if (_particlesProgress) {
        _particlesProgress->OnProgressFinished.Connect(*this, [this] { TriggerAnimationFinished(); });
    }
    if (_coinsParticle && _coinsCollider) {
        _coinsParticle->SetColliders({_coinsCollider.Get()});
    }
}

void CoinsAnimator::OnDestroy() {
    if (_startCoinsAnimation) {
        _startCoinsAnimation->Unsubscribe(*this);
    }
    if (_onLevelStarted) {
        _onLevelStarted->Unsubscribe(*this);
    }
    if (_particlesProgress) {
        _particlesProgress->OnProgressFinished.DisconnectOwner(*this);
    }
}

void CoinsAnimator::PlayCoinsAnimation(glm::vec2 position, int amount, SimpleEvent* onAnimationEnded) {
    // Chosen before the amount is tested, because a request for no coins raises this event as
    // well.
    _currentAnimationEndedEvent.Reset(onAnimationEnded != nullptr ? onAnimationEnded
                                                                  : _onCoinsAnimationEnded.Get());
    _coinsPosition = position;
    if (amount <= 0) {
        // No coin would ever land, so no report would ever come.
        TriggerAnimationFinished();
        return;
    }
    SetDefaultCoinsComponentsPositions();
    // The burst needs its size before Play, and the tracker needs its finished flag cleared before
    // the first coin lands.
    if (_particlesProgress) {
        _particlesProgress->SetTotalParticles(amount);
    }
    if (_coinsParticle) {
        _coinsParticle->Play();
    }
}

void CoinsAnimator::SetDefaultCoinsComponentsPositions() {
    // Both references are needed here; with either one left out the collider stays where it is,
    // while the emitter still moves.
    if (_coinsTopIcon && _coinsCollider) {
        _coinsCollider->GetNode().SetWorldPosition(_coinsTopIcon->GetNode().WorldPosition());
    }
    if (_coinsParticle) {
        _coinsParticle->GetNode().SetWorldPosition(_coinsPosition);
    }
}

void CoinsAnimator::TriggerAnimationFinished() {
    if (auto* ended = _currentAnimationEndedEvent.Get()) {
        ended->Invoke();
    }
}

void CoinsAnimator::HideUIElements() {
    if (_coinsParticle) {
        _coinsParticle->Clear();
    }
}

}  // namespace tj

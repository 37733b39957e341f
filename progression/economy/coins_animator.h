#pragma once

#include <glm/vec2.hpp>

#include "engine/scene/component.h"

namespace tj {

class BoxCollider;
class ParticleSystem;
class Rect;
class SimpleEvent;
class UI_ParticlesProgress;
class Vector2IntEvent;

/// What other screens call to fly coins into the counter.
class ICoinsAnimator {
public:
    virtual ~ICoinsAnimator() = default;
    virtual void PlayCoinsAnimation(glm::vec2 position, int amount, SimpleEvent* onAnimationEnded) = 0;
};

/// Flies coins from a point to the coin counter when the start-coins-animation event fires, and raises the
/// caller's completion event when the last one has landed. The landing target (the collider the coins end
/// on) is moved onto the counter's icon for every flight, so the coins find the counter wherever it is.
/// A flight of no coins emits nothing and completes at once. Starting a level clears coins still flying;
/// what they carried stays pending until the next start.
///
/// Data: `coinsParticle`, `particlesProgress`, `onCoinsAnimationEnded`, `startCoinsAnimation`,
/// `coinsTopIcon`, `coinsCollider`, `onLevelStarted`.
class CoinsAnimator final : public Component, public ICoinsAnimator {
public:
    void Describe(Fields& fields) override;
    void Awake() override;
    void OnDestroy() override;

    void PlayCoinsAnimation(glm::vec2 position, int amount, SimpleEvent* onAnimationEnded) override;
    void HideUIElements();

private:
    void SetDefaultCoinsComponentsPositions();
    void TriggerAnimationFinished();

    glm::vec2 _coinsPosition{0, 0};
    Ref<ParticleSystem> _coinsParticle;
    Ref<UI_ParticlesProgress> _particlesProgress;
    Ref<SimpleEvent> _onCoinsAnimationEnded;
    Ref<Vector2IntEvent> _startCoinsAnimation;
    Ref<Rect> _coinsTopIcon;
    Ref<BoxCollider> _coinsCollider;
    Ref<SimpleEvent> _onLevelStarted;
    Ref<SimpleEvent> _currentAnimationEndedEvent;
};

}  // namespace tj

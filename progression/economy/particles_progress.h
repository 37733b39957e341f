#pragma once

#include "engine/audio/audio.h"
#include "engine/core/signal.h"
#include "engine/routine/task.h"
#include "engine/scene/component.h"

namespace tj {

class BoxCollider;
class IntVariable;
class ParticleSystem;
class Resource;

/// Sits on the particle system that carries a flight of coins. A flight emits all its coins in one burst;
/// the progress is the flight's size less the coins still alive, looked at for a few frames after every
/// landing, so no coin needs its own bookkeeping. The whole flight is recorded as pending coins when it
/// starts, and the giver takes each landed coin off that amount as it credits it.
///
/// Data: `particleSystem` (this node's when left out), `defaultResource`, `coinsToAward`.
class UI_ParticlesProgress final : public Component {
public:
    static constexpr int kUpdatesAfterLanding = 5;

    void Describe(Fields& fields) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    /// Sizes the next burst, adds it to the pending coins and starts a new flight's report.
    void SetTotalParticles(int amount);
    /// The particles take the resource's picture.
    void SetResource(const Resource* resource);
    [[nodiscard]] int TotalParticles() const { return _totalParticles; }
    [[nodiscard]] ParticleSystem* Particles() const { return _particleSystem.Get(); }

    /// Particles landed so far in this flight.
    Signal<int> OnProgressChanged;
    /// Once per flight, when no particle is left.
    Signal<> OnProgressFinished;

private:
    void OnParticleCollision(BoxCollider& collider);
    void ProgressUpdate();
    Routine TrackProgress();

    Ref<ParticleSystem> _particleSystem;
    Ref<Resource> _defaultResource;
    Ref<IntVariable> _coinsToAward;
    int _totalParticles = 0;
    bool _progressFinished = false;
    int _collisionConnection = 0;
    Routine _progress;
};

/// Plays a sound when a particle lands, at most once per `delay` seconds.
///
/// Data: `particleSystem` (this node's when left out), `sfx`, `delay`.
class UI_ParticlesAudio final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Ref<ParticleSystem> _particleSystem;
    SoundRef _sfx;
    float _delay = 0.05f;
    double _lastPlay = 0;
    int _connection = 0;
};

}  // namespace tj

/*
 * Turns particle collisions into progress counts and landing sounds. SetTotalParticles has to run
 * before the burst plays; after that, each collision restarts a short polling routine that
 * compares the flight's size with the live particle count and emits the signals. The sound
 * component listens to the same collision signal and shares no state with the tracker.
 */
#include "progression/economy/particles_progress.h"

#include "engine/render/box_collider.h"
#include "engine/render/particle_system.h"
#include "engine/routine/scheduler.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "framework/variables/variable_kinds.h"
#include "progression/economy/resource.h"
#include "progression/economy/sound_play.h"

namespace tj {

void UI_ParticlesProgress::Describe(Fields& fields) {
    fields("particleSystem", _particleSystem);
    fields("defaultResource", _defaultResource);
    fields("coinsToAward", _coinsToAward);
}

void UI_ParticlesProgress::Awake() {
    if (!_particleSystem) {
        _particleSystem.Reset(GetNode().GetComponent<ParticleSystem>());
    }
    SetResource(_defaultResource.Get());
}

void UI_ParticlesProgress::OnEnable() {
    if (_particleSystem) {
        _collisionConnection = _particleSystem->OnParticleCollision.Connect(
            *this, [this](BoxCollider& collider) { OnParticleCollision(collider); });
    }
}

void UI_ParticlesProgress::OnDisable() {
    if (_particleSystem) {
        _particleSystem->OnParticleCollision.Disconnect(_collisionConnection);
    }
    _progress.Stop();
}

void UI_ParticlesProgress::SetTotalParticles(int amount) {
    if (_particleSystem) {
        _particleSystem->SetBurstCount(0, amount);
    }
    _totalParticles = amount;
    // A new flight gets its own finished report, even a flight of one coin that no update sees alive.
    _progressFinished = false;
    // Added rather than set, so coins still owed from an earlier flight stay counted: 3 pending
    // and a flight of 10 make 13.
    if (_coinsToAward) {
        _coinsToAward->SetValue(_coinsToAward->Value() + amount);
    }
}

void UI_ParticlesProgress::SetResource(const Resource* resource) {
    if (_particleSystem && resource != nullptr && resource->Image() != nullptr) {
        _particleSystem->SetSprite(resource->Image());
    }
}

void UI_ParticlesProgress::OnParticleCollision(BoxCollider&) {
    // Stopping the earlier run keeps a single poller, and the newest landing gets its full count
    // of frames.
    _progress.Stop();
    _progress = TrackProgress();
}

Routine UI_ParticlesProgress::TrackProgress() {
    // Looks again on following frames, so a particle that leaves the count shortly after its
    // collision is still noticed.
    for (int i = 0; i < kUpdatesAfterLanding; ++i) {
        ProgressUpdate();
        if (_progressFinished) {
            co_return;
        }
        auto nextFrame = NextFrame();
        co_await nextFrame;
    }
}

void UI_ParticlesProgress::ProgressUpdate() {
    const int alive = _particleSystem ? _particleSystem->ParticleCount() : 0;
    // A flight of 10 with 4 alive reports 6. This goes out before the finished signal, so
    // listeners have the last count first.
    OnProgressChanged.Emit(_totalParticles - alive);
    if (alive == 0 && !_progressFinished) {
        _progressFinished = true;
        OnProgressFinished.Emit();
    } else if (alive != 0 && _progressFinished) {
        _progressFinished = false;
    }
}

void UI_ParticlesAudio::Describe(Fields& fields) {
    fields("particleSystem", _particleSystem);
    fields("sfx", _sfx);
    fields("delay", _delay);
}

void UI_ParticlesAudio::OnEnable() {
    if (!_particleSystem) {
        _particleSystem.Reset(GetNode().GetComponent<ParticleSystem>());
    }
    if (_particleSystem) {
        _connection = _particleSystem->OnParticleCollision.Connect(*this, [this](BoxCollider&) {
            const double now = GetWorld().RealTime();
            // With a delay of 0.05, landings at 1.00, 1.03 and 1.06 seconds sound at the first and
            // third; a skipped landing leaves the time stamp alone, so a steady stream keeps
            // sounding.
            if (now - _lastPlay > _delay) {
                _lastPlay = now;
                PlaySound(GetWorld(), _sfx);
            }
        });
    }
}

void UI_ParticlesAudio::OnDisable() {
    if (_particleSystem) {
        _particleSystem->OnParticleCollision.Disconnect(_connection);
    }
}

}  // namespace tj

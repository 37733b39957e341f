/*
 * Passes a scene's particle system to holders of a shared asset, and ties a particle system to a
 * screen's open and close signals. The setter writes its node's system into the asset in Awake
 * and, if told to, empties it in OnDestroy. The player reacts only between OnEnable and OnDisable.
 */
#include "framework/shell/components/particle_parts.h"

#include "engine/render/particle_system.h"
#include "engine/scene/node.h"
#include "framework/ui/ui_behaviour.h"

namespace tj {

void ParticleSystemReference::SetReference(ParticleSystem* particles) {
    _particles.Reset(particles);
}

void ParticleSystemReferenceSetter::Describe(Fields& fields) {
    fields.Required("resultsButtonsReference", _reference);
    fields("useDestroy", _useDestroy);
}

void ParticleSystemReferenceSetter::Awake() {
    _reference->SetReference(GetNode().GetComponent<ParticleSystem>());
}

void ParticleSystemReferenceSetter::OnDestroy() {
    if (_useDestroy && _reference) {
        _reference->SetReference(nullptr);
    }
}

void ParticlePlayer::Describe(Fields& fields) {
    fields.Required("uiBehaviour", _uiBehaviour);
    fields.Required("particleSystem", _particleSystem);
}

void ParticlePlayer::OnEnable() {
    _uiBehaviour->onOpen.Connect(*this, [this] {
        if (_particleSystem) {
            _particleSystem->Play();
        }
    });
    _uiBehaviour->onClose.Connect(*this, [this] {
        if (_particleSystem) {
            _particleSystem->Stop(true);
        }
    });
}

// Both handlers are removed by owner, so enabling again connects one fresh pair instead of adding
// a second.
void ParticlePlayer::OnDisable() {
    if (_uiBehaviour) {
        _uiBehaviour->onOpen.DisconnectOwner(*this);
        _uiBehaviour->onClose.DisconnectOwner(*this);
    }
}

}  // namespace tj

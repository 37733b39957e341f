#pragma once

#include "engine/scene/asset.h"
#include "engine/scene/component.h"
#include "engine/scene/fields.h"

namespace tj {

class ParticleSystem;
class UIBehaviour;

/// Lets data assets reach a particle system that lives in a scene (the win screen's confetti): the scene's
/// setter fills it in.
class ParticleSystemReference final : public Asset {
public:
    void SetReference(ParticleSystem* particles);
    [[nodiscard]] ParticleSystem* Get() const { return _particles.Get(); }

private:
    Ref<ParticleSystem> _particles;
};

/// Puts the particle system on its node into a reference when it is created, and takes it out again when it
/// is destroyed (unless `useDestroy` is off).
///
/// Data: `resultsButtonsReference`, `useDestroy`.
class ParticleSystemReferenceSetter final : public Component {
public:
    void Describe(Fields& fields) override;
    void Awake() override;
    void OnDestroy() override;

private:
    Ref<ParticleSystemReference> _reference;
    bool _useDestroy = true;
};

/// Plays particles while a screen is open: they start when it opens and stop, cleared, when it closes.
///
/// Data: `uiBehaviour`, `particleSystem`.
class ParticlePlayer final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Ref<UIBehaviour> _uiBehaviour;
    Ref<ParticleSystem> _particleSystem;
};

}  // namespace tj

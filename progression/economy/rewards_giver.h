#pragma once

#include <glm/vec2.hpp>

#include "engine/routine/task.h"
#include "framework/ui/ui_behaviour.h"

namespace tj {

class IntVariable;
class Resource;
class SimpleEvent;
class UI_ParticlesProgress;
class Vector2IntEvent;

/// Counts a coin flight into the balance as the coins land. Each new landing report moves that many coins
/// from the pending amount to the resource, so balance plus pending stays the same through the flight and a
/// game killed mid-flight pays the rest at its next start. Reports that do not grow are ignored. A screen
/// starting a flight of another resource points the giver at it first (`OverrideResource`).
///
/// Data: `particlesProgress`, `defaultResource`, `onLevelEnded`, `startResourceAnimation`, `coinsToAward`,
/// `subscribeWhileEnabled` (else it listens only while its screen is open).
class RewardsGiver final : public UIBehaviour_Component {
public:
    void Describe(Fields& fields) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Activated() override;
    void Deactivated() override;

    void SetProgress(int coinsAmount);
    void ResetLastResourceReceived();
    void OverrideResource(Resource* resource) { _resource.Reset(resource); }
    [[nodiscard]] Resource* GetResource() const { return _resource.Get(); }

private:
    void SubscribeProgress();
    void UnsubscribeProgress();
    Routine Transfer();

    Ref<UI_ParticlesProgress> _particlesProgress;
    Ref<Resource> _defaultResource;
    Ref<SimpleEvent> _onLevelEnded;
    Ref<Vector2IntEvent> _startResourceAnimation;
    Ref<IntVariable> _coinsToAward;
    bool _subscribeWhileEnabled = true;
    int _lastReceived = 0;
    int _amount = 0;
    int _progressConnection = 0;
    Ref<Resource> _resource;
    Routine _transfer;
};

}  // namespace tj

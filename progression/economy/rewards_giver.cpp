/*
 * Converts cumulative landing counts into increments of a resource. A report reaches SetProgress,
 * which books the growth since the last one, lowers the pending amount and starts Transfer to pay
 * it out. The last count and the unpaid amount live across reports, so they have to be reset
 * between flights, which the start event and the level end do.
 */
#include "progression/economy/rewards_giver.h"

#include "engine/routine/scheduler.h"
#include "framework/variables/variable_kinds.h"
#include "progression/economy/coin_events.h"
#include "progression/economy/particles_progress.h"
#include "progression/economy/resource.h"

namespace tj {

void RewardsGiver::Describe(Fields& fields) {
    fields("particlesProgress", _particlesProgress);
    fields("defaultResource", _defaultResource);
    fields("onLevelEnded", _onLevelEnded);
    fields("startResourceAnimation", _startResourceAnimation);
    fields("coinsToAward", _coinsToAward);
    fields("subscribeWhileEnabled", _subscribeWhileEnabled);
}

void RewardsGiver::Awake() {
    _resource = _defaultResource;
}

void RewardsGiver::OnEnable() {
    if (_subscribeWhileEnabled) {
        SubscribeProgress();
    }
    if (_onLevelEnded) {
        _onLevelEnded->Subscribe(*this, [this] { ResetLastResourceReceived(); });
    }
    if (_startResourceAnimation) {
        _startResourceAnimation->Subscribe(
            *this, [this](glm::vec2, int, SimpleEvent*) { ResetLastResourceReceived(); });
    }
}

void RewardsGiver::OnDisable() {
    UnsubscribeProgress();
    if (_onLevelEnded) {
        _onLevelEnded->Unsubscribe(*this);
    }
    if (_startResourceAnimation) {
        _startResourceAnimation->Unsubscribe(*this);
    }
}

void RewardsGiver::Activated() {
    UIBehaviour_Component::Activated();
    if (!_subscribeWhileEnabled) {
        SubscribeProgress();
    }
}

void RewardsGiver::Deactivated() {
    UIBehaviour_Component::Deactivated();
    if (!_subscribeWhileEnabled) {
        UnsubscribeProgress();
    }
}

void RewardsGiver::SubscribeProgress() {
    // A connection of 0 means not connected. Without this test a second call would overwrite the
    // first id, and that connection could no longer be ended.
    if (_particlesProgress && _progressConnection == 0) {
        _progressConnection = _particlesProgress->OnProgressChanged.Connect(
            *this, [this](int progress) { SetProgress(progress); });
    }
}

void RewardsGiver::UnsubscribeProgress() {
    if (_particlesProgress && _progressConnection != 0) {
        _particlesProgress->OnProgressChanged.Disconnect(_progressConnection);
    }
    _progressConnection = 0;
}

// Counts start low again in a new flight; if the last one ended at 10, the next reports up to 10
// would otherwise be ignored as no growth.
void RewardsGiver::ResetLastResourceReceived() {
    _lastReceived = 0;
    _amount = 0;
}

void RewardsGiver::SetProgress(int coinsAmount) {
    if (coinsAmount <= _lastReceived) {
        return;
    }
    // Reports of 3, 3 and 5 give increments of 3, none and 2.
    const int delta = coinsAmount - _lastReceived;
    _amount += delta;
    if (_coinsToAward) {
        _coinsToAward->SetValue(_coinsToAward->Value() - delta);
    }
    _transfer.Stop();
    _lastReceived = coinsAmount;
    _transfer = Transfer();
}

Routine RewardsGiver::Transfer() {
    int step = _amount;
    while (_amount > 0) {
        // Deducted before the resource is raised, with no suspension in between, so stopping the
        // routine at its await neither loses nor repeats coins.
        _amount -= step;
        if (_amount < 0) {
            step += _amount;
            _amount = 0;
        }
        if (_resource) {
            _resource->SetValue(_resource->Value() + step);
        }
        auto nextFrame = NextFrame();
        co_await nextFrame;
    }
}

}  // namespace tj

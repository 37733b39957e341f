/*
 * Moves an amount out of the coin balance and returns it in shares as particles land. Fly sets up
 * the counters and starts the particles, the progress signals drive CountIn and Finish, and a
 * non-zero _amount is what marks a flight as running. Awake must have connected those signals for
 * a flight to advance.
 */
#include "progression/shop/ui_coin_flight.h"

#include <algorithm>

#include "engine/render/particle_system.h"
#include "engine/scene/node.h"
#include "framework/storage/quorvel_game_data.h"
#include "framework/variables/variable_kinds.h"
#include "progression/economy/particles_progress.h"
#include "progression/economy/resource.h"

namespace tj {

void UI_CoinFlight::Describe(Fields& fields) {
    fields("particlesProgress", _particlesProgress);
    fields("coins", _coins);
    fields("coinsToAward", _coinsToAward);
    fields("wallet", _wallet);
    fields("maxParticles", _maxParticles);
}

void UI_CoinFlight::Awake() {
    if (_particlesProgress) {
        _particlesProgress->OnProgressChanged.Connect(*this, [this](int landed) { CountIn(landed); });
        _particlesProgress->OnProgressFinished.Connect(*this, [this] { Finish(); });
    }
}

void UI_CoinFlight::OnDestroy() {
    // Only the signals are dropped: coins that have not landed stay in _coinsToAward.
    if (_particlesProgress) {
        _particlesProgress->OnProgressChanged.DisconnectOwner(*this);
        _particlesProgress->OnProgressFinished.DisconnectOwner(*this);
    }
}

void UI_CoinFlight::Fly(int amount, glm::vec2 from, std::function<void()> onLanded) {
    if (Flying()) {
        Finish();
    }
    if (amount <= 0 || !_coins || !_particlesProgress) {
        if (onLanded) {
            onLanded();
        }
        return;
    }
    _amount = amount;
    _credited = 0;
    // With a limit of 40, 25 coins fly as 25 particles and 1000 as 40. The inner max keeps the
    // bounds valid for std::clamp and the divisor in CountIn above zero.
    _particles = std::clamp(amount, 1, std::max(1, _maxParticles));
    _onLanded = std::move(onLanded);
    _coins->SetValue(_coins->Value() - amount);
    if (_coinsToAward) {
        _coinsToAward->SetValue(_coinsToAward->Value() + amount);
    }
    if (_wallet) {
        _wallet->ForceSave();  // the balance and the coins in flight reach the disk together
    }
    auto* particles = _particlesProgress->Particles();
    if (particles != nullptr) {
        particles->GetNode().SetWorldPosition(from);
    }
    _particlesProgress->SetTotalParticles(_particles);
    _particlesProgress->SetResource(_coins.Get());
    if (particles != nullptr) {
        particles->Play();
    }
}

void UI_CoinFlight::CountIn(int landed) {
    if (!Flying()) {
        return;
    }
    // The share is computed from the running total, so rounding loses nothing: 100 coins on 40
    // particles give 2, 5, 7 after one, two, three landings and exactly 100 after the last. The
    // wide type keeps the product from overflowing.
    const int due =
        static_cast<int>(static_cast<long long>(_amount) * std::min(landed, _particles) / _particles);
    const int step = due - _credited;
    // A repeated or lower landing count pays nothing twice.
    if (step <= 0) {
        return;
    }
    _credited = due;
    _coins->SetValue(_coins->Value() + step);
    if (_coinsToAward) {
        _coinsToAward->SetValue(_coinsToAward->Value() - step);
    }
}

void UI_CoinFlight::Finish() {
    if (!Flying()) {
        return;
    }
    // Pays whatever is still owed, and must come before _amount is cleared, since CountIn ignores
    // calls without a flight.
    CountIn(_particles);
    _amount = 0;
    // The callback is moved out and the flight ended first, so the callback may start a new Fly
    // without its state being wiped here.
    auto landed = std::move(_onLanded);
    _onLanded = nullptr;
    if (landed) {
        landed();
    }
}

}  // namespace tj

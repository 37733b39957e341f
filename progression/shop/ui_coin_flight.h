#pragma once

#include <functional>
#include <glm/vec2.hpp>

#include "engine/scene/component.h"
#include "engine/scene/fields.h"

namespace tj {

class IntVariable;
class QuorvelGameData;
class Resource;
class UI_ParticlesProgress;

/// Flies coins that the player already owns into the counter: the amount leaves the balance for the coins
/// in flight in one save, and comes back bit by bit as the flight's coins land, so balance plus coins in
/// flight never changes and a game stopped mid-flight pays the rest at its next start. A large amount
/// flies as at most `maxParticles` coins, each carrying its share, so a pack of thousands still reads as a
/// shower and not a wall.
///
/// Data: `particlesProgress` (the flight; its own coins in flight must be left unset), `coins`,
/// `coinsToAward` (the coins in flight), `wallet` (the save that holds both), `maxParticles`.
class UI_CoinFlight final : public Component {
public:
    void Describe(Fields& fields) override;
    void Awake() override;
    void OnDestroy() override;

    /// Starts a flight from `from`; `onLanded` runs when the last coin is in (at once for no coins). A
    /// flight still running is finished first: its coins are counted in at once.
    void Fly(int amount, glm::vec2 from, std::function<void()> onLanded);
    [[nodiscard]] bool Flying() const { return _amount > 0; }

private:
    void CountIn(int landed);
    void Finish();

    Ref<UI_ParticlesProgress> _particlesProgress;
    Ref<Resource> _coins;
    Ref<IntVariable> _coinsToAward;
    Ref<QuorvelGameData> _wallet;
    int _maxParticles = 40;
    int _amount = 0;
    int _particles = 0;
    int _credited = 0;
    std::function<void()> _onLanded;
};

}  // namespace tj

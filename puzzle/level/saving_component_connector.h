#pragma once

#include <vector>

#include "engine/scene/asset.h"
#include "engine/scene/fields.h"

namespace tj {

class CommandsRegisteredVariable;
class GameStateVariable;

/// A saved level and its move list.
struct SavingComponent {
    Ref<GameStateVariable> gameState;
    Ref<CommandsRegisteredVariable> commandsRegistered;

    void Describe(Fields& fields);
};

/// Pairs each saved level with its move list.
///
/// Data: `savingComponents`, a list of {gameState, commandsRegistered}.
class SavingComponentConnector final : public Asset {
public:
    void Describe(Fields& fields) override;

    [[nodiscard]] const SavingComponent* GetComponentByState(const GameStateVariable& gameState) const;
    /// The move list paired with a saved level, or none.
    [[nodiscard]] CommandsRegisteredVariable* MovesOf(const GameStateVariable& gameState) const;

private:
    std::vector<SavingComponent> _savingComponents;
};

}  // namespace tj

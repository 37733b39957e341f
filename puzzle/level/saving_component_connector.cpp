/*
 * Looks up the move list that belongs to a saved level by searching a list of pairs set in the
 * data.
 */
#include "puzzle/level/saving_component_connector.h"

#include "puzzle/level/game_state_variable.h"
#include "puzzle/undo/commands_registered_variable.h"

namespace tj {

void SavingComponent::Describe(Fields& fields) {
    fields("gameState", gameState);
    fields("commandsRegistered", commandsRegistered);
}

void SavingComponentConnector::Describe(Fields& fields) {
    fields("savingComponents", _savingComponents);
}

const SavingComponent* SavingComponentConnector::GetComponentByState(
    const GameStateVariable& gameState) const {
    // Records are compared by address, so two with equal contents stay apart. The first match
    // wins, and a record listed twice would use its earlier pair.
    for (const auto& component : _savingComponents) {
        if (component.gameState.Get() == &gameState) {
            return &component;
        }
    }
    return nullptr;
}

CommandsRegisteredVariable* SavingComponentConnector::MovesOf(const GameStateVariable& gameState) const {
    const auto* component = GetComponentByState(gameState);
    return component != nullptr ? component->commandsRegistered.Get() : nullptr;
}

}  // namespace tj

#pragma once

#include <vector>

#include "framework/events/event_assets.h"
#include "framework/variables/persistent_variable.h"
#include "puzzle/model/save_command.h"

namespace tj {

/// The saved move list beside a saved level: the undo history in stored form, the most recent move first.
class CommandsRegisteredVariable final
    : public ReactiveVariable_CustomSerialized<std::vector<SaveCommand>,
                                               CustomSerializer_JSON_Rich<std::vector<SaveCommand>>> {};

/// The undo stack changed; it carries the whole stack in stored form.
class CommandsRegisteredModifiedEvent final : public GenericEvent<const std::vector<SaveCommand>&> {};
/// Undos used in the level on the board.
class UndosRemainingModifiedEvent final : public GenericEvent<int> {};

}  // namespace tj

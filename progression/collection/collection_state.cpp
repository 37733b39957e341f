/*
 * Turns tab names into states and back, and lets both data and calls set the current tab by name.
 */
#include "progression/collection/collection_state.h"

#include <string>

namespace tj {

std::optional<CollectionStates> ParseCollectionState(std::string_view name) {
    // Matching goes through CollectionStateName, so both directions agree; a new state must join
    // this list, the switch below and the names in Describe.
    for (CollectionStates state :
         {CollectionStates::Balls, CollectionStates::Bottles, CollectionStates::Themes}) {
        if (name == CollectionStateName(state)) {
            return state;
        }
    }
    return std::nullopt;
}

const char* CollectionStateName(CollectionStates state) {
    switch (state) {
        case CollectionStates::Balls:
            return "Balls";
        case CollectionStates::Bottles:
            return "Bottles";
        case CollectionStates::Themes:
            return "Themes";
    }
    return "";
}

void CollectionStateVariable::Describe(Fields& fields) {
    CollectionStates initial = Value();
    fields.Enum("default", initial,
                {{"Balls", CollectionStates::Balls},
                 {"Bottles", CollectionStates::Bottles},
                 {"Themes", CollectionStates::Themes}});
    // Only the read mode writes the value back; in any other mode the variable is not set here, so
    // describing it does not disturb its current tab.
    if (fields.GetMode() == Fields::Mode::Read) {
        ReactiveVariable<CollectionStates>::SetValue(initial);
    }
    fields.Call("SetValue", [this](const std::string& name) { SetValue(std::string_view(name)); });
}

void CollectionStateVariable::SetValue(std::string_view collectionState) {
    if (auto state = ParseCollectionState(collectionState)) {
        ReactiveVariable<CollectionStates>::SetValue(*state);
    }
}

}  // namespace tj

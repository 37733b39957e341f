#pragma once

#include <optional>
#include <string_view>

#include "framework/variables/reactive_variable.h"

namespace tj {

/// The collection's tabs. `Themes` is the backgrounds tab.
enum class CollectionStates { Balls = 0, Bottles = 1, Themes = 2 };

/// The tab's name as the tab buttons give it ("Balls", "Bottles", "Themes"; exact case); none for any other.
[[nodiscard]] std::optional<CollectionStates> ParseCollectionState(std::string_view name);
[[nodiscard]] const char* CollectionStateName(CollectionStates state);

/// The collection's current tab, in memory only, so every run opens on the default tab. The tab buttons
/// set it by name (`CollectionTab.SetValue(Themes)`); a name that is not a tab changes nothing, and a known
/// one notifies even when it is the current tab.
///
/// Data: `default`. Calls: `SetValue(name)`.
class CollectionStateVariable final : public ReactiveVariable<CollectionStates> {
public:
    void Describe(Fields& fields) override;
    void SetValue(std::string_view collectionState);
    using ReactiveVariable<CollectionStates>::SetValue;
};

}  // namespace tj

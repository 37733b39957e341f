#pragma once

#include <string>
#include <string_view>

#include "framework/remote/configurable.h"
#include "puzzle/levels/level_records.h"

namespace tj {

/// The stored text of the override levels: {"overwroteLevels":[{"Level","Seed","Bottles"}]}.
struct OverwroteLevelsSerializer {
    [[nodiscard]] std::string Serialize(const OverwroteLevels& value) const;
    [[nodiscard]] OverwroteLevels Deserialize(std::string_view text) const;
};

/// The levels that remote configuration puts in place of catalogue levels. It reads its remote value (named
/// `configName`) when it is enabled and after every fetch; an empty or unreadable text keeps the list it has.
/// A lookup uses an override only when it passes the level rules.
class LevelsConfigurable final
    : public ConfigurableRecordVariable<OverwroteLevels, OverwroteLevelsSerializer> {};

}  // namespace tj

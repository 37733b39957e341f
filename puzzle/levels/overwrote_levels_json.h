#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "puzzle/levels/level_records.h"

namespace tj {

/// Reads the remote override list, {"overwroteLevels":[{"Level","Seed","Bottles"}]}. Nothing comes back for
/// an empty or unreadable text, so the caller keeps the list it has.
[[nodiscard]] std::optional<OverwroteLevels> ParseOverwroteLevels(std::string_view text);

/// The same list as compact JSON, the form it is stored in.
[[nodiscard]] std::string OverwroteLevelsToText(const OverwroteLevels& levels);

}  // namespace tj

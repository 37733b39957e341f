#pragma once

#include <span>
#include <string_view>

#include "tools/soundgen/recipe.h"

namespace tj::soundgen {

/// Every sound the game plays, by the name its code and data use, in a fixed order.
[[nodiscard]] std::span<const Recipe> Catalogue();

/// The recipe of that name, or null.
[[nodiscard]] const Recipe* FindRecipe(std::string_view name);

}  // namespace tj::soundgen

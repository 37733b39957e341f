#pragma once

#include <string>

#include "framework/localization/text_case.h"

namespace tj {

class World;

/// Whether a localisation handler answers on the bus.
[[nodiscard]] bool LocalizationEnabled(World& world);
/// The key's text through the bus, in the case asked; the key itself when nothing answers.
[[nodiscard]] std::string LocalizeOnBus(World& world, const std::string& key,
                                        TextCase textCase = TextCase::AsIs);

}  // namespace tj

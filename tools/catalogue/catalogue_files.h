#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "puzzle/levels/catalogue_cipher.h"

namespace tj::catalogue {

/// The two key pairs of the catalogue asset, read from its settings file.
[[nodiscard]] std::optional<CatalogueCipher> ReadCipher(const std::string& settingsPath, std::string& error);

[[nodiscard]] std::optional<std::vector<std::uint8_t>> ReadBytes(const std::string& path);
[[nodiscard]] bool WriteBytes(const std::string& path, const std::vector<std::uint8_t>& bytes);

/// Deciphers the asset into its text; the error says why not.
[[nodiscard]] std::optional<std::string> ReadCatalogueText(const std::string& assetPath,
                                                           const std::string& settingsPath,
                                                           std::string& error);

}  // namespace tj::catalogue

#pragma once

#include <filesystem>
#include <string>

namespace tj {

class World;

namespace testing {

/// Loads every data file the gameplay screen needs (the app's screens and systems, the puzzle's and the
/// board's data) after `firstYaml`, the test's own assets; an asset two files both declare is taken once,
/// the first time.
void LoadGameplayData(World& world, const std::filesystem::path& sourceAssets, const std::string& firstYaml);
/// Adds every prefab under the assets' prefab folder, by its path without the extension.
void AddAllPrefabs(World& world, const std::filesystem::path& sourceAssets);

}  // namespace testing
}  // namespace tj

/*
 * Feeds a world the game's own YAML: data assets merged by name into one document that is loaded
 * in a single call, and prefabs added one at a time.
 */
#include "tests/board/game_data.h"

#include <algorithm>
#include <set>
#include <vector>

#include "engine/data/data_node.h"
#include "engine/scene/world.h"

namespace tj::testing {

void LoadGameplayData(World& world, const std::filesystem::path& sourceAssets, const std::string& firstYaml) {
    DataNode all = DataNode::List();
    std::set<std::string> names;
    const auto take = [&](const DataNode& document) {
        for (const auto& item : document.Items()) {
            // insert().second is true only for a name not seen before, so the first declaration
            // wins. As firstYaml is taken before the folders, a test can replace a game asset by
            // declaring its name.
            if (names.insert(item.At("name").Text()).second) {
                all.Push(item);
            }
        }
    };
    take(ReadDataText(firstYaml, "test_assets.yaml"));
    for (const char* folder : {"app", "puzzle", "board"}) {
        std::vector<std::filesystem::path> files;
        for (const auto& entry : std::filesystem::directory_iterator(sourceAssets / "data" / folder)) {
            // The start-up's initializer is the app's; these tests bring the systems up themselves.
            if (entry.path().filename() != "startup.yaml") {
                files.push_back(entry.path());
            }
        }
        // directory_iterator promises no order; sorting keeps the winner among duplicates the same
        // on every machine.
        std::sort(files.begin(), files.end());
        for (const auto& file : files) {
            take(ReadDataFile(file));
        }
    }
    world.Assets().LoadDocument(all);
}

void AddAllPrefabs(World& world, const std::filesystem::path& sourceAssets) {
    const auto root = sourceAssets / "prefabs";
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        if (entry.path().extension() == ".yaml") {
            // For example, prefabs/board/gameplay.yaml becomes "board/gameplay", with forward
            // slashes on every platform.
            auto name = std::filesystem::relative(entry.path(), root).replace_extension().generic_string();
            world.Assets().AddPrefab(name, ReadDataFile(entry.path()));
        }
    }
}

}  // namespace tj::testing

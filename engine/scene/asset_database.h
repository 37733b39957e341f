#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/data/data_node.h"
#include "engine/scene/asset.h"

namespace tj {

class World;

/// Every data asset of the game, by name. Files under `data/` hold lists of assets
/// (`- type: IntVariable` / `name: Coins` / fields...); they load in path order, all are created before any
/// is read, all read before any binds, and all bound before any is enabled, so assets may point at each
/// other freely. Prefabs (`prefabs/<name>.yaml`) are node trees kept as data and instanced on demand.
class AssetDatabase {
public:
    explicit AssetDatabase(World& world) : _world(world) {}
    ~AssetDatabase();

    /// Loads every data file found under `<root>/data` of each root (the first root that has a relative path
    /// wins), then the prefabs. Throws a DataError with file and line on the first bad entry.
    void Load(const std::vector<std::filesystem::path>& roots);
    /// Loads assets from one document (tests; code-built content).
    void LoadDocument(const DataNode& document);
    /// Tells every asset, newest first, that the game is ending (once; the destructor does it otherwise).
    void DisableAll();
    /// Adds an asset made in code.
    Asset& Add(std::unique_ptr<Asset> asset, const std::string& name);

    [[nodiscard]] Asset* Find(const std::string& name) const;
    template <typename T>
    [[nodiscard]] T* Find(const std::string& name) const {
        return dynamic_cast<T*>(Find(name));
    }
    template <typename T>
    [[nodiscard]] T& Get(const std::string& name) const {
        if (auto* found = Find<T>(name)) {
            return *found;
        }
        throw DataError({}, "no asset named '" + name + "' of the expected type");
    }
    template <typename T>
    [[nodiscard]] std::vector<T*> All() const {
        std::vector<T*> out;
        for (const auto& asset : _order) {
            if (auto* typed = dynamic_cast<T*>(asset)) {
                out.push_back(typed);
            }
        }
        return out;
    }

    [[nodiscard]] const DataNode* Prefab(const std::string& name) const;
    void AddPrefab(const std::string& name, DataNode tree);
    [[nodiscard]] std::vector<std::string> PrefabNames() const;

private:
    World& _world;
    std::map<std::string, std::unique_ptr<Asset>> _assets;
    std::vector<Asset*> _order;
    std::map<std::string, DataNode> _prefabs;
    bool _disabled = false;
};

}  // namespace tj

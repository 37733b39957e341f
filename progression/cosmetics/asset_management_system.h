#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/signal.h"
#include "engine/render/sprites.h"
#include "engine/routine/task.h"
#include "framework/systems/quorvel_system.h"

namespace tj {

class ContentSource;
class IntVariable;

/// The art loader's configuration (`GameConfig_AssetManagement`): how long art without owners stays in
/// memory, a prefix for every address, the base addresses shipped with the game, and which built-in picture
/// each shipped address is ("Backgrounds/3[2]" is `backgrounds/forest/home`).
class QuorvelGameConfig_AssetManagement final : public Asset {
public:
    struct BuiltIn {
        std::string address;
        SpriteRef sprite;
        void Describe(Fields& fields) {
            fields("address", address);
            fields("sprite", sprite);
        }
    };
    void Describe(Fields& fields) override {
        fields("defaultCacheTime", defaultCacheTime);
        fields("pathPrefix", pathPrefix);
        fields("assetsInResources", assetsInResources);
        fields("builtIn", builtIn);
    }
    int defaultCacheTime = 10;
    std::string pathPrefix;
    std::vector<std::string> assetsInResources;
    std::vector<BuiltIn> builtIn;
};

/// One picture in memory and the owners holding it. It is dropped `cacheTime` seconds after its last owner
/// let go, unless an owner comes back first.
struct AssetInMemory {
    std::string path;
    const Sprite* asset = nullptr;
    std::vector<const void*> references;  // owners by identity; a sub-picture's owner is its sibling
    Routine unload;
    int cacheTime = 10;
    double cacheTimeLeft = 0;
    bool loading = false;
    Signal<> objectChanged;

    [[nodiscard]] bool HasReference(const void* owner) const;
    void AddReference(const void* owner);
    void RemoveReference(const void* owner);
};

/// Art by address, counted by owner. Shipped art comes from the game's own pictures; any other address is
/// downloadable content, fetched once from the content source (a folder or a web address) and then read
/// from the local copy. An address is a relative path: one that is absolute or climbs with ".." is a failed
/// load and never reaches the source. Two loads of one address share one entry and one fetch; an unload
/// that waits out the cache time drops only the entry it was started for.
///
/// Data: `currentLevel`, and the configurable system's fields.
class AssetManagementSystem final : public QuorvelSystem_Configurable<QuorvelGameConfig_AssetManagement> {
public:
    AssetManagementSystem();
    ~AssetManagementSystem() override;
    void Describe(Fields& fields) override;
    void Initialize() override;

    /// The source of downloadable content; the game's own is made from the settings on first use.
    void SetContentSource(std::shared_ptr<ContentSource> source);
    [[nodiscard]] ContentSource* Source();

    /// Loads for `from`; none when nothing could be loaded (a failed load is not kept).
    Task<AssetInMemory*> LoadAssetAsync(std::string path, const Trackable* from, bool forceReload = false,
                                        int cacheTime = -1);
    /// Makes sure the content of `path` is here, reporting progress 0..1; true once it is (at once for
    /// shipped art).
    Task<bool> DownloadDependencies(std::string path, std::function<void(float)> onProgressChanged);
    void UnloadAsset(const std::string& path, const void* from, bool instant = false);

    [[nodiscard]] AssetInMemory* InMemory(const std::string& path) const;
    [[nodiscard]] std::size_t InMemoryCount() const { return _inMemory.size(); }
    [[nodiscard]] std::string Prefixed(const std::string& address);
    [[nodiscard]] bool IsInResources(const std::string& path);

    /// "Backgrounds/3[2]" is base "Backgrounds/3" and index "2"; without "[" the index is none.
    static void ExtractIndexedPath(const std::string& path, std::string& basePath,
                                   std::optional<std::string>& index);
    /// A relative address without a step up.
    [[nodiscard]] static bool IsSafeAddress(const std::string& address);

private:
    std::shared_ptr<AssetInMemory> LoadBuiltIn(const std::string& path, const Trackable* from, int cacheTime);
    Routine StartUnloadAsset(std::string path, std::shared_ptr<AssetInMemory> entry, bool instant);
    void Remove(const std::string& path, const std::shared_ptr<AssetInMemory>& entry);

    Ref<IntVariable> _currentLevel;
    std::map<std::string, std::shared_ptr<AssetInMemory>> _inMemory;
    std::shared_ptr<ContentSource> _source;
    std::map<std::string, std::shared_ptr<std::optional<bool>>> _downloads;  // fetches under way, by file
    int _nr = 0;
};

/// Loads the picture at `address` for `from` through the system: its content is downloaded first when it is
/// downloadable, reporting progress; none when it cannot be had.
Task<const Sprite*> InjectSprite(AssetManagementSystem& system, std::string address, const Trackable* from,
                                 std::function<void(float)> onProgressChanged = {});

}  // namespace tj

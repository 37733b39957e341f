/*
 * Fetches cosmetic art, loads it and keeps it in a table by path, together with the owners that
 * use it. A caller normally goes through InjectSprite, which prefixes the address, brings the file
 * to the device and then loads it, recording the caller as an owner. Pictures listed in the
 * configuration come from the game itself and skip the fetch. UnloadAsset takes an owner away, and
 * once none is left a countdown removes the entry unless a new owner turns up. Loads and unloads
 * must use the same prefixed path and the same owner.
 */
#include "progression/cosmetics/asset_management_system.h"

#include <fmt/format.h>
#include <algorithm>

#include "engine/render/bitmap.h"
#include "engine/routine/scheduler.h"
#include "engine/scene/world.h"
#include "framework/variables/variable_kinds.h"
#include "platform/platform_services.h"
#include "platform/settings/settings.h"
#include "progression/cosmetics/content_source.h"
#include "progression/economy/economy_log.h"

namespace tj {

bool AssetInMemory::HasReference(const void* owner) const {
    return std::find(references.begin(), references.end(), owner) != references.end();
}

// An owner is listed once however often it asks, so one RemoveReference releases it; this is not a
// count of loads.
void AssetInMemory::AddReference(const void* owner) {
    if (!HasReference(owner)) {
        references.push_back(owner);
    }
}

void AssetInMemory::RemoveReference(const void* owner) {
    std::erase(references, owner);
}

AssetManagementSystem::AssetManagementSystem() : QuorvelSystem_Configurable("GameConfig_AssetManagement") {}
AssetManagementSystem::~AssetManagementSystem() = default;

void AssetManagementSystem::Describe(Fields& fields) {
    QuorvelSystem_Configurable::Describe(fields);
    fields("currentLevel", _currentLevel);
}

void AssetManagementSystem::Initialize() {
    QuorvelSystem::Initialize();
    MarkInitialized(SystemInitializationStatus::Ok);
}

void AssetManagementSystem::SetContentSource(std::shared_ptr<ContentSource> source) {
    _source = std::move(source);
}

// Made on first need and then kept; a source given through SetContentSource beforehand is used
// instead. While there is none, each call looks at the settings again. A web address also needs
// the platform services, without which the result stays null.
ContentSource* AssetManagementSystem::Source() {
    if (!_source) {
        // The game's own: `content.source` names a folder or a web address; empty: nothing is downloadable.
        auto* settings = GetWorld().Find<Settings>();
        auto* platform = GetWorld().Find<PlatformServices>();
        const std::string where = settings != nullptr && settings->Has("content.source")
                                      ? settings->Text("content.source")
                                      : std::string();
        if (where.starts_with("http://") || where.starts_with("https://")) {
            if (platform != nullptr) {
                _source = std::make_shared<WebContentSource>(platform->Http(), where,
                                                             platform->DataPath() / "content");
            }
        } else if (!where.empty()) {
            _source = std::make_shared<FolderContentSource>(where);
        }
    }
    return _source.get();
}

// Adds the prefix on every call, so a path that already has it must not be passed in again.
std::string AssetManagementSystem::Prefixed(const std::string& address) {
    return (Config() != nullptr ? Config()->pathPrefix : std::string()) + address;
}

bool AssetManagementSystem::IsInResources(const std::string& path) {
    if (Config() == nullptr) {
        return false;
    }
    const auto& list = Config()->assetsInResources;
    return std::find(list.begin(), list.end(), path) != list.end();
}

// "Backgrounds/3[1]" gives the base "Backgrounds/3" and the index "1"; "Backgrounds/3" gives
// itself and no index. The last character is dropped as the closing bracket without being looked
// at, and "a[" gives an index that is present but empty.
void AssetManagementSystem::ExtractIndexedPath(const std::string& path, std::string& basePath,
                                               std::optional<std::string>& index) {
    const auto open = path.find('[');
    if (open == std::string::npos) {
        basePath = path;
        index.reset();
        return;
    }
    basePath = path.substr(0, open);
    auto rest = path.substr(open + 1);
    if (!rest.empty()) {
        rest.pop_back();
    }
    index = rest;
}

// Accepts relative addresses with forward slashes only, since they are turned into content files.
// A colon is refused anywhere, which rules out drive letters and URL schemes. Only a whole part
// ".." is refused: "a/../b" fails, "a..b" passes.
bool AssetManagementSystem::IsSafeAddress(const std::string& address) {
    if (address.empty() || address.front() == '/' || address.front() == '\\' ||
        address.find(':') != std::string::npos) {
        return false;
    }
    for (const auto& part : std::filesystem::path(address)) {
        if (part == "..") {
            return false;
        }
    }
    return address.find("\\") == std::string::npos;
}

// The pointer is borrowed from the table's entry, so do not keep it past an unload of that path.
AssetInMemory* AssetManagementSystem::InMemory(const std::string& path) const {
    auto found = _inMemory.find(path);
    return found == _inMemory.end() ? nullptr : found->second.get();
}

// Needs a configuration and a path not yet in memory, both of which LoadAssetAsync has checked; an
// address already loaded is skipped in the loop. Asking for "Backgrounds/3[1]" also loads
// "Backgrounds/3[0]" if it is listed, while asking for a path without an index loads that picture
// alone.
std::shared_ptr<AssetInMemory> AssetManagementSystem::LoadBuiltIn(const std::string& path,
                                                                  const Trackable* from, int cacheTime) {
    std::string base;
    std::optional<std::string> index;
    ExtractIndexedPath(path, base, index);
    std::shared_ptr<AssetInMemory> requested;
    std::vector<std::shared_ptr<AssetInMemory>> siblings;
    for (const auto& entry : Config()->builtIn) {
        std::string entryBase;
        std::optional<std::string> entryIndex;
        ExtractIndexedPath(entry.address, entryBase, entryIndex);
        if (entryBase != base || entry.sprite.Get() == nullptr || _inMemory.contains(entry.address)) {
            continue;
        }
        auto made = std::make_shared<AssetInMemory>();
        made->path = entry.address;
        made->asset = entry.sprite.Get();
        made->cacheTime = cacheTime;
        if (entry.address == path) {
            requested = made;
        } else if (index) {
            siblings.push_back(made);
        }
    }
    if (!requested) {
        AssetManagementLogger.Log(
            fmt::format("LoadAssetAsync finished for nr: {}. Path: {}. Result is null", _nr, path),
            LogSeverity::Error);
        return nullptr;
    }
    requested->AddReference(from);
    _inMemory[path] = requested;
    // Pictures shipped together stay together: the requested one holds its siblings.
    for (auto& sibling : siblings) {
        // The owner of a sibling is the requested entry itself, not the caller. UnloadAsset
        // searches for this same pointer to release the siblings later.
        sibling->AddReference(requested.get());
        _inMemory[sibling->path] = sibling;
    }
    AssetManagementLogger.Log(fmt::format("LoadAssetAsync finished for nr: {}. Path: {}.", _nr, path));
    return requested;
}

Task<AssetInMemory*> AssetManagementSystem::LoadAssetAsync(std::string path, const Trackable* from,
                                                           bool forceReload, int cacheTime) {
    ++_nr;
    AssetManagementLogger.Log(fmt::format("LoadAssetAsync START for nr: {} Path: {}", _nr, path));
    // A cache time of -1 stands for the configured default; other values are used as they are.
    const int effectiveCache =
        cacheTime == -1 && Config() != nullptr ? Config()->defaultCacheTime : cacheTime;
    if (!IsSafeAddress(path) || Config() == nullptr) {
        AssetManagementLogger.Log("Refused the address '" + path + "'", LogSeverity::Error);
        co_return nullptr;
    }
    // An entry that another owner still holds survives this and is returned by the lookup below.
    if (forceReload && _inMemory.contains(path)) {
        UnloadAsset(path, from, true);
    }
    if (auto found = _inMemory.find(path); found != _inMemory.end()) {
        // This copy of the shared pointer keeps the entry alive during the wait, even if the table
        // drops it.
        auto entry = found->second;
        entry->cacheTime = effectiveCache;
        // Adding an owner also calls off a pending unload, because its countdown checks the owners
        // every frame.
        entry->AddReference(from);
        if (entry->loading) {
            // A load already on its way: share it.
            auto shared = Until([entry] { return !entry->loading; });
            co_await shared;
        }
        AssetManagementLogger.Log("Return existing asset: " + path);
        co_return entry->asset != nullptr ? entry.get() : nullptr;
    }
    std::string base;
    std::optional<std::string> index;
    ExtractIndexedPath(path, base, index);
    // The list is checked by base path, so one listed base covers all its indexed pictures.
    if (IsInResources(base)) {
        co_return LoadBuiltIn(path, from, effectiveCache).get();
    }
    auto entry = std::make_shared<AssetInMemory>();
    entry->path = path;
    entry->cacheTime = effectiveCache;
    entry->loading = true;
    entry->AddReference(from);
    // In the table before the work starts, so another request for the path finds this entry
    // instead of loading it twice.
    _inMemory[path] = entry;
    auto* source = Source();
    auto* sprites = GetWorld().Find<Sprites>();
    const auto file = ContentFileOf(path);
    if (source != nullptr && sprites != nullptr) {
        // Reads only what is already on the device and fetches nothing; DownloadDependencies has
        // to bring the file first. An unreadable picture leaves the asset null and so ends like a
        // missing file.
        if (auto local = source->Local(file)) {
            try {
                entry->asset = &sprites->Add("content/" + path, LoadPng(*local));
            } catch (const std::exception& error) {
                AssetManagementLogger.Log(std::string("Unreadable content: ") + error.what(),
                                          LogSeverity::Error);
            }
        }
    }
    entry->loading = false;
    entry->objectChanged.Emit();
    AssetManagementLogger.Log(fmt::format("LoadAssetAsync finished for nr: {}. Path: {}. Result: {}", _nr,
                                          path, entry->asset != nullptr ? entry->asset->name : "null"));
    if (entry->asset == nullptr) {
        // A load without a result is a failed load, and is not kept.
        Remove(path, entry);
        co_return nullptr;
    }
    co_return entry.get();
}

Task<bool> AssetManagementSystem::DownloadDependencies(std::string path,
                                                       std::function<void(float)> onProgressChanged) {
    AssetManagementLogger.Log("DownloadDependencies: [path]= " + path);
    if (!IsSafeAddress(path)) {
        co_return false;
    }
    std::string base;
    std::optional<std::string> index;
    ExtractIndexedPath(path, base, index);
    if (IsInResources(path) || IsInResources(base)) {
        co_return true;
    }
    auto* source = Source();
    if (source == nullptr) {
        co_return false;
    }
    const auto file = ContentFileOf(path);
    if (source->Local(file)) {
        co_return true;
    }
    // A second ask while the file is on its way waits for the same fetch.
    auto& shared = _downloads[file];
    // The lookup has just created an empty slot if nobody is fetching this file, and that marks
    // the first asker.
    const bool first = !shared;
    if (first) {
        shared = std::make_shared<std::optional<bool>>();
    }
    // A copy is needed because the callback erases the map slot, after which the reference must
    // not be touched.
    auto done = shared;
    if (first) {
        // Only the first asker's progress callback reaches the fetch; later askers just wait for
        // the result.
        source->Fetch(file, *this, onProgressChanged, [this, file, done](bool ok) {
            *done = ok;
            // Clearing the slot lets a later request try again after a failure.
            _downloads.erase(file);
        });
    }
    // The source may have answered during the call to Fetch, in which case there is nothing to
    // wait for.
    if (!done->has_value()) {
        auto answered = Until([done] { return done->has_value(); });
        co_await answered;
    }
    co_return **done;
}

void AssetManagementSystem::UnloadAsset(const std::string& path, const void* from, bool instant) {
    auto found = _inMemory.find(path);
    // With no owners left an unload is already under way, and going on would restart its
    // countdown.
    if (found == _inMemory.end() || found->second->references.empty()) {
        return;
    }
    auto entry = found->second;
    entry->RemoveReference(from);
    if (!entry->references.empty()) {
        AssetManagementLogger.Log(
            fmt::format("Marked for unloading {}. RefCount: {}", path, entry->references.size()));
        return;
    }
    std::string base;
    std::optional<std::string> index;
    ExtractIndexedPath(path, base, index);
    if (index && IsInResources(base)) {
        // The names are collected first because unloading a sibling can erase it from the table,
        // which would upset a loop running over it. A sibling with another owner loses only the
        // reference held by this entry.
        std::vector<std::string> siblings;
        for (const auto& [other, held] : _inMemory) {
            if (held != entry && held->HasReference(entry.get())) {
                siblings.push_back(other);
            }
        }
        for (const auto& sibling : siblings) {
            UnloadAsset(sibling, entry.get(), instant);
        }
    }
    // Ends an earlier countdown, so an entry has no more than one running.
    entry->unload.Stop();
    entry->unload = StartUnloadAsset(path, entry, instant);
}

Routine AssetManagementSystem::StartUnloadAsset(std::string path, std::shared_ptr<AssetInMemory> entry,
                                                bool instant) {
    if (!instant) {
        const double start = GetWorld().Time();
        // With a start at 100 and a cache time of 30, the time left at 112 is 18, and the loop
        // ends on the first frame at 130 or later. A cache time of 0 does not wait at all.
        while (GetWorld().Time() < start + entry->cacheTime) {
            if (!entry->references.empty()) {
                co_return;
            }
            entry->cacheTimeLeft = start + entry->cacheTime - GetWorld().Time();
            auto nextFrame = NextFrame();
            co_await nextFrame;
        }
    }
    // Checked again because an owner may have been added during the last frame waited for.
    if (entry->references.empty()) {
        // Out of the table before listeners are told, so one that reloads the path does not get
        // the emptied entry.
        Remove(path, entry);
        entry->asset = nullptr;
        entry->objectChanged.Emit();
    }
}

void AssetManagementSystem::Remove(const std::string& path, const std::shared_ptr<AssetInMemory>& entry) {
    // Only the entry this unload was for: a newer load of the address keeps its own.
    if (auto found = _inMemory.find(path); found != _inMemory.end() && found->second == entry) {
        _inMemory.erase(found);
    }
}

// Takes the address without its prefix. On success the caller stays an owner until it calls
// UnloadAsset with the prefixed path; a failed download returns null before any reference is
// taken.
Task<const Sprite*> InjectSprite(AssetManagementSystem& system, std::string address, const Trackable* from,
                                 std::function<void(float)> onProgressChanged) {
    const auto path = system.Prefixed(address);
    auto download = system.DownloadDependencies(path, std::move(onProgressChanged));
    const bool here = co_await download;
    if (!here) {
        co_return nullptr;
    }
    auto load = system.LoadAssetAsync(path, from);
    auto* loaded = co_await load;
    co_return loaded != nullptr ? loaded->asset : nullptr;
}

}  // namespace tj

/*
 * Turns YAML files from several roots into live assets and stored prefab trees. Load merges the
 * data files into one list for LoadDocument, which goes over it in four passes: make, read, bind,
 * enable. _assets owns the objects and serves lookup by name, while _order holds plain pointers to
 * the same objects in creation order, for enumeration and for disabling in reverse. The two must
 * change together, which Add does.
 */
#include "engine/scene/asset_database.h"

#include <fmt/format.h>
#include <algorithm>

#include "engine/scene/fields.h"
#include "engine/scene/types.h"
#include "engine/scene/world.h"

namespace tj {
namespace {

/// Every file with the extension under `<root>/<folder>`, by relative path; the first root that has a path
/// wins.
std::map<std::string, std::filesystem::path> FilesUnder(const std::vector<std::filesystem::path>& roots,
                                                        const std::string& folder,
                                                        const std::string& extension) {
    std::map<std::string, std::filesystem::path> files;
    for (const auto& root : roots) {
        const auto base = root / folder;
        std::error_code error;
        if (!std::filesystem::is_directory(base, error)) {
            continue;
        }
        for (const auto& entry : std::filesystem::recursive_directory_iterator(base)) {
            if (entry.is_regular_file() && entry.path().extension() == extension) {
                // The key is the path below the folder without its extension:
                // `data/shop/items.yaml` becomes `shop/items`. Directory iteration has no
                // specified order, so the sorted map is what makes the load order repeatable.
                auto relative =
                    std::filesystem::relative(entry.path(), base).replace_extension().generic_string();
                files.try_emplace(relative, entry.path());
            }
        }
    }
    return files;
}

}  // namespace

void Asset::Describe(Fields&) {}

const std::string& Asset::TypeName() const {
    return Types::Global().NameOf(typeid(*this));
}

AssetDatabase::~AssetDatabase() {
    // Runs in the destructor's body, while _assets still holds the objects; the members are
    // destroyed afterwards.
    DisableAll();
}

void AssetDatabase::DisableAll() {
    if (_disabled) {
        return;
    }
    // Set before the loop, so an OnDisable that calls back into this method returns at once and no
    // asset is told twice.
    _disabled = true;
    for (auto it = _order.rbegin(); it != _order.rend(); ++it) {
        (*it)->OnDisable();
    }
}

void AssetDatabase::Load(const std::vector<std::filesystem::path>& roots) {
    // Merging first lets an asset refer to one from a later file, since binding starts only when
    // the whole list has been made.
    auto document = DataNode::List();
    for (const auto& [relative, path] : FilesUnder(roots, "data", ".yaml")) {
        auto file = ReadDataFile(path);
        if (file.IsNull()) {
            continue;
        }
        for (auto& item : file.Items()) {
            document.Push(std::move(item));
        }
    }
    LoadDocument(document);
    for (const auto& [relative, path] : FilesUnder(roots, "prefabs", ".yaml")) {
        AddPrefab(relative, ReadDataFile(path));
    }
}

void AssetDatabase::LoadDocument(const DataNode& document) {
    if (document.IsNull()) {
        return;
    }
    // Holds addresses of the document's entries, so the document must stay unchanged until the
    // last pass ends.
    std::vector<std::pair<Asset*, const DataNode*>> made;
    for (const auto& entry : document.Items()) {
        const auto& typeName = entry.At("type").Text();
        const auto& name = entry.At("name").Text();
        auto asset = Types::Global().MakeAsset(typeName);
        if (!asset) {
            throw entry.At("type").Error(fmt::format("unknown asset type '{}'", typeName));
        }
        // Checked before Add, which would replace the map entry and destroy the earlier asset
        // while _order still pointed at it.
        if (_assets.contains(name)) {
            throw entry.At("name").Error(fmt::format("a second asset named '{}'", name));
        }
        made.emplace_back(&Add(std::move(asset), name), &entry);
    }
    for (auto& [asset, data] : made) {
        auto reader = Fields::Reader(*data, _world, nullptr);
        asset->Describe(reader);
        // Needs the same reader that Describe just used, because the reader records which keys
        // were consumed.
        reader.CheckConsumed(data->At("type").Text());
    }
    for (auto& [asset, data] : made) {
        auto binder = Fields::Binder(*data, _world, nullptr);
        asset->Describe(binder);
    }
    for (auto& [asset, data] : made) {
        asset->OnEnable();
    }
}

Asset& AssetDatabase::Add(std::unique_ptr<Asset> asset, const std::string& name) {
    asset->_name = name;
    asset->_world = &_world;
    Asset& added = *asset;
    _assets[name] = std::move(asset);
    _order.push_back(&added);
    return added;
}

Asset* AssetDatabase::Find(const std::string& name) const {
    auto found = _assets.find(name);
    return found == _assets.end() ? nullptr : found->second.get();
}

// The pointer refers into the map, so adding other prefabs leaves it valid; adding one of the same
// name changes the tree it points at.
const DataNode* AssetDatabase::Prefab(const std::string& name) const {
    auto found = _prefabs.find(name);
    return found == _prefabs.end() ? nullptr : &found->second;
}

void AssetDatabase::AddPrefab(const std::string& name, DataNode tree) {
    _prefabs[name] = std::move(tree);
}

std::vector<std::string> AssetDatabase::PrefabNames() const {
    std::vector<std::string> names;
    for (const auto& [name, tree] : _prefabs) {
        names.push_back(name);
    }
    return names;
}

}  // namespace tj

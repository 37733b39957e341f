/*
 * Looks up registered factories by name, giving null for an unknown one, and maps C++ types back
 * to their names.
 */
#include "engine/scene/types.h"

#include "engine/scene/asset.h"
#include "engine/scene/component.h"

namespace tj {

std::unique_ptr<Component> Types::MakeComponent(const std::string& name) const {
    auto found = _components.find(name);
    return found == _components.end() ? nullptr : found->second();
}

std::unique_ptr<Asset> Types::MakeAsset(const std::string& name) const {
    auto found = _assets.find(name);
    return found == _assets.end() ? nullptr : found->second();
}

const std::string& Types::NameOf(const std::type_info& type) const {
    const auto key = std::type_index(type);
    if (auto found = _names.find(key); found != _names.end()) {
        return found->second;
    }
    // Stored so the returned reference outlives this call; entries of an unordered_map stay put
    // when it grows.
    auto [entry, added] = _unregistered.try_emplace(key, type.name());
    return entry->second;
}

Types& Types::Global() {
    static Types types;
    return types;
}

}  // namespace tj

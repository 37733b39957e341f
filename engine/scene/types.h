#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>

namespace tj {

class Asset;
class Component;

/// The registry of the component and asset types that data may name. Each folder of the game registers its
/// types in its `RegisterTypes` function; a type is known by one name, and that name is what scenes write.
class Types {
public:
    template <typename T>
    void Component(const std::string& name) {
        _components[name] = [] { return std::unique_ptr<tj::Component>(std::make_unique<T>()); };
        _names[std::type_index(typeid(T))] = name;
    }
    template <typename T>
    void Asset(const std::string& name) {
        _assets[name] = [] { return std::unique_ptr<tj::Asset>(std::make_unique<T>()); };
        _names[std::type_index(typeid(T))] = name;
    }

    [[nodiscard]] std::unique_ptr<tj::Component> MakeComponent(const std::string& name) const;
    [[nodiscard]] std::unique_ptr<tj::Asset> MakeAsset(const std::string& name) const;
    [[nodiscard]] bool HasComponent(const std::string& name) const { return _components.contains(name); }
    [[nodiscard]] bool HasAsset(const std::string& name) const { return _assets.contains(name); }
    /// The registered name of an object's dynamic type, or its C++ name when it was never registered.
    [[nodiscard]] const std::string& NameOf(const std::type_info& type) const;

    /// The process-wide registry (types are code, the same for every world).
    static Types& Global();

private:
    std::map<std::string, std::function<std::unique_ptr<tj::Component>()>> _components;
    std::map<std::string, std::function<std::unique_ptr<tj::Asset>()>> _assets;
    std::unordered_map<std::type_index, std::string> _names;
    mutable std::unordered_map<std::type_index, std::string> _unregistered;
};

}  // namespace tj

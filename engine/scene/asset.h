#pragma once

#include <string>

#include "engine/core/trackable.h"

namespace tj {

class Fields;
class World;

/// A named, shared data object (an event, a variable, a table, a screen state, a system). Data assets are
/// loaded from assets/data and enabled, in file order, before any scene exists; they live as long as the
/// world does.
class Asset : public Trackable {
public:
    ~Asset() override = default;
    virtual void Describe(Fields& fields);
    virtual void OnEnable() {}
    virtual void OnDisable() {}

    [[nodiscard]] const std::string& Name() const { return _name; }
    [[nodiscard]] World& GetWorld() const { return *_world; }
    [[nodiscard]] const std::string& TypeName() const;

private:
    friend class AssetDatabase;
    std::string _name;
    World* _world = nullptr;
};

}  // namespace tj

#pragma once

#include <string>

#include "engine/core/trackable.h"

namespace tj {

class Fields;
class Node;
class World;

/// A piece of behaviour on a node. The life cycle follows the data files' order and is the same on every
/// run: `Awake` once when created, `OnEnable` / `OnDisable` whenever it becomes (in)active in the tree,
/// `Start` once before its first update, `Update` every frame while active, `OnDestroy` once at the end of
/// the frame in which it was destroyed. A whole scene is created and enabled before any of it starts.
class Component : public Trackable {
public:
    ~Component() override = default;

    /// Lists the settings (read from data, cloned, checked) and the calls that data may bind.
    virtual void Describe(Fields& fields);

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update(float deltaSeconds) { (void)deltaSeconds; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    [[nodiscard]] Node& GetNode() const { return *_node; }
    [[nodiscard]] World& GetWorld() const;
    /// The registered type name ("Button"), as scenes write it.
    [[nodiscard]] const std::string& TypeName() const;

    [[nodiscard]] bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    /// Enabled, on a node that is active in the hierarchy, and not being destroyed.
    [[nodiscard]] bool IsActiveAndEnabled() const;

    /// Removes this component at the end of the frame.
    void Destroy();

private:
    friend class Node;
    friend class World;
    Node* _node = nullptr;
    bool _enabled = true;
    bool _awoken = false;
    bool _live = false;  // OnEnable delivered, OnDisable not yet
    bool _started = false;
    bool _destroying = false;
};

}  // namespace tj

#pragma once

#include <glm/mat3x3.hpp>
#include <glm/vec2.hpp>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/trackable.h"
#include "engine/scene/component.h"

namespace tj {

class World;

/// A named object in a scene tree, with a 2D transform and components. The tree owns its nodes; everything
/// else holds a `Ref`. Destroying a node waits for the end of the frame. A node is active in the hierarchy
/// when it and all its parents are active.
class Node final : public Trackable {
public:
    Node(World& world, std::string name);
    ~Node() override;
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    [[nodiscard]] const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    [[nodiscard]] World& GetWorld() const { return *_world; }

    // Activity.
    [[nodiscard]] bool ActiveSelf() const { return _active; }
    [[nodiscard]] bool ActiveInHierarchy() const;
    void SetActive(bool active);

    // Tree.
    [[nodiscard]] Node* Parent() const { return _parent; }
    [[nodiscard]] int ChildCount() const { return static_cast<int>(_children.size()); }
    [[nodiscard]] Node& Child(int index) const { return *_children.at(index); }
    [[nodiscard]] std::span<const std::unique_ptr<Node>> Children() const { return _children; }
    Node& AddChild(std::string name);
    /// Moves this node under `parent` (last sibling). With `keepWorldPosition` its place on screen stays.
    void SetParent(Node& parent, bool keepWorldPosition = true);
    [[nodiscard]] int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling() { SetSiblingIndex(INT32_MAX); }
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    /// A child by name, or a path "a/b/c" below this node; ".." steps up. Inactive children count too.
    [[nodiscard]] Node* Find(std::string_view path) const;
    /// The first node of this name anywhere below, depth first.
    [[nodiscard]] Node* FindDeep(std::string_view name) const;
    /// The scene root this node belongs to.
    [[nodiscard]] Node& Root();
    [[nodiscard]] std::string Path() const;
    [[nodiscard]] bool IsDescendantOf(const Node& other) const;

    // Transform: position, rotation in degrees (counter-clockwise) and scale, relative to the parent.
    [[nodiscard]] glm::vec2 LocalPosition() const { return _position; }
    void SetLocalPosition(glm::vec2 position);
    [[nodiscard]] float LocalRotation() const { return _rotation; }
    void SetLocalRotation(float degrees);
    [[nodiscard]] glm::vec2 LocalScale() const { return _scale; }
    void SetLocalScale(glm::vec2 scale);
    void SetLocalScale(float scale) { SetLocalScale(glm::vec2(scale)); }
    [[nodiscard]] glm::mat3 LocalMatrix() const;
    [[nodiscard]] const glm::mat3& WorldMatrix() const;
    [[nodiscard]] glm::vec2 WorldPosition() const;
    void SetWorldPosition(glm::vec2 position);
    [[nodiscard]] glm::vec2 LossyScale() const;
    [[nodiscard]] glm::vec2 TransformPoint(glm::vec2 local) const;
    [[nodiscard]] glm::vec2 InverseTransformPoint(glm::vec2 world) const;

    // Components.
    template <typename T, typename... Args>
    T& AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *component;
        Attach(std::move(component));
        return added;
    }
    /// Adds an already made component (as loading from data does).
    Component& Attach(std::unique_ptr<Component> component);
    [[nodiscard]] std::span<const std::unique_ptr<Component>> Components() const { return _components; }

    template <typename T>
    [[nodiscard]] T* GetComponent() const {
        for (const auto& component : _components) {
            if (auto* found = dynamic_cast<T*>(component.get());
                found != nullptr && !component->_destroying) {
                return found;
            }
        }
        return nullptr;
    }
    template <typename T>
    [[nodiscard]] T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !ActiveInHierarchy()) {
            return nullptr;
        }
        if (auto* found = GetComponent<T>()) {
            return found;
        }
        for (const auto& child : _children) {
            if (auto* found = child->GetComponentInChildren<T>(includeInactive)) {
                return found;
            }
        }
        return nullptr;
    }
    template <typename T>
    [[nodiscard]] T* GetComponentInParent() const {
        for (const Node* node = this; node != nullptr; node = node->_parent) {
            if (auto* found = node->GetComponent<T>()) {
                return found;
            }
        }
        return nullptr;
    }
    /// Every T at and below this node, depth first in tree order.
    template <typename T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = true) const {
        if (!includeInactive && !ActiveInHierarchy()) {
            return;
        }
        for (const auto& component : _components) {
            if (auto* found = dynamic_cast<T*>(component.get());
                found != nullptr && !component->_destroying) {
                out.push_back(found);
            }
        }
        for (const auto& child : _children) {
            child->GetComponentsInChildren(out, includeInactive);
        }
    }
    template <typename T>
    [[nodiscard]] std::vector<T*> GetComponentsInChildren(bool includeInactive = true) const {
        std::vector<T*> out;
        GetComponentsInChildren(out, includeInactive);
        return out;
    }

    /// Destroys this node and everything below it at the end of the frame.
    void Destroy();
    [[nodiscard]] bool IsDestroying() const { return _destroying; }

    /// A counter that rises whenever this node's transform or place in the tree changes; layout and drawing
    /// use it to skip work on frames where nothing moved.
    [[nodiscard]] std::uint64_t Revision() const { return _revision; }

private:
    friend class World;
    friend class Component;
    void MarkTransformDirty();
    void PropagateActive(bool wasActive);
    std::unique_ptr<Node> Detach();

    World* _world;
    std::string _name;
    Node* _parent = nullptr;
    std::vector<std::unique_ptr<Node>> _children;
    std::vector<std::unique_ptr<Component>> _components;
    glm::vec2 _position{0, 0};
    glm::vec2 _scale{1, 1};
    float _rotation = 0;
    bool _active = true;
    bool _destroying = false;
    mutable bool _matrixDirty = true;
    mutable glm::mat3 _worldMatrix{1};
    std::uint64_t _revision = 0;
};

}  // namespace tj

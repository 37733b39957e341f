/*
 * Keeps a tree of nodes, each with a 2D transform and components. A parent owns its children, and
 * a raw parent pointer leads back up. The transform setters store local values and mark the node
 * and everything below it dirty; WorldMatrix rebuilds its cached matrix when next asked. Activity
 * is worked out by walking up the parents, and a change in it goes to the world, which runs the
 * component callbacks. Moving a node takes ownership out of the old sibling list before the new
 * parent receives it.
 */
#include "engine/scene/node.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_inverse.hpp>
#include <glm/trigonometric.hpp>

#include "engine/scene/world.h"

namespace tj {

Node::Node(World& world, std::string name) : _world(&world), _name(std::move(name)) {}

// Left to themselves, the members would go in reverse order of declaration, which is components
// before children.
Node::~Node() {
    // Children first, then our components, so nothing below points at a half-destroyed parent.
    _children.clear();
    _components.clear();
}

bool Node::ActiveInHierarchy() const {
    for (const Node* node = this; node != nullptr; node = node->_parent) {
        if (!node->_active) {
            return false;
        }
    }
    return true;
}

void Node::SetActive(bool active) {
    if (_active == active) {
        return;
    }
    // Read before the flag changes, so PropagateActive can compare. Under an inactive parent both
    // readings are false and the world hears nothing.
    const bool wasActive = ActiveInHierarchy();
    _active = active;
    PropagateActive(wasActive);
}

void Node::PropagateActive(bool wasActive) {
    const bool nowActive = ActiveInHierarchy();
    if (wasActive != nowActive) {
        _world->OnActiveChanged(*this, nowActive);
    }
}

Node& Node::AddChild(std::string name) {
    auto child = std::make_unique<Node>(*_world, std::move(name));
    child->_parent = this;
    Node& added = *child;
    _children.push_back(std::move(child));
    _world->MarkChanged();
    return added;
}

// Hands ownership to the caller; dropping the result destroys the whole subtree. A scene root has
// no parent and gives null.
std::unique_ptr<Node> Node::Detach() {
    if (_parent == nullptr) {
        return nullptr;
    }
    auto& siblings = _parent->_children;
    auto found = std::find_if(siblings.begin(), siblings.end(),
                              [this](const auto& child) { return child.get() == this; });
    // Moved out first, so that erasing the slot doesn't delete the node.
    std::unique_ptr<Node> self = std::move(*found);
    siblings.erase(found);
    _parent = nullptr;
    return self;
}

void Node::SetParent(Node& parent, bool keepWorldPosition) {
    // Moving a node under itself or its own descendant would cut the subtree loose in a cycle.
    if (&parent == _parent || &parent == this || parent.IsDescendantOf(*this)) {
        return;
    }
    // Both are taken while the old parent still counts; after Detach they would describe another
    // place.
    const glm::mat3 world = WorldMatrix();
    const bool wasActive = ActiveInHierarchy();
    auto self = Detach();
    if (!self) {
        return;
    }
    _parent = &parent;
    parent._children.push_back(std::move(self));
    if (keepWorldPosition) {
        // Expresses the old world placement in the new parent's space: world (12, 3) under an
        // unrotated, unscaled parent at (10, 0) becomes local (2, 3). Only position, rotation and
        // scale are kept, so any skew is lost.
        const glm::mat3 local = glm::inverse(parent.WorldMatrix()) * world;
        _position = {local[2][0], local[2][1]};
        const float sx = std::sqrt(local[0][0] * local[0][0] + local[0][1] * local[0][1]);
        const float sy = std::sqrt(local[1][0] * local[1][0] + local[1][1] * local[1][1]);
        _rotation = glm::degrees(std::atan2(local[0][1], local[0][0]));
        // Lengths can't show mirroring, but a negative determinant does, and the flip is then put
        // on y. A local scale of (-1, 1) comes back as a rotation of 180 degrees with scale (1,
        // -1), which is the same matrix.
        const float determinant = local[0][0] * local[1][1] - local[0][1] * local[1][0];
        _scale = {sx, determinant < 0 ? -sy : sy};
    }
    MarkTransformDirty();
    PropagateActive(wasActive);
}

int Node::SiblingIndex() const {
    if (_parent == nullptr) {
        return 0;
    }
    const auto& siblings = _parent->_children;
    for (std::size_t i = 0; i < siblings.size(); ++i) {
        if (siblings[i].get() == this) {
            return static_cast<int>(i);
        }
    }
    return 0;
}

void Node::SetSiblingIndex(int index) {
    if (_parent == nullptr) {
        return;
    }
    auto& siblings = _parent->_children;
    const int current = SiblingIndex();
    // The list holds at least this node, so the range is valid, and INT32_MAX lands on the last
    // place.
    const int target = std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    if (current == target) {
        return;
    }
    auto self = std::move(siblings[current]);
    siblings.erase(siblings.begin() + current);
    // The target is the final index, counted after removal: moving a to 2 in a, b, c, d gives b,
    // c, a, d.
    siblings.insert(siblings.begin() + target, std::move(self));
    ++_revision;
    _world->MarkChanged();
}

// Walks one path part per round. An empty path gives this node, doubled slashes are skipped, and
// ".." at a root ends in null.
Node* Node::Find(std::string_view path) const {
    const Node* node = this;
    while (!path.empty() && node != nullptr) {
        const auto slash = path.find('/');
        const auto part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        if (part.empty() || part == ".") {
            continue;
        }
        if (part == "..") {
            node = node->_parent;
            continue;
        }
        const Node* next = nullptr;
        for (const auto& child : node->_children) {
            if (child->_name == part && !child->_destroying) {
                next = child.get();
                break;
            }
        }
        node = next;
    }
    return const_cast<Node*>(node);
}

// Checks all direct children before descending, so a direct child wins over a deeper match under
// an earlier sibling.
Node* Node::FindDeep(std::string_view name) const {
    for (const auto& child : _children) {
        if (child->_name == name && !child->_destroying) {
            return child.get();
        }
    }
    for (const auto& child : _children) {
        if (auto* found = child->FindDeep(name)) {
            return found;
        }
    }
    return nullptr;
}

Node& Node::Root() {
    Node* node = this;
    while (node->_parent != nullptr) {
        node = node->_parent;
    }
    return *node;
}

// The root's own name is left out: score under hud in a scene gives "/hud/score", and the root
// itself gives an empty string.
std::string Node::Path() const {
    if (_parent == nullptr) {
        return "";
    }
    return _parent->Path() + "/" + _name;
}

bool Node::IsDescendantOf(const Node& other) const {
    for (const Node* node = _parent; node != nullptr; node = node->_parent) {
        if (node == &other) {
            return true;
        }
    }
    return false;
}

void Node::SetLocalPosition(glm::vec2 position) {
    if (_position != position) {
        _position = position;
        MarkTransformDirty();
    }
}

void Node::SetLocalRotation(float degrees) {
    if (_rotation != degrees) {
        _rotation = degrees;
        MarkTransformDirty();
    }
}

void Node::SetLocalScale(glm::vec2 scale) {
    if (_scale != scale) {
        _scale = scale;
        MarkTransformDirty();
    }
}

glm::mat3 Node::LocalMatrix() const {
    const float radians = glm::radians(_rotation);
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    glm::mat3 m(1);
    m[0] = {c * _scale.x, s * _scale.x, 0};
    m[1] = {-s * _scale.y, c * _scale.y, 0};
    m[2] = {_position.x, _position.y, 1};
    return m;
}

// Asking the parent first cleans every ancestor too, so a clean node never sits below a dirty one.
const glm::mat3& Node::WorldMatrix() const {
    if (_matrixDirty) {
        _worldMatrix = _parent != nullptr ? _parent->WorldMatrix() * LocalMatrix() : LocalMatrix();
        _matrixDirty = false;
    }
    return _worldMatrix;
}

glm::vec2 Node::WorldPosition() const {
    const auto& m = WorldMatrix();
    return {m[2][0], m[2][1]};
}

void Node::SetWorldPosition(glm::vec2 position) {
    SetLocalPosition(_parent != nullptr ? _parent->InverseTransformPoint(position) : position);
}

// These are column lengths, so a mirrored axis still reads as positive.
glm::vec2 Node::LossyScale() const {
    const auto& m = WorldMatrix();
    return {std::sqrt(m[0][0] * m[0][0] + m[0][1] * m[0][1]),
            std::sqrt(m[1][0] * m[1][0] + m[1][1] * m[1][1])};
}

glm::vec2 Node::TransformPoint(glm::vec2 local) const {
    const glm::vec3 p = WorldMatrix() * glm::vec3(local, 1);
    return {p.x, p.y};
}

glm::vec2 Node::InverseTransformPoint(glm::vec2 world) const {
    const glm::vec3 p = glm::inverse(WorldMatrix()) * glm::vec3(world, 1);
    return {p.x, p.y};
}

// Goes down even through nodes that are already dirty, because their revisions must rise as well.
void Node::MarkTransformDirty() {
    ++_revision;
    _matrixDirty = true;
    for (const auto& child : _children) {
        child->MarkTransformDirty();
    }
    _world->MarkChanged();
}

Component& Node::Attach(std::unique_ptr<Component> component) {
    // Node and list entry are set before the world is told, since Awake may run inside that call
    // and look for its node or neighbours.
    component->_node = this;
    Component& attached = *component;
    _components.push_back(std::move(component));
    _world->OnComponentAttached(attached);
    return attached;
}

void Node::Destroy() {
    _world->QueueDestroy(*this);
}

}  // namespace tj

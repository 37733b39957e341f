/*
 * Works out a rectangle from its parent's box, its anchors, size delta and pivot. Boxes are
 * computed on each call, up through the parent Rects, so a new size shows at once. Position is
 * different: it lives in the node and is measured from `_reference`, the anchor point last
 * applied. After a change of anchors, pivot or parent size it is ApplyAnchors that moves the node
 * to match; the setters only mark the world as changed.
 */
#include "engine/ui/rect.h"

#include <glm/geometric.hpp>

#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"

namespace tj {

void Rect::Describe(Fields& fields) {
    fields("anchorMin", _anchorMin);
    fields("anchorMax", _anchorMax);
    fields("pivot", _pivot);
    fields("sizeDelta", _sizeDelta);
    // A copy keeps the reference its position is measured from, so it lands where the original is.
    if (fields.GetMode() == Fields::Mode::Capture || fields.GetMode() == Fields::Mode::Apply) {
        fields("reference", _reference);
    }
}

void Rect::OnEnable() {
    MarkDirty();
}

void Rect::OnDisable() {
    MarkDirty();
}

void Rect::SetAnchorMin(glm::vec2 anchor) {
    if (anchor != _anchorMin) {
        _anchorMin = anchor;
        MarkDirty();
    }
}

void Rect::SetAnchorMax(glm::vec2 anchor) {
    if (anchor != _anchorMax) {
        _anchorMax = anchor;
        MarkDirty();
    }
}

void Rect::SetAnchors(glm::vec2 min, glm::vec2 max) {
    SetAnchorMin(min);
    SetAnchorMax(max);
}

void Rect::SetPivot(glm::vec2 pivot) {
    if (pivot != _pivot) {
        _pivot = pivot;
        MarkDirty();
    }
}

void Rect::SetSizeDelta(glm::vec2 sizeDelta) {
    if (sizeDelta != _sizeDelta) {
        _sizeDelta = sizeDelta;
        MarkDirty();
    }
}

// Relative to the reference last applied, so the value holds steady while the parent resizes.
glm::vec2 Rect::AnchoredPosition() const {
    return GetNode().LocalPosition() - _reference;
}

void Rect::SetAnchoredPosition(glm::vec2 position) {
    GetNode().SetLocalPosition(_reference + position);
}

// The box is in the parent's own space, with the parent's pivot as origin.
Bounds Rect::ParentBounds() const {
    if (const Rect* parent = ParentRect()) {
        return parent->LocalBounds();
    }
    // A root canvas without a Rect of its own still spans the screen around its centre.
    const Node* parent = GetNode().Parent();
    if (const auto* canvas = parent != nullptr ? parent->GetComponent<Canvas>() : nullptr;
        canvas && canvas->IsRoot()) {
        return {-Canvas::kScreenSize * 0.5f, Canvas::kScreenSize * 0.5f};
    }
    return {};
}

bool Rect::FillsScreen() const {
    const auto* canvas = GetNode().GetComponent<Canvas>();
    return canvas != nullptr && canvas->IsRoot();
}

Bounds Rect::LocalBounds() const {
    glm::vec2 size;
    if (FillsScreen()) {
        size = Canvas::kScreenSize;
    } else {
        const Bounds parent = ParentBounds();
        // The anchors take a share of the parent and the delta is added: 400 wide with anchors
        // 0.25 and 0.75 and a delta of 20 gives 220. Equal anchors leave just the delta.
        size = parent.Size() * (_anchorMax - _anchorMin) + _sizeDelta;
    }
    // The origin is the pivot: 100 wide with pivot 0.25 runs from -25 to 75.
    return {-size * _pivot, size * (glm::vec2(1) - _pivot)};
}

glm::vec2 Rect::AnchorReference() const {
    if (FillsScreen()) {
        return GetNode().LocalPosition();
    }
    const Bounds parent = ParentBounds();
    const glm::vec2 low = parent.min + parent.Size() * _anchorMin;
    const glm::vec2 high = parent.min + parent.Size() * _anchorMax;
    // The pivot picks a point between the two anchors: in a parent from -200 to 200 with anchors
    // 0.25 and 0.75, pivot 0.5 gives 0 and pivot 1 gives 100.
    return low + (high - low) * _pivot;
}

// Moves the node by as much as the reference moved, keeping its anchored position: if the
// reference goes from 0 to 50, a node at 10 goes to 60. Returns whether anything changed.
bool Rect::ApplyAnchors() {
    const glm::vec2 reference = AnchorReference();
    if (reference == _reference) {
        return false;
    }
    Node& node = GetNode();
    node.SetLocalPosition(node.LocalPosition() + reference - _reference);
    _reference = reference;
    return true;
}

void Rect::SetSize(glm::vec2 size) {
    // Only the delta takes up the difference, so the anchors still follow the parent. With size
    // 220 and delta 20, asking for 250 sets the delta to 50.
    SetSizeDelta(_sizeDelta + size - Size());
}

void Rect::SetWidth(float width) {
    SetSize({width, Height()});
}

void Rect::SetHeight(float height) {
    SetSize({Width(), height});
}

void Rect::ScreenCorners(glm::vec2 corners[4]) const {
    const Bounds local = LocalBounds();
    const Node& node = GetNode();
    corners[0] = node.TransformPoint(local.min);
    corners[1] = node.TransformPoint({local.max.x, local.min.y});
    corners[2] = node.TransformPoint(local.max);
    corners[3] = node.TransformPoint({local.min.x, local.max.y});
}

Bounds Rect::ScreenBounds() const {
    glm::vec2 corners[4];
    ScreenCorners(corners);
    // Starts from a real corner, since starting at zero would stretch the box to the origin. For a
    // rotated Rect the box is larger than the Rect itself.
    Bounds box{corners[0], corners[0]};
    for (const auto& corner : corners) {
        box.min = glm::min(box.min, corner);
        box.max = glm::max(box.max, corner);
    }
    return box;
}

// The middle of the box, which differs from the node's position unless the pivot is centred.
glm::vec2 Rect::ScreenCenter() const {
    return GetNode().TransformPoint(LocalBounds().Center());
}

bool Rect::ContainsScreenPoint(glm::vec2 screen) const {
    // Tested in local space, so a rotated Rect is matched exactly, not by its ScreenBounds.
    return LocalBounds().Contains(ScreenToLocal(screen));
}

glm::vec2 Rect::ScreenToLocal(glm::vec2 screen) const {
    return GetNode().InverseTransformPoint(screen);
}

glm::vec2 Rect::LocalToScreen(glm::vec2 local) const {
    return GetNode().TransformPoint(local);
}

// Looks at the direct parent only; a node without a Rect in between ends the chain.
Rect* Rect::ParentRect() const {
    const Node* parent = GetNode().Parent();
    return parent != nullptr ? parent->GetComponent<Rect>() : nullptr;
}

Canvas* Rect::GetCanvas() const {
    return GetNode().GetComponentInParent<Canvas>();
}

void Rect::MarkDirty() {
    GetWorld().MarkChanged();
}

}  // namespace tj

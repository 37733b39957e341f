#pragma once

#include <glm/vec2.hpp>

#include "engine/scene/component.h"
#include "engine/ui/bounds.h"

namespace tj {

class Canvas;

/// The rectangle of a UI node, anchored in its parent's rectangle. `anchorMin` and `anchorMax` pick two
/// points of the parent's rectangle (0..1 of its width and height); the rectangle spans between them,
/// grown by `sizeDelta`. Equal anchors give a rectangle of size `sizeDelta` placed at that point; anchors
/// (0, 0) and (1, 1) with no size delta fill the parent. `pivot` (0..1 of the rectangle) is the node's
/// origin: it turns and scales about it, and the anchored position is the pivot's offset from where the
/// anchors place it.
///
/// The node's transform stays the one truth about where it is: the anchored position is read from and
/// written to the node's local position, and the node's `position` in scene data is the anchored position.
/// When the parent's rectangle changes size, the layout pass moves the node so its anchored position holds.
/// A node whose parent has no Rect is anchored in an empty rectangle at the parent's origin. UI node
/// positions are in screen units (1080 x 1920, y up), because a root canvas fills the screen.
class Rect final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    [[nodiscard]] glm::vec2 AnchorMin() const { return _anchorMin; }
    [[nodiscard]] glm::vec2 AnchorMax() const { return _anchorMax; }
    void SetAnchorMin(glm::vec2 anchor);
    void SetAnchorMax(glm::vec2 anchor);
    void SetAnchors(glm::vec2 min, glm::vec2 max);
    [[nodiscard]] glm::vec2 Pivot() const { return _pivot; }
    void SetPivot(glm::vec2 pivot);
    [[nodiscard]] glm::vec2 SizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(glm::vec2 sizeDelta);

    [[nodiscard]] glm::vec2 AnchoredPosition() const;
    void SetAnchoredPosition(glm::vec2 position);

    /// The rectangle in the node's own space, the pivot at the origin.
    [[nodiscard]] Bounds LocalBounds() const;
    [[nodiscard]] glm::vec2 Size() const { return LocalBounds().Size(); }
    [[nodiscard]] float Width() const { return Size().x; }
    [[nodiscard]] float Height() const { return Size().y; }
    /// Changes the size delta so that the rectangle gets this size with its current anchors.
    void SetSize(glm::vec2 size);
    void SetWidth(float width);
    void SetHeight(float height);

    /// The corners in screen units: bottom left, bottom right, top right, top left.
    void ScreenCorners(glm::vec2 corners[4]) const;
    /// The axis-aligned box around the corners, in screen units.
    [[nodiscard]] Bounds ScreenBounds() const;
    [[nodiscard]] glm::vec2 ScreenCenter() const;
    [[nodiscard]] bool ContainsScreenPoint(glm::vec2 screen) const;
    [[nodiscard]] glm::vec2 ScreenToLocal(glm::vec2 screen) const;
    [[nodiscard]] glm::vec2 LocalToScreen(glm::vec2 local) const;

    /// The Rect of the parent node, if it has one.
    [[nodiscard]] Rect* ParentRect() const;
    /// The nearest canvas at or above this node.
    [[nodiscard]] Canvas* GetCanvas() const;

    /// Moves the node so that its anchored position holds in the parent's current rectangle; the layout
    /// pass calls it top down. Returns whether the node moved.
    bool ApplyAnchors();
    /// Tells the world to lay out and draw again.
    void MarkDirty();

private:
    [[nodiscard]] glm::vec2 AnchorReference() const;
    [[nodiscard]] Bounds ParentBounds() const;
    /// A root canvas's Rect is the screen, whatever its anchors say.
    [[nodiscard]] bool FillsScreen() const;

    glm::vec2 _anchorMin{0.5f, 0.5f};
    glm::vec2 _anchorMax{0.5f, 0.5f};
    glm::vec2 _pivot{0.5f, 0.5f};
    glm::vec2 _sizeDelta{100, 100};
    // The anchor reference the node's local position is measured from; (0, 0) until the first layout, so
    // the scene's `position` becomes the anchored position.
    glm::vec2 _reference{0, 0};
};

}  // namespace tj

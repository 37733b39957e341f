#pragma once

#include <glm/vec2.hpp>
#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/edges.h"

namespace tj {

class Rect;

/// Places the active children of its node in a row (RowLayout, left to right) or a column (ColumnLayout,
/// top to bottom), inside its Rect less `padding`, `spacing` units apart.
/// `childAlignment` places the group as a whole when it is smaller than the space. With
/// `controlChildWidth` / `controlChildHeight` the layout sets the children's sizes: along the main axis
/// each keeps its own size unless `expandChildren` shares out the free space evenly; across it, a
/// controlled child stretches to the full space. With `fitContent` the node's own Rect grows or shrinks
/// along the main axis to hold its children (a scroll view's content). Children without a Rect, or with an
/// `ignoreLayout` LayoutIgnore component, are left alone.
class LinearLayout : public Component {
public:
    enum class Alignment {
        UpperLeft,
        UpperCenter,
        UpperRight,
        MiddleLeft,
        MiddleCenter,
        MiddleRight,
        LowerLeft,
        LowerCenter,
        LowerRight
    };

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    [[nodiscard]] float Spacing() const { return _spacing; }
    void SetSpacing(float spacing);
    [[nodiscard]] Edges Padding() const { return _padding; }
    void SetPadding(Edges padding);
    void SetChildAlignment(Alignment alignment);

    /// With `fitContent`, resizes the node to its children. The layout pass calls it children first.
    void Fit();
    /// Places the children now. The layout pass calls it parents first.
    void Arrange();
    /// The size the children need along both axes, padding included.
    [[nodiscard]] glm::vec2 ContentSize() const;

protected:
    explicit LinearLayout(bool vertical) : _vertical(vertical) {}

private:
    void MarkDirty();
    [[nodiscard]] std::vector<Rect*> LaidOutChildren() const;

    bool _vertical;
    Edges _padding;
    float _spacing = 0;
    Alignment _childAlignment = Alignment::UpperLeft;
    bool _controlChildWidth = false;
    bool _controlChildHeight = false;
    bool _expandChildren = false;
    bool _fitContent = false;
};

class RowLayout final : public LinearLayout {
public:
    RowLayout() : LinearLayout(false) {}
};

class ColumnLayout final : public LinearLayout {
public:
    ColumnLayout() : LinearLayout(true) {}
};

/// Marks a child that a row or column layout leaves where it is (a badge over a button).
class LayoutIgnore final : public Component {};

}  // namespace tj

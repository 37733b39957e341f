/*
 * Lines up the Rects of a node's children along one axis, the other being the cross axis. Setters
 * and enabling only mark the world as changed; the work is done in Fit and Arrange, which choose
 * children through the same LaidOutChildren. Fit sizes the node from its children, and Arrange
 * then places the children within that size, so Fit has to come first for the result to agree.
 */
#include "engine/ui/layout.h"

#include <algorithm>

#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/rect.h"

namespace tj {

void LinearLayout::Describe(Fields& fields) {
    fields("padding", _padding);
    fields("spacing", _spacing);
    fields.Enum("childAlignment", _childAlignment,
                {{"upperLeft", Alignment::UpperLeft},
                 {"upperCenter", Alignment::UpperCenter},
                 {"upperRight", Alignment::UpperRight},
                 {"middleLeft", Alignment::MiddleLeft},
                 {"middleCenter", Alignment::MiddleCenter},
                 {"middleRight", Alignment::MiddleRight},
                 {"lowerLeft", Alignment::LowerLeft},
                 {"lowerCenter", Alignment::LowerCenter},
                 {"lowerRight", Alignment::LowerRight}});
    fields("controlChildWidth", _controlChildWidth);
    fields("controlChildHeight", _controlChildHeight);
    fields("expandChildren", _expandChildren);
    fields("fitContent", _fitContent);
}

void LinearLayout::OnEnable() {
    MarkDirty();
}

void LinearLayout::OnDisable() {
    MarkDirty();
}

void LinearLayout::SetSpacing(float spacing) {
    _spacing = spacing;
    MarkDirty();
}

void LinearLayout::SetPadding(Edges padding) {
    _padding = padding;
    MarkDirty();
}

void LinearLayout::SetChildAlignment(Alignment alignment) {
    _childAlignment = alignment;
    MarkDirty();
}

void LinearLayout::MarkDirty() {
    GetWorld().MarkChanged();
}

// Keeps the node's child order, which becomes the order on screen. Children left out take neither
// space nor spacing, so the others close up.
std::vector<Rect*> LinearLayout::LaidOutChildren() const {
    std::vector<Rect*> children;
    for (const auto& child : GetNode().Children()) {
        if (!child->ActiveSelf() || child->IsDestroying() || child->GetComponent<LayoutIgnore>() != nullptr) {
            continue;
        }
        if (auto* rect = child->GetComponent<Rect>()) {
            children.push_back(rect);
        }
    }
    return children;
}

// Sums along the main axis and takes the largest across it. A row of 100 by 40 and 50 by 60 with
// spacing 10 and padding 5 on every side needs 170 by 70.
glm::vec2 LinearLayout::ContentSize() const {
    const auto children = LaidOutChildren();
    float along = 0;
    float across = 0;
    for (const Rect* child : children) {
        const glm::vec2 size = child->Size();
        along += _vertical ? size.y : size.x;
        across = std::max(across, _vertical ? size.x : size.y);
    }
    // The count is unsigned, so with no children the subtraction would wrap round; the content is
    // then just the padding.
    if (!children.empty()) {
        along += _spacing * static_cast<float>(children.size() - 1);
    }
    return _vertical ? glm::vec2(across + _padding.Horizontal(), along + _padding.Vertical())
                     : glm::vec2(along + _padding.Horizontal(), across + _padding.Vertical());
}

// Changes the main axis only, and only when the size differs, so a fitted node is not set again.
void LinearLayout::Fit() {
    if (!_fitContent) {
        return;
    }
    if (auto* own = GetNode().GetComponent<Rect>()) {
        const glm::vec2 content = ContentSize();
        if (_vertical && own->Height() != content.y) {
            own->SetHeight(content.y);
        } else if (!_vertical && own->Width() != content.x) {
            own->SetWidth(content.x);
        }
    }
}

void LinearLayout::Arrange() {
    const Rect* own = GetNode().GetComponent<Rect>();
    if (own == nullptr) {
        return;
    }
    const auto children = LaidOutChildren();
    if (children.empty()) {
        return;
    }
    const Bounds box = own->LocalBounds();
    const glm::vec2 inner{box.Width() - _padding.Horizontal(), box.Height() - _padding.Vertical()};
    // Index into a vec2, 0 for x and 1 for y, which lets rows and columns share the size code.
    const int axis = _vertical ? 1 : 0;
    const int cross = 1 - axis;
    const bool controlAlong = _vertical ? _controlChildHeight : _controlChildWidth;
    const bool controlAcross = _vertical ? _controlChildWidth : _controlChildHeight;
    const float gaps = _spacing * static_cast<float>(children.size() - 1);

    std::vector<glm::vec2> sizes;
    float total = gaps;
    for (const Rect* child : children) {
        glm::vec2 size = child->Size();
        if (controlAcross) {
            size[cross] = inner[cross];
        }
        sizes.push_back(size);
        total += size[axis];
    }
    if (controlAlong && _expandChildren) {
        // All children get the same size whatever their own: 320 units less two gaps of 10 gives
        // three children 100 each. It is held at 0 when the gaps alone exceed the space.
        const float share = (inner[axis] - gaps) / static_cast<float>(children.size());
        for (auto& size : sizes) {
            size[axis] = std::max(0.0f, share);
        }
        // The children now count as filling the axis, so alignment along it has nothing left to
        // shift.
        total = inner[axis];
    }

    // Alignment as fractions: 0 left / top, 0.5 centre, 1 right / bottom.
    const int index = static_cast<int>(_childAlignment);
    // Relies on the enum's order, three columns per row: LowerCenter is 7, so column 1 and row 2,
    // giving 0.5 and 1.
    const int column = index % 3;
    const int row = index / 3;
    const float alignX = static_cast<float>(column) * 0.5f;
    const float alignY = static_cast<float>(row) * 0.5f;
    const float left = box.min.x + _padding.left;
    const float top = box.max.y - _padding.top;

    // Where the group starts. In a row with 300 units inside and 200 used, centring starts 50 in.
    // If the children need more than there is, the difference is negative and a centred group
    // spills over both ends.
    float cursor = _vertical ? top - (inner.y - total) * alignY : left + (inner.x - total) * alignX;
    for (std::size_t i = 0; i < children.size(); ++i) {
        Rect& child = *children[i];
        const glm::vec2 size = sizes[i];
        glm::vec2 low;  // bottom-left corner in this node's space
        if (_vertical) {
            // Across the axis each child is aligned by its own size, not by the group's.
            low = {left + (inner.x - size.x) * alignX, cursor - size.y};
            cursor -= size.y + _spacing;
        } else {
            low = {cursor, top - size.y - (inner.y - size.y) * alignY};
            cursor += size.x + _spacing;
        }
        // With both anchors on one point the parent's size adds nothing, so the size delta is the
        // child's exact size.
        child.SetAnchors(glm::vec2(0.5f), glm::vec2(0.5f));
        child.SetSizeDelta(size);
        // Has to run before the position is set: it moves the node by the change in its anchor
        // reference, and would otherwise push the child off its place.
        child.ApplyAnchors();
        // A node's position is its pivot, not its corner: low (10, 20), size (100, 40) and a
        // centred pivot give (60, 40).
        const glm::vec2 place = low + size * child.Pivot();
        if (child.GetNode().LocalPosition() != place) {
            child.GetNode().SetLocalPosition(place);
        }
    }
}

}  // namespace tj

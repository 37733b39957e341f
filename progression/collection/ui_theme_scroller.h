#pragma once

#include <vector>

#include "framework/ui/ui_scroll_view.h"

namespace tj {

class IntVariable;
class UI_ThemeScroller;
class UI_VisualItem;

/// One line of the collection's grid: its cells, left to right. Line n shows grid positions
/// n x (cells a line) + 1 onwards, so positions run on from line to line.
///
/// Data: `visualItems`.
class UI_VisualsLine final : public UIBehaviour_Component {
public:
    void Describe(Fields& fields) override;
    void SetIndex(int index);
    [[nodiscard]] int Index() const { return _index; }
    [[nodiscard]] const std::vector<Ref<UI_VisualItem>>& Items() const { return _visualItems; }

private:
    std::vector<Ref<UI_VisualItem>> _visualItems;
    int _index = 0;
};

/// The grid of one collection tab: a few line views, top first, recycled as the player scrolls. The grid
/// grows downwards, so a line's number is its distance below the first line. The content is as tall as the
/// lines the items need, so the scroll view's own ends stop it at the first and the last line; every
/// opening shows the grid from its top again.
///
/// Data: `numberOfItems` (how many items the grid shows; read at each opening), `numberOfElementsPerRow`,
/// `bottomPadding`, and the scroll list's fields.
class UI_ThemeScroller final : public UI_ScrollView<UI_VisualsLine> {
public:
    void Describe(Fields& fields) override;
    void Start() override;
    void Activated() override;

    [[nodiscard]] int GetIndex(float position) const override;
    void ResetPositions();
    void OnOpen();
    [[nodiscard]] const std::vector<Item>& Lines() const { return _items; }

private:
    void SizeContent();

    Ref<IntVariable> _numberOfItems;
    int _numberOfElementsPerRow = 3;
    float _bottomPadding = 60;
    std::vector<glm::vec2> _itemsAnchoredPosition;
    float _firstLineY = 0;
    bool _measured = false;
};

}  // namespace tj

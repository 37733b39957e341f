#pragma once

#include "framework/ui/ui_scroll_view.h"
#include "progression/map/ui_map_line.h"

namespace tj {

class IntVariable;

/// The level map: a column of level lines from level 1 at the bottom to `totalNumberOfItems` at the top, far
/// more than any player reaches, drawn by a dozen line views that the scroll view moves from one end to the
/// other and renumbers. The content is as tall as every line together, so the scroll view's own ends stop it
/// below the first level and above the last. Every opening scrolls to the player's furthest level, which
/// sits a little below the middle of the view with the levels to come above it, and lays the line views out
/// around it afresh.
///
/// Data: `level` (the furthest level), `focus` (where the furthest level's line sits, as a share of the
/// view's height from its bottom), `topPadding`, and the scroll list's fields. The line views' places in
/// the content give the line height and where line 0 lies.
class UI_MapScroll final : public UI_ScrollView<UI_MapLine> {
public:
    void Describe(Fields& fields) override;
    void Start() override;
    void Activated() override;

    /// Scrolls to the furthest level and renumbers every line view.
    void OnOpen();
    [[nodiscard]] int GetIndex(float position) const override;
    /// Lines the map holds: every level, `numberOfItemsPerLine` to a line.
    [[nodiscard]] int LineCount() const;
    [[nodiscard]] float LineHeight() const { return _recordOffsetY; }
    [[nodiscard]] const std::vector<Item>& Lines() const { return _items; }

private:
    void SizeContent();
    void Initialize();

    Ref<IntVariable> _level;
    float _focus = 0.3f;
    float _topPadding = 200;
    float _firstLineY = 0;
    bool _measured = false;
};

}  // namespace tj

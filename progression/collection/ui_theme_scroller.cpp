#include "progression/collection/ui_theme_scroller.h"

#include <cmath>

#include "engine/ui/canvas.h"

#include "framework/variables/variable_kinds.h"
#include "progression/collection/ui_visual_item.h"

namespace tj {

void UI_VisualsLine::Describe(Fields& fields) {
    fields("visualItems", _visualItems);
}

void UI_VisualsLine::SetIndex(int index) {
    _index = index;
    const int count = static_cast<int>(_visualItems.size());
    for (int i = 0; i < count; ++i) {
        if (_visualItems[i]) {
            _visualItems[i]->SetAddress(index * count + i + 1);
        }
    }
}

void UI_ThemeScroller::Describe(Fields& fields) {
    UI_ScrollView<UI_VisualsLine>::Describe(fields);
    fields.Required("numberOfItems", _numberOfItems);
    fields("numberOfElementsPerRow", _numberOfElementsPerRow);
    fields("bottomPadding", _bottomPadding);
}

void UI_ThemeScroller::Start() {
    UI_ScrollView<UI_VisualsLine>::Start();
    _itemsAnchoredPosition.clear();
    for (const auto& item : _items) {
        _itemsAnchoredPosition.push_back(item.rect->AnchoredPosition());
    }
    if (_items.empty()) {
        return;
    }
    _firstLineY = _items.front().rect->AnchoredPosition().y;
    _measured = true;
    if (IsActive()) {
        OnOpen();
    }
}

void UI_ThemeScroller::Activated() {
    UI_ScrollView<UI_VisualsLine>::Activated();
    OnOpen();
}

int UI_ThemeScroller::GetIndex(float position) const {
    return _recordOffsetY > 0 ? -static_cast<int>(std::nearbyint((position - _firstLineY) / _recordOffsetY))
                              : 0;
}

void UI_ThemeScroller::SizeContent() {
    Rect* content = _scrollRect->Content();
    if (content == nullptr) {
        return;
    }
    totalNumberOfItems = _numberOfItems->Value();
    const int perLine = std::max(1, numberOfItemsPerLine);
    const int lines = (std::max(0, totalNumberOfItems) + perLine - 1) / perLine;
    const float lineHeight = _recordOffsetY > 0 ? _recordOffsetY : content->Height();
    // From the content's top edge to the first line's middle, then a line height per line.
    const float top = -_firstLineY - lineHeight * 0.5f;
    content->SetSizeDelta(
        {content->SizeDelta().x, top + lineHeight * static_cast<float>(lines) + _bottomPadding});
}

void UI_ThemeScroller::ResetPositions() {
    if (Rect* content = _scrollRect->Content()) {
        content->SetAnchoredPosition(_startPosition);
    }
    for (std::size_t i = 0; i < _items.size() && i < _itemsAnchoredPosition.size(); ++i) {
        _items[i].rect->SetAnchoredPosition(_itemsAnchoredPosition[i]);
    }
}

void UI_ThemeScroller::OnOpen() {
    if (!_measured) {
        return;
    }
    _scrollRect->StopMovement();
    // A screen that has just opened is laid out only when it is next drawn; its scroll view must see it
    // laid out from the first frame, so the ends it holds the content to are the real ones.
    if (Rect* view = _scrollRect->Viewport(); view != nullptr && view->GetCanvas() != nullptr) {
        view->GetCanvas()->RefreshLayout();
    }
    SizeContent();
    ResetPositions();
    SetStartIndex();
}

}  // namespace tj

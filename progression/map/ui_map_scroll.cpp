#include "progression/map/ui_map_scroll.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/canvas.h"

#include "framework/variables/variable_kinds.h"

namespace tj {

void UI_MapScroll::Describe(Fields& fields) {
    UI_ScrollView<UI_MapLine>::Describe(fields);
    fields.Required("level", _level);
    fields("focus", _focus);
    fields("topPadding", _topPadding);
}

void UI_MapScroll::Start() {
    UI_ScrollView<UI_MapLine>::Start();
    if (_items.size() < 2 || _recordOffsetY <= 0) {
        return;
    }
    numberOfItemsPerLine = std::max(1, numberOfItemsPerLine);
    _firstLineY = _items.front().rect->AnchoredPosition().y;
    for (const auto& item : _items) {
        _firstLineY = std::min(_firstLineY, item.rect->AnchoredPosition().y);
    }
    for (auto& item : _items) {
        item.scrollComponent->SetLastLevel(totalNumberOfItems);
    }
    _measured = true;
    SizeContent();
    // A map that opens before it started is placed now.
    if (IsActive()) {
        OnOpen();
    }
}

void UI_MapScroll::Activated() {
    UI_ScrollView<UI_MapLine>::Activated();
    OnOpen();
}

int UI_MapScroll::LineCount() const {
    const int perLine = std::max(1, numberOfItemsPerLine);
    return (std::max(0, totalNumberOfItems) + perLine - 1) / perLine;
}

int UI_MapScroll::GetIndex(float position) const {
    return _recordOffsetY > 0 ? static_cast<int>(std::nearbyint((position - _firstLineY) / _recordOffsetY))
                              : 0;
}

void UI_MapScroll::SizeContent() {
    Rect* content = _scrollRect != nullptr ? _scrollRect->Content() : nullptr;
    if (content == nullptr) {
        return;
    }
    const float height =
        _firstLineY - _recordOffsetY * 0.5f + _recordOffsetY * static_cast<float>(LineCount()) + _topPadding;
    content->SetSizeDelta({content->SizeDelta().x, height});
}

void UI_MapScroll::OnOpen() {
    if (!_measured) {
        return;
    }
    _scrollRect->StopMovement();
    // A screen that has just opened is laid out only when it is next drawn; its scroll view must see it
    // laid out from the first frame, so the ends it holds the content to are the real ones.
    if (Rect* view = _scrollRect->Viewport(); view != nullptr && view->GetCanvas() != nullptr) {
        view->GetCanvas()->RefreshLayout();
    }
    Initialize();
    SetStartIndex();
}

void UI_MapScroll::Initialize() {
    Rect* content = _scrollRect->Content();
    Rect* view = _scrollRect->Viewport();
    if (content == nullptr || view == nullptr) {
        return;
    }
    const float lineHeight = _recordOffsetY;
    const float viewHeight = view->Height();
    const float contentHeight = content->Height();
    // The furthest level's line at the focus, with the content kept inside the view's ends.
    const int level = std::max(1, _level->Value());
    const int line = std::min((level - 1) / numberOfItemsPerLine, std::max(0, LineCount() - 1));
    const float lineY = _firstLineY + lineHeight * static_cast<float>(line);
    const float lowest = std::min(0.0f, viewHeight - contentHeight);
    const float contentY = std::clamp(_focus * viewHeight - lineY, lowest, 0.0f);
    content->SetAnchoredPosition({content->AnchoredPosition().x, contentY});
    // The line views stand around the view's middle, one line height apart.
    const float middle = (viewHeight * 0.5f - contentY - _firstLineY) / lineHeight;
    const int first = static_cast<int>(std::lround(middle - static_cast<float>(_items.size() - 1) * 0.5f));
    for (std::size_t i = 0; i < _items.size(); ++i) {
        Rect* rect = _items[i].rect;
        rect->SetAnchoredPosition(
            {rect->AnchoredPosition().x,
             _firstLineY + lineHeight * static_cast<float>(first + static_cast<int>(i))});
    }
}

}  // namespace tj

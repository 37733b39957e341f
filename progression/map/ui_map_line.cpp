/*
 * Places one line's buttons, items and trail dots for whatever line index it is given, so the same
 * view can be reused for another line. Awake records each button's unswung x, and SetIndex adds
 * the level's swing to that record, then hands the last shown button's x to PlaceTrail. Awake has
 * to come before the first SetIndex: a base taken from an already swung button would carry the old
 * swing into every later placement.
 */
#include "progression/map/ui_map_line.h"

#include <cmath>

#include "engine/scene/node.h"
#include "engine/ui/rect.h"
#include "progression/map/ui_map_level_button.h"
#include "progression/map/ui_map_unlock_item.h"

namespace tj {

void UI_MapLine::Describe(Fields& fields) {
    fields("mapLevelButtons", _mapLevelButtons);
    fields("mapUnlockItems", _mapUnlockItems);
    fields("sway", _sway);
    fields("swayStep", _swayStep);
    fields("itemOffset", _itemOffset);
    fields("trailDots", _trailDots);
    fields("lastLevel", _lastLevel);
}

void UI_MapLine::Awake() {
    // A missing button still pushes a 0, which keeps _baseX and _mapLevelButtons on the same
    // indices.
    for (const auto& button : _mapLevelButtons) {
        const Rect* rect = button ? button->GetNode().GetComponent<Rect>() : nullptr;
        _baseX.push_back(rect != nullptr ? rect->AnchoredPosition().x : 0.0f);
    }
}

float UI_MapLine::SwayOf(int level) const {
    return _sway * std::sin(static_cast<float>(level) * _swayStep);
}

void UI_MapLine::PlaceTrail(int lastLevel, float fromX) {
    // The trail needs a next line to lead to: with a last level of 20, a line ending at 15 shows
    // its dots and one ending at 20 hides them. A _lastLevel of 0 or less means no upper end.
    const bool shown = lastLevel >= 1 && (_lastLevel <= 0 || lastLevel < _lastLevel);
    const Rect* line = GetNode().GetComponent<Rect>();
    const Rect* first = !_mapLevelButtons.empty() && _mapLevelButtons.front()
                            ? _mapLevelButtons.front()->GetNode().GetComponent<Rect>()
                            : nullptr;
    if (line == nullptr || first == nullptr) {
        return;
    }
    // The next line stands one line height higher, its first button swung by its own level.
    const float fromY = first->AnchoredPosition().y;
    // The next line is taken to have the same first base x as this one; only the swing differs.
    const float toX = (_baseX.empty() ? 0.0f : _baseX.front()) + SwayOf(lastLevel + 1);
    const float toY = fromY + line->Height();
    const auto count = static_cast<float>(_trailDots.size());
    for (std::size_t k = 0; k < _trailDots.size(); ++k) {
        Rect* dot = _trailDots[k].Get();
        if (dot == nullptr) {
            continue;
        }
        dot->GetNode().SetActive(shown);
        // Dividing by count + 1 keeps the dots off both buttons: three dots land at 0.25, 0.5 and
        // 0.75 of the way.
        const float t = (static_cast<float>(k) + 1) / (count + 1);
        dot->SetAnchoredPosition({fromX + (toX - fromX) * t, fromY + (toY - fromY) * t});
    }
}

void UI_MapLine::SetIndex(int index) {
    _index = index;
    const int count = static_cast<int>(_mapLevelButtons.size());
    float lastX = 0;
    for (int j = 0; j < count; ++j) {
        // With five buttons, index 2 gives levels 11 to 15, and index -1 gives -4 to 0, which are
        // all hidden.
        const int level = index * count + j + 1;
        const bool shown = level >= 1 && (_lastLevel <= 0 || level <= _lastLevel);
        UI_MapLevelButton* button = _mapLevelButtons[j].Get();
        UI_MapUnlockItem* item =
            j < static_cast<int>(_mapUnlockItems.size()) ? _mapUnlockItems[j].Get() : nullptr;
        if (button == nullptr) {
            continue;
        }
        button->GetNode().SetActive(shown);
        if (item != nullptr) {
            item->GetNode().SetActive(shown);
        }
        if (!shown) {
            // A hidden cell keeps no level, so nothing can start from it.
            button->SetLevel(0);
            continue;
        }
        const float swing = SwayOf(level);
        const float x = (j < static_cast<int>(_baseX.size()) ? _baseX[j] : 0.0f) + swing;
        lastX = x;
        if (auto* rect = button->GetNode().GetComponent<Rect>()) {
            rect->SetAnchoredPosition({x, rect->AnchoredPosition().y});
        }
        button->SetLevel(level);
        if (item != nullptr) {
            if (auto* rect = item->GetNode().GetComponent<Rect>()) {
                // A swing to the right puts the item on the left; a swing of exactly 0 puts it on
                // the right.
                rect->SetAnchoredPosition(
                    {x + (swing > 0 ? -_itemOffset : _itemOffset), rect->AnchoredPosition().y});
            }
            item->SetLevel(level);
        }
    }
    PlaceTrail(index * count + count, lastX);
}

}  // namespace tj

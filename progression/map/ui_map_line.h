#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/fields.h"

namespace tj {

class UI_MapLevelButton;
class UI_MapUnlockItem;
class Rect;

/// One line of the level map: its level buttons, left to right, and beside each the item its level gives.
/// Line n holds levels n x (buttons per line) + 1 onwards; a level below 1, or past the map's last, is
/// hidden. So that the map reads as a winding road, each button swings sideways by its level
/// (`sway` units at most, `swayStep` radians a level) and its item stands on the side it swings away from,
/// `itemOffset` units off. Dots (`trailDots`) mark the road from the line's last button up to the next
/// line's first.
///
/// Data: `mapLevelButtons`, `mapUnlockItems` (one per button, same order), `sway`, `swayStep`, `itemOffset`,
/// `trailDots`, `lastLevel` (the map's last level; 0 for none).
class UI_MapLine final : public Component {
public:
    void Describe(Fields& fields) override;
    void Awake() override;

    void SetIndex(int index);
    [[nodiscard]] int Index() const { return _index; }
    [[nodiscard]] const std::vector<Ref<UI_MapLevelButton>>& Buttons() const { return _mapLevelButtons; }
    [[nodiscard]] const std::vector<Ref<UI_MapUnlockItem>>& Items() const { return _mapUnlockItems; }
    void SetLastLevel(int level) { _lastLevel = level; }
    /// The sideways swing of a level's button.
    [[nodiscard]] float SwayOf(int level) const;

private:
    void PlaceTrail(int lastLevel, float fromX);

    std::vector<Ref<UI_MapLevelButton>> _mapLevelButtons;
    std::vector<Ref<UI_MapUnlockItem>> _mapUnlockItems;
    std::vector<Ref<Rect>> _trailDots;
    std::vector<float> _baseX;
    float _sway = 0;
    float _swayStep = 0.9f;
    float _itemOffset = 220;
    int _lastLevel = 0;
    int _index = 0;
};

}  // namespace tj

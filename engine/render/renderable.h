#pragma once

#include "engine/render/draw_list.h"
#include "engine/scene/component.h"

namespace tj {

class Camera;

/// What a renderable draws with: the frame's draw list, and the camera that maps world units to screen units
/// (UI canvases draw in screen units directly).
struct DrawContext {
    DrawList& list;
    const Camera* camera = nullptr;
    float alpha = 1;
};

/// A component that draws. The graphics module collects every active renderable of all scenes and draws
/// them by sorting order (lower first), ties in tree order. A canvas is one renderable that draws its whole
/// subtree of UI graphics in tree order; sprites, lines and particles sort among canvases by their order,
/// so particles can fly above popups.
class Renderable : public Component {
public:
    [[nodiscard]] int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }
    virtual void Draw(DrawContext& context) = 0;
    /// Whether this renderable is drawn by a parent canvas rather than on its own.
    [[nodiscard]] virtual bool DrawnByCanvas() const { return false; }

protected:
    int _sortingOrder = 0;
};

}  // namespace tj

#pragma once

#include <glm/vec2.hpp>

#include "engine/render/renderable.h"

namespace tj {

class Rect;

/// The root of a tree of UI graphics, drawn as one renderable among the world's sprites by its sorting
/// order. A root canvas fills the design screen (1080 x 1920 units): its node is pinned to the screen's
/// centre and its Rect to the screen's size. Below it, every active graphic draws in tree order, so later
/// siblings cover earlier ones.
///
/// A canvas inside another one is drawn in its place by the outer canvas, unless it overrides sorting: then
/// it is a layer of its own, drawn and hit-tested at its own sorting order (how a highlighted control is
/// lifted above a dimmer). A disabled Canvas component hides its subtree and stops it taking taps, while
/// the components below keep running. With `takesTaps` off, its graphics let taps through.
class Canvas final : public Renderable {
public:
    static constexpr glm::vec2 kScreenSize{1080, 1920};

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    void Draw(DrawContext& context) override;
    [[nodiscard]] bool DrawnByCanvas() const override;

    /// The canvas above this one, if any.
    [[nodiscard]] Canvas* ParentCanvas() const;
    [[nodiscard]] bool IsRoot() const { return ParentCanvas() == nullptr; }
    /// The canvas that draws this one: itself when root or overriding sorting, else the outer one's.
    [[nodiscard]] Canvas& DrawingCanvas();
    /// Root or overriding: a layer drawn and hit-tested on its own.
    [[nodiscard]] bool IsLayer() const { return _overrideSorting || IsRoot(); }
    [[nodiscard]] bool OverrideSorting() const { return _overrideSorting; }
    void SetOverrideSorting(bool overrideSorting);
    void SetOrder(int order);
    [[nodiscard]] bool TakesTaps() const { return _takesTaps; }
    void SetTakesTaps(bool takesTaps) { _takesTaps = takesTaps; }

    /// Whether this canvas and those it is drawn by show (component enabled, node active in the tree).
    [[nodiscard]] bool Shows() const;

    /// Brings every rectangle and layout of the subtree up to date: moves nodes whose parent rectangle
    /// changed and lets row and column layouts place their children, parents first. Nothing is written
    /// where nothing changed. Drawing and hit testing call it; code that reads a layout's result early may.
    void RefreshLayout();

private:
    bool _overrideSorting = false;
    bool _takesTaps = true;
};

}  // namespace tj

#pragma once

#include <glm/vec2.hpp>
#include <string>
#include <vector>

#include "engine/core/signal.h"
#include "engine/core/trackable.h"

namespace tj {

class BoxCollider;
class Canvas;
class Graphic;
class ScrollView;
class Selectable;
class World;

/// The world's input module: the application forwards window events to it and the playtest calls it
/// directly, with points in design units (1080 x 1920, y up, origin bottom left).
///
/// A press goes to the topmost UI graphic under the point that catches taps: canvases are searched from
/// the last drawn to the first, each from its last drawn graphic back, skipping hidden canvases, canvases
/// that take no taps, subtrees whose canvas group does not block raycasts, and points outside a mask.
/// The control that hears it is the nearest Selectable at or above that graphic; a ScrollView at or above
/// it may take the gesture over as a drag. When no UI graphic is under the point, the world's colliders
/// get it through the main camera: `OnWorldPointerDown` tells the topmost collider there (or none).
///
/// `SetBlocked(true)` (the game's input blocking) stops UI controls from hearing anything; graphics still
/// cover what lies below them. Every frame's late step lays out the canvases.
class Input final : public Trackable {
public:
    /// How far (units) the pointer moves before a press turns into a drag.
    static constexpr float kDragThreshold = 24;

    explicit Input(World& world);
    ~Input() override;
    Input(const Input&) = delete;
    Input& operator=(const Input&) = delete;

    void PointerDown(glm::vec2 point);
    void PointerMove(glm::vec2 point);
    void PointerUp(glm::vec2 point);
    /// Wheel notches at the last pointer position (positive: away from the player, scrolling up).
    void Wheel(float delta);
    /// The back key (Escape).
    void Back();
    void TextInput(const std::string& text);

    void SetBlocked(bool blocked);
    [[nodiscard]] bool Blocked() const { return _blocked; }
    [[nodiscard]] bool PointerHeld() const { return _held; }
    [[nodiscard]] glm::vec2 PointerPosition() const { return _position; }

    /// Every graphic under the point that catches taps, topmost first (the first is what a tap hits).
    [[nodiscard]] std::vector<Graphic*> TapTargetsAt(glm::vec2 point);
    /// The topmost graphic a tap at the point hits, or none.
    [[nodiscard]] Graphic* HitTest(glm::vec2 point);
    /// The control a tap at the point would press (null when covered, not interactable or blocked).
    [[nodiscard]] Selectable* SelectableAt(glm::vec2 point);
    /// Whether a tap at the control's centre would press it now.
    [[nodiscard]] bool Reachable(const Selectable& control);
    /// Every root canvas and sorting layer, in drawing order.
    [[nodiscard]] std::vector<Canvas*> Layers() const;
    /// Brings the layout of every canvas up to date.
    void RefreshLayouts();

    /// A press that no UI took, in world units, with the topmost collider under it (null for none).
    Signal<glm::vec2, BoxCollider*> OnWorldPointerDown;
    Signal<> OnBack;
    Signal<const std::string&> OnTextInput;

private:
    void CancelPress();

    World& _world;
    bool _blocked = false;
    bool _held = false;
    glm::vec2 _position{0, 0};
    glm::vec2 _pressPosition{0, 0};
    Ref<Selectable> _pressed;
    Ref<ScrollView> _dragCandidate;
    Ref<ScrollView> _dragging;
};

}  // namespace tj

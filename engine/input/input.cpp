/*
 * Turns pointer events into presses, taps, drags and world hits. Each event is resolved by a fresh
 * hit test, which first updates the layouts and then walks the layers from the top down; the first
 * graphic found decides which control or scroll view above it reacts. Between events the gesture
 * lives in three references: the pressed control, a scroll view that may start dragging, and one
 * that is dragging. A press fills the first two, enough movement trades them for the third, and
 * release or CancelPress clears them all.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "engine/render/box_collider.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/mask.h"
#include "engine/ui/rect.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/selectable.h"

namespace tj {
namespace {

/// Collects the graphics under `point` in the subtree of `node`, topmost (last drawn) first.
void CollectHits(const Node& node, glm::vec2 point, bool top, std::vector<Graphic*>& out) {
    if (!node.ActiveSelf()) {
        return;
    }
    // A nested layer is skipped because TapTargetsAt visits it as a layer of its own. `top`
    // exempts the node the walk starts from, which would otherwise rule itself out.
    if (!top) {
        if (const auto* canvas = node.GetComponent<Canvas>();
            canvas != nullptr && (!canvas->Enabled() || canvas->IsLayer() || !canvas->TakesTaps())) {
            return;
        }
    }
    // Groups and masks are checked before anything is collected, since they shut out the node's
    // own graphics as well as its children. Disabled ones have no effect.
    for (const auto& component : node.Components()) {
        if (!component->Enabled()) {
            continue;
        }
        if (const auto* group = dynamic_cast<const CanvasGroup*>(component.get());
            group && !group->BlocksRaycasts()) {
            return;
        }
        if (const auto* mask = dynamic_cast<const RectMask*>(component.get());
            mask && !mask->ClipBounds().Contains(point)) {
            return;
        }
    }
    // Children are drawn over their parent, so they are collected first, the last child leading.
    const auto children = node.Children();
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        CollectHits(**child, point, false, out);
    }
    const auto components = node.Components();
    for (auto component = components.rbegin(); component != components.rend(); ++component) {
        auto* graphic = dynamic_cast<Graphic*>(component->get());
        if (graphic != nullptr && graphic->Enabled() && graphic->RaycastTarget() && graphic->HitTest(point)) {
            out.push_back(graphic);
        }
    }
}

/// Whether what lies above a nested layer lets a tap at `point` through to it.
bool AncestorsLetThrough(const Node& layer, glm::vec2 point) {
    // The walk for a nested layer starts at the layer itself, so CollectHits never sees the masks
    // above it; they are checked here. The layer's own mask and group are left to CollectHits.
    for (const Node* at = layer.Parent(); at != nullptr; at = at->Parent()) {
        const auto* mask = at->GetComponent<RectMask>();
        if (mask != nullptr && mask->Enabled() && !mask->ClipBounds().Contains(point)) {
            return false;
        }
    }
    return layer.Parent() == nullptr || CanvasGroup::At(*layer.Parent()).blocksRaycasts;
}

// Finds the closest active, enabled T, starting with the node itself. Inactive ones are passed
// over and the search goes on upwards.
template <typename T>
T* NearestAbove(const Node& node) {
    for (const Node* at = &node; at != nullptr; at = at->Parent()) {
        for (const auto& component : at->Components()) {
            if (auto* found = dynamic_cast<T*>(component.get());
                found != nullptr && found->IsActiveAndEnabled()) {
                return found;
            }
        }
    }
    return nullptr;
}

}  // namespace

Input::Input(World& world) : _world(world) {
    _world.AddStep(*this, World::Phase::Late, [this](double, double) { RefreshLayouts(); });
}

Input::~Input() = default;

std::vector<Canvas*> Input::Layers() const {
    std::vector<Canvas*> layers;
    for (Canvas* canvas : _world.FindAll<Canvas>(false)) {
        if (canvas->IsLayer() && canvas->Shows()) {
            layers.push_back(canvas);
        }
    }
    // The stable sort keeps canvases of equal sorting order in the order FindAll gave them.
    std::stable_sort(layers.begin(), layers.end(),
                     [](const Canvas* a, const Canvas* b) { return a->SortingOrder() < b->SortingOrder(); });
    return layers;
}

void Input::RefreshLayouts() {
    for (Canvas* canvas : _world.FindAll<Canvas>(false)) {
        if (canvas->IsRoot()) {
            canvas->RefreshLayout();
        }
    }
}

std::vector<Graphic*> Input::TapTargetsAt(glm::vec2 point) {
    // Positions must be current before they are tested, as nodes may have changed since the last
    // late step.
    RefreshLayouts();
    std::vector<Graphic*> hits;
    const auto layers = Layers();
    for (auto layer = layers.rbegin(); layer != layers.rend(); ++layer) {
        const Node& node = (*layer)->GetNode();
        if ((*layer)->TakesTaps() && AncestorsLetThrough(node, point)) {
            CollectHits(node, point, true, hits);
        }
    }
    return hits;
}

Graphic* Input::HitTest(glm::vec2 point) {
    const auto hits = TapTargetsAt(point);
    return hits.empty() ? nullptr : hits.front();
}

Selectable* Input::SelectableAt(glm::vec2 point) {
    if (_blocked) {
        return nullptr;
    }
    const Graphic* hit = HitTest(point);
    Selectable* control = hit != nullptr ? NearestAbove<Selectable>(hit->GetNode()) : nullptr;
    // A control that is not interactable still ends the search: the tap does not fall through to
    // another Selectable further up.
    return control != nullptr && control->IsInteractable() ? control : nullptr;
}

bool Input::Reachable(const Selectable& control) {
    const Rect* rect = control.GetRect();
    if (rect == nullptr || !control.IsInteractable() || _blocked) {
        return false;
    }
    // The layout has to be fresh before ScreenCenter() is read, or the test could aim at an
    // outdated place.
    RefreshLayouts();
    return SelectableAt(rect->ScreenCenter()) == &control;
}

void Input::PointerDown(glm::vec2 point) {
    // A second press without a release in between first lets go of the earlier control or drag.
    CancelPress();
    _held = true;
    _position = point;
    _pressPosition = point;
    if (const Graphic* hit = HitTest(point)) {
        // While blocked, a graphic still swallows the press, so it does not reach the world. A
        // press over no graphic goes on to the colliders even then.
        if (_blocked) {
            return;
        }
        if (auto* scroll = NearestAbove<ScrollView>(hit->GetNode())) {
            scroll->PointerDown();
            _dragCandidate.Reset(scroll);
        }
        Selectable* control = NearestAbove<Selectable>(hit->GetNode());
        if (control != nullptr && control->IsInteractable()) {
            // A control that taps on press is not stored in _pressed, so the release cannot tap it
            // again.
            if (control->PressOnDown()) {
                control->Tap();
            } else {
                control->PointerPressed();
                _pressed.Reset(control);
            }
        }
        return;
    }
    const Camera* camera = Camera::Main(_world);
    // Without a main camera the screen point itself serves as the world point.
    const glm::vec2 worldPoint = camera != nullptr ? camera->ScreenToWorld(point) : point;
    OnWorldPointerDown.Emit(worldPoint, Physics::Raycast(_world, worldPoint));
}

void Input::PointerMove(glm::vec2 point) {
    _position = point;
    if (!_held) {
        return;
    }
    if (ScrollView* dragging = _dragging.Get()) {
        dragging->Drag(point);
        return;
    }
    ScrollView* candidate = _dragCandidate.Get();
    if (candidate == nullptr || !candidate->IsActiveAndEnabled()) {
        return;
    }
    // Movement counts only along the axes the view scrolls. With Horizontal() 0 and Vertical() 1,
    // a move of (30, 10) becomes (0, 10), short of the 24 needed; (30, 24) starts the drag.
    const glm::vec2 moved =
        (point - _pressPosition) * glm::vec2(candidate->Horizontal(), candidate->Vertical());
    if (glm::length(moved) < kDragThreshold) {
        return;
    }
    // The gesture is a drag now: the control under it is let go without a tap.
    if (Selectable* pressed = _pressed.Get()) {
        pressed->PointerReleased();
    }
    _pressed.Reset();
    _dragCandidate.Reset();
    _dragging.Reset(candidate);
    // The drag begins at the press point, not where the threshold was crossed, and then catches up
    // with the pointer.
    candidate->BeginDrag(_pressPosition);
    candidate->Drag(point);
}

void Input::PointerUp(glm::vec2 point) {
    _position = point;
    _held = false;
    if (ScrollView* dragging = _dragging.Get()) {
        dragging->PointerUp();
    }
    _dragging.Reset();
    _dragCandidate.Reset();
    Selectable* pressed = _pressed.Get();
    // Cleared before the control is called, so the gesture is already over if Tap() leads back
    // into this object.
    _pressed.Reset();
    if (pressed == nullptr) {
        return;
    }
    pressed->PointerReleased();
    // A tap needs the release to hit the same control. Sliding off it, or blocking input
    // meanwhile, gives none.
    if (SelectableAt(point) == pressed) {
        pressed->Tap();
    }
}

void Input::Wheel(float delta) {
    if (_blocked) {
        return;
    }
    // The wheel event brings no point, so the last one from a press, move or release is used.
    if (const Graphic* hit = HitTest(_position)) {
        if (auto* scroll = NearestAbove<ScrollView>(hit->GetNode())) {
            scroll->Wheel(delta);
        }
    }
}

void Input::Back() {
    OnBack.Emit();
}

void Input::TextInput(const std::string& text) {
    OnTextInput.Emit(text);
}

void Input::SetBlocked(bool blocked) {
    // Only the change to blocked cancels the gesture; repeating the call does nothing more.
    if (blocked && !_blocked) {
        CancelPress();
    }
    _blocked = blocked;
}

// Ends the gesture without a tap. _held stays as it is, since the pointer may still be down.
void Input::CancelPress() {
    if (Selectable* pressed = _pressed.Get()) {
        pressed->PointerReleased();
    }
    if (ScrollView* dragging = _dragging.Get()) {
        dragging->PointerUp();
    }
    _pressed.Reset();
    _dragging.Reset();
    _dragCandidate.Reset();
}

}  // namespace tj
